"""Large data in the box: pastes up to the page's limit of 64 MiB draw the report's chart of
the same bytes, and the next edit is read as ever; a paste or a file beyond it is refused
with the page's message, in its language, and the last good chart stays. A paste that the
browser finds no memory for faults in the core, which starts anew with the last good data."""

import PageSession

LIMIT = 64 * 1024 * 1024
TYPED = '3 5 2 7 4\n6 2 4 3 1\n'
SAMPLE_TEXT = PageSession.SAMPLE.read_text()
# The browser lays out a textarea of many megabytes for a while after each change.
LARGE_WAIT = 180


class LargeData(PageSession.PageTest):
    def test_pastes_up_to_the_limit_draw_their_chart_and_the_next_edit_too(self):
        # The times at the end: a chart of them shows that every byte before them was read.
        for length in (10 * 1024 * 1024, LIMIT):
            with self.subTest(length=length):
                text = PageSession.LongText(length, TYPED)
                redraws = self.Redraws()
                self.SetLongData(text)
                self.WaitFor(lambda: self.Redraws() > redraws, LARGE_WAIT)
                self.assertEqual(self.Element('data-message').text, '')
                self.AssertCanvasEqualsReport(self.WriteData('long.txt', str(text).encode()))
                redraws = self.Redraws()
                self.SetData(SAMPLE_TEXT)
                self.WaitFor(lambda: self.Redraws() > redraws, LARGE_WAIT)
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)

    def test_paste_beyond_the_limit_is_refused_in_the_pages_language(self):
        message = self.Element('data-message')
        self.SetLongData(PageSession.LongText(LIMIT + 1, TYPED))
        self.WaitFor(lambda: 'Страница читает не больше 64 МиБ данных (67 108 864 знака)' in message.text, LARGE_WAIT)
        self.assertIn('Ошибка в исходных данных', message.text)
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        self.Element('lang').click()
        self.WaitFor(lambda: 'The page reads at most 64 MiB of data (67,108,864 characters)' in message.text,
                     LARGE_WAIT)
        redraws = self.Redraws()
        self.SetData(TYPED)
        self.WaitFor(lambda: self.Redraws() > redraws and message.text == '', LARGE_WAIT)
        self.AssertCanvasEqualsReport(self.WriteData('typed.txt', TYPED.encode()))

    def test_file_beyond_the_limit_is_refused_and_the_box_keeps_its_text(self):
        path = self.WriteData('large.txt', str(PageSession.LongText(LIMIT + 1, TYPED)).encode())
        self.DropFile(path)
        dialog = self.Element('data-error')
        self.WaitFor(lambda: dialog.get_property('open'))
        self.assertIn('Страница читает не больше 64 МиБ данных', self.Element('data-error-text').text)
        self.assertEqual(self.Element('data').get_property('value'), SAMPLE_TEXT)
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        self.Element('data-error-ok').click()
        self.WaitFor(lambda: not dialog.get_property('open'))


    def test_core_starts_anew_with_the_last_good_data_after_a_fault(self):
        typed = self.WriteData('typed.txt', TYPED.encode())
        redraws = self.Redraws()
        self.SetData(TYPED)
        self.WaitForRedraws(redraws + 1)
        # As a browser short of memory: the core's memory cannot grow, and the paste aborts it.
        self.driver.execute_script('''
            window.realGrow = WebAssembly.Memory.prototype.grow;
            WebAssembly.Memory.prototype.grow = () => { throw new RangeError('no more memory'); };''')
        text = PageSession.LongText(20 * 1024 * 1024, SAMPLE_TEXT)
        message = self.Element('data-message')
        redraws = self.Redraws()
        self.SetLongData(text)
        self.WaitFor(lambda: 'На этих данных страница дала сбой' in message.text and self.Redraws() > redraws,
                     LARGE_WAIT)
        self.driver.execute_script('WebAssembly.Memory.prototype.grow = window.realGrow;')
        self.AssertCanvasEqualsReport(typed)
        self.WaitFor(lambda: self.Element('explanation').get_attribute('aria-busy') == 'false')
        redraws = self.Redraws()
        self.SetLongData(text)
        self.WaitFor(lambda: self.Redraws() > redraws and message.text == '', LARGE_WAIT)
        self.AssertCanvasEqualsReport(self.WriteData('long.txt', str(text).encode()))


if __name__ == '__main__':
    PageSession.Main()
