"""Large data in the box: pastes up to the page's limit of 64 MiB draw the report's chart of
the same bytes, and the next edit is read as ever; a paste or a file beyond it is refused
with the page's message, in its language, and the last good chart stays. A paste that the
browser finds no memory for faults in the core, which starts anew with the last good data
and gives the page's texts again; a redraw that faults again after that start waits for the
next edit."""

import time

import PageSession

LIMIT = 64 * 1024 * 1024
TYPED = '3 5 2 7 4\n6 2 4 3 1\n'
SAMPLE_TEXT = PageSession.SAMPLE.read_text()
# The browser lays out a textarea of many megabytes for a while after each change.
LARGE_WAIT = 180


class LargeData(PageSession.PageTest):
    def RefuseMemory(self, refused):
        """As a browser short of memory: while refused, the core's memory cannot grow, and what
        needs more of it aborts the core."""
        self.driver.execute_script('''
            window.realGrow = window.realGrow || WebAssembly.Memory.prototype.grow;
            WebAssembly.Memory.prototype.grow = arguments[0]
                ? () => { throw new RangeError('no more memory'); } : window.realGrow;''', refused)

    def CountStarts(self):
        """Counts the core's starts from now on: the page starts it anew through LumivorCore."""
        self.driver.execute_script('''
            const start = LumivorCore;
            window.starts = 0;
            LumivorCore = (...values) => { ++window.starts; return start(...values); };''')

    def Starts(self):
        return self.driver.execute_script('return window.starts')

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
        self.RefuseMemory(True)
        text = PageSession.LongText(20 * 1024 * 1024, SAMPLE_TEXT)
        message = self.Element('data-message')
        redraws = self.Redraws()
        self.SetLongData(text)
        self.WaitFor(lambda: 'На этих данных страница дала сбой' in message.text and self.Redraws() > redraws,
                     LARGE_WAIT)
        self.RefuseMemory(False)
        self.AssertCanvasEqualsReport(typed)
        self.WaitFor(lambda: self.Element('explanation').get_attribute('aria-busy') == 'false')
        # The new core gives the page's texts as the first did.
        self.Element('lang').click()
        self.WaitFor(lambda: 'The page failed on these data and has started again' in message.text)
        self.assertEqual(self.Element('heading').text, 'Minimising the processing time - algorithm 1')
        redraws = self.Redraws()
        self.SetLongData(text)
        self.WaitFor(lambda: self.Redraws() > redraws and message.text == '', LARGE_WAIT)
        self.AssertCanvasEqualsReport(self.WriteData('long.txt', str(text).encode()))

    def test_fault_again_in_the_redraw_after_a_start_waits_for_the_next_edit(self):
        self.addCleanup(self.driver.set_window_size, **self.driver.get_window_size())
        self.CountStarts()
        self.RefuseMemory(True)
        # A chart this large needs more memory: its redraw faults, and so does the new core's.
        self.driver.set_window_size(4000, 3000)
        self.WaitFor(lambda: self.Starts() >= 2)
        time.sleep(1)
        self.assertEqual(self.Starts(), 2, 'a third start would only fault again')
        self.RefuseMemory(False)
        redraws = self.Redraws()
        self.SetData(TYPED)
        self.WaitForRedraws(redraws + 1)
        self.AssertCanvasEqualsReport(self.WriteData('typed.txt', TYPED.encode()))


if __name__ == '__main__':
    PageSession.Main()
