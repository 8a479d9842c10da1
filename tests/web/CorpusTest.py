"""Every file of the fuzz corpus dropped on the page: the report's PNG of it on the canvas, in
either design, or the report's message in the modal box and the last good chart kept."""

import PageSession

CORPUS = sorted((PageSession.SOURCE / 'tests' / 'fuzz' / 'corpus').iterdir())


@PageSession.InBothStyles
class Corpus(PageSession.PageTest):
    def test_every_dropped_file_draws_or_shows_the_reports_message(self):
        dialog = self.Element('data-error')
        last_good = PageSession.SAMPLE
        for path in CORPUS:
            with self.subTest(file=path.name):
                report = self.Report(path, '--json', check=False)
                redraws = self.Redraws()
                self.DropFile(path)
                if report.returncode == 0:
                    self.WaitForRedraws(redraws + 1)
                    last_good = path
                else:
                    message = report.stdout.decode().split('"message":"')[1].split('"')[0]
                    self.WaitFor(lambda: dialog.get_property('open'))
                    self.assertIn(message, self.Element('data-error-text').text)
                    self.Element('data-error-ok').click()
                    self.WaitFor(lambda: not dialog.get_property('open'))
                self.AssertCanvasEqualsReport(last_good)


if __name__ == '__main__':
    PageSession.Main()
