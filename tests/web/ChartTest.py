"""The page's chart against lumivor-report --png, in the readable design and the seed's: at
its first size, resized, on a dense screen, and redrawn as the data, the contrast and the
language change; bad data keep the last good chart. The page starts in the readable design,
and its switch turns to the seed's and back. The text alternative names the parts' order and
the makespan."""

import PageSession

TYPED = '3 5 2 7 4\n6 2 4 3 1\n'
# The only part's machine-2 time is 0 and its machine-1 time longer: no machine takes it.
NOTHING_SCHEDULED = '5\n0\n'


@PageSession.InBothStyles
class ChartAtScaleOne(PageSession.PageTest):
    def test_sample_equals_the_report_at_each_window_size(self):
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        for width, height in ((1280, 720), (500, 400)):
            with self.subTest(window=f'{width}x{height}'):
                before = self.CanvasSize()
                redraws = self.Redraws()
                self.driver.set_window_size(width, height)
                self.WaitFor(lambda: self.CanvasSize() != before and self.Redraws() > redraws)
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)

    def test_typed_times_redraw_as_the_report_draws_them(self):
        redraws = self.Redraws()
        self.SetData(TYPED)
        self.WaitForRedraws(redraws + 1)
        self.AssertCanvasEqualsReport(self.WriteData('typed.txt', TYPED.encode()))

    def test_bad_text_shows_the_message_and_keeps_the_chart(self):
        self.SetData('1 2 3 4 5 6 7 8 9 10\n1\n')
        message = self.Element('data-message')
        self.WaitFor(lambda: 'Слишком много деталей' in message.text)
        self.assertEqual(message.get_attribute('role'), 'alert')
        self.assertIn('Ошибка в исходных данных', message.text)
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        self.SetData(TYPED)
        self.WaitFor(lambda: message.text == '')

    def test_text_alternative_names_the_order_and_the_makespan_in_the_pages_language(self):
        chart = self.Element('chart')
        cases = [('ru', PageSession.SAMPLE.read_text(),
                  'Диаграмма Ганта: порядок деталей 2, 4, 3, 5, 1, общее время обработки 26'),
                 ('ru', TYPED, 'Диаграмма Ганта: порядок деталей 3, 1, 4, 2, 5, общее время обработки 22'),
                 ('ru', NOTHING_SCHEDULED, 'Диаграмма Ганта: ни одна деталь не запланирована'),
                 ('en', NOTHING_SCHEDULED, 'Gantt chart: no part is scheduled'),
                 ('en', TYPED, 'Gantt chart: parts in the order 3, 1, 4, 2, 5, makespan 22')]
        for language, text, label in cases:
            with self.subTest(language=language, label=label):
                if self.driver.execute_script('return document.documentElement.lang') != language:
                    self.Element('lang').click()
                self.SetData(text)
                self.WaitFor(lambda: chart.get_attribute('aria-label') == label)

    def test_high_contrast_draws_as_the_report_does(self):
        redraws = self.Redraws()
        contrast = self.Element('contrast')
        contrast.click()
        self.WaitForRedraws(redraws + 1)
        self.assertEqual(contrast.get_attribute('aria-pressed'), 'true')
        self.AssertCanvasEqualsReport(PageSession.SAMPLE, '--contrast=high')

    def test_switch_of_language_redraws_the_chart_in_the_pages_language(self):
        for language in ('en', 'ru'):
            with self.subTest(language=language):
                redraws = self.Redraws()
                self.Element('lang').click()
                self.WaitFor(lambda: self.Language() == language and self.Redraws() > redraws)
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)


class StyleSwitch(PageSession.PageTest):
    def test_page_starts_in_the_readable_design_and_the_switch_turns_it(self):
        switch = self.Element('style')
        self.assertEqual(switch.text, 'Наглядная диаграмма')
        self.assertEqual(switch.get_attribute('aria-pressed'), 'true')
        self.assertEqual(self.ShownStyle(), 'readable')
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        for pressed, style in (('false', 'seed'), ('true', 'readable')):
            with self.subTest(style=style):
                redraws = self.Redraws()
                switch.click()
                self.WaitForRedraws(redraws + 1)
                self.assertEqual(switch.get_attribute('aria-pressed'), pressed)
                self.assertEqual(self.ShownStyle(), style)
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)


@PageSession.InBothStyles
class ChartAtScaleTwo(PageSession.PageTest):
    scale = 2

    def test_sample_equals_the_report_at_each_window_size(self):
        self.assertEqual(self.CanvasSize()[2], 2)
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        for width, height in ((1280, 720), (500, 400)):
            with self.subTest(window=f'{width}x{height}'):
                redraws = self.Redraws()
                self.driver.set_window_size(width, height)
                self.WaitForRedraws(redraws + 1)
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)


if __name__ == '__main__':
    PageSession.Main()
