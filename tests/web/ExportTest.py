"""The exports: "PNG" is the report's --png for the canvas's size, scale and design pixel for
pixel, "SVG" its --svg byte for byte, in either design; "Copy" its --tsv on the clipboard with
an HTML table of the same cells beside, in the page's language."""

import html.parser

import PageSession

# What the page put on the clipboard, read back as the page's user would paste it.
CLIPBOARD = '''
const done = arguments[0];
navigator.clipboard.read().then(async ([item]) => done({
  text: await (await item.getType('text/plain')).text(),
  html: await (await item.getType('text/html')).text(),
}), (error) => done({error: String(error)}));
'''


class TableCells(html.parser.HTMLParser):
    """The cells of the HTML tables in a text, row by row, each as (tag, text)."""

    def __init__(self, markup):
        super().__init__()
        self.rows = []
        self.cell = None
        self.feed(markup)
        self.close()

    def handle_starttag(self, tag, attributes):
        if tag == 'tr':
            self.rows.append([])
        elif tag in ('th', 'td'):
            self.cell = (tag, '')

    def handle_endtag(self, tag):
        if tag in ('th', 'td') and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell = (self.cell[0], self.cell[1] + data)


@PageSession.InBothStyles
class ChartExports(PageSession.PageTest):
    def Download(self, button, name):
        self.Element(button).click()
        path = self.downloads / name
        self.WaitFor(lambda: path.is_file() and path.stat().st_size > 0)
        content = path.read_bytes()
        path.unlink()
        return content

    def test_png_and_svg_are_the_reports_for_the_canvas(self):
        for contrast, language in (('normal', 'ru'), ('high', 'ru'), ('high', 'en')):
            with self.subTest(contrast=contrast, language=language):
                if contrast == 'high' and self.Element('contrast').get_attribute('aria-pressed') == 'false':
                    redraws = self.Redraws()
                    self.Element('contrast').click()
                    self.WaitForRedraws(redraws + 1)
                if self.Language() != language:
                    self.Element('lang').click()
                width, height, scale = self.CanvasSize()
                options = (f'--contrast={contrast}', *self.ShownChartOptions())
                expected = PageSession.PngPixels(self.ReportPng(PageSession.SAMPLE, width, height, scale, *options))
                self.assertEqual(PageSession.PngPixels(self.Download('png', 'lumivor.png')), expected)
                svg = self.scratch / 'report.svg'
                self.Report(PageSession.SAMPLE, f'--size={width}x{height}', f'--scale={scale}', *options,
                            f'--svg={svg}')
                self.assertEqual(self.Download('svg', 'lumivor.svg'), svg.read_bytes())


class ScheduleCopy(PageSession.PageTest):
    def test_copy_puts_the_reports_tsv_and_its_table_on_the_clipboard(self):
        self.driver.execute_cdp_cmd('Browser.grantPermissions',
                                    {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        copy = self.Element('copy')
        for language, copied in (('ru', 'Скопировано'), ('en', 'Copied')):
            with self.subTest(language=language):
                if language == 'en':
                    self.Element('lang').click()
                    self.WaitFor(lambda: copy.text == 'Copy')
                copy.click()
                self.WaitFor(lambda: copy.text == copied)
                pasted = self.driver.execute_async_script(CLIPBOARD)
                tsv = self.Report(PageSession.SAMPLE, '--tsv', f'--lang={language}').stdout.decode()
                self.assertEqual(pasted.get('text'), tsv)
                rows = TableCells(pasted['html']).rows
                self.assertEqual([[text for _, text in row] for row in rows],
                                 [line.split('\t') for line in tsv.splitlines()])
                self.assertEqual({tag for tag, _ in rows[0]}, {'th'})
                self.assertEqual({tag for row in rows[1:] for tag, _ in row}, {'td'})


if __name__ == '__main__':
    PageSession.Main()
