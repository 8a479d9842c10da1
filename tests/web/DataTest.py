"""The data box: files opened and dropped are read as their bytes and shown decoded from
Windows-1251, typed text is encoded to it, "Save…" gives back the bytes last read, and a bad
file shows the modal box while the last good chart stays. Under the box, the notes of the
reading as the report words them; the page's texts in either language."""

import PageSession
from selenium.webdriver.common.by import By

# A comment in Cyrillic with Windows line ends, whose times only a reader of the bytes finds:
# 78 characters of Windows-1251 end the first input line right before the machine-1 times.
CYRILLIC = ';' + 'ж' * 76 + ' 5 3 4\r\n; Станок 2\r\n2 6 4\r\n'

# Data whose reading notes something: times read otherwise than written, one beyond 32 bits
# that then fails the reading, and more notes than the hundred listed.
NOTED = [('tails', '1.5 2.5 0.5\n2.5 1.5 3.5\n'),
         ('beyond 32 bits', '5 99999999999\n2 6\n'),
         ('more than listed', '3 5 2\n6 2 4\n' + 'x5\n' * 150)]
LISTED_NOTES = 100


class Data(PageSession.PageTest):
    def WaitForDownload(self, name):
        path = self.downloads / name
        self.WaitFor(lambda: path.is_file() and path.stat().st_size > 0)
        content = path.read_bytes()
        path.unlink()
        return content

    def test_opened_file_is_read_as_its_bytes_and_saved_back_unchanged(self):
        content = CYRILLIC.encode('cp1251')
        path = self.WriteData('кириллица.txt', content)
        redraws = self.Redraws()
        self.Element('open').send_keys(str(path))
        self.WaitForRedraws(redraws + 1)
        self.assertEqual(self.Element('data').get_property('value'), CYRILLIC.replace('\r\n', '\n'))
        self.AssertCanvasEqualsReport(path)
        self.Element('save').click()
        self.assertEqual(self.WaitForDownload('lumivor.txt'), content)

    def test_typed_text_is_read_in_windows_1251_lines(self):
        typed = CYRILLIC.replace('\r\n', '\n') + '; снеговик ☃\n'
        redraws = self.Redraws()
        self.SetData(typed)
        self.WaitForRedraws(redraws + 1)
        expected = typed.replace('☃', '?').encode('cp1251')
        self.AssertCanvasEqualsReport(self.WriteData('typed.txt', expected))
        self.Element('save').click()
        self.assertEqual(self.WaitForDownload('lumivor.txt'), expected)

    def test_dropped_bad_file_shows_the_box_until_ok(self):
        self.DropFile(self.WriteData('negative.txt', b'5 -3\n2 6\n'))
        dialog = self.Element('data-error')
        self.WaitFor(lambda: dialog.get_property('open'))
        self.assertIn('Ошибка в исходных данных', dialog.text)
        self.assertIn('Отрицательное время обработки', dialog.text)
        self.assertEqual(self.Element('data').get_property('value'), '5 -3\n2 6\n')
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        self.Element('data-error-ok').click()
        self.WaitFor(lambda: not dialog.get_property('open'))

    def Texts(self):
        """The text of every element the page words, by id: its content, or its label."""
        return self.driver.execute_script('''
            const texts = {};
            for (const element of document.querySelectorAll('[data-text]')) texts[element.id] = element.textContent;
            for (const element of document.querySelectorAll('[data-label]'))
              texts[element.id] = element.getAttribute('aria-label');
            return texts;''')

    def NoteItems(self):
        return [item.get_attribute('textContent') for item in self.Element('notes').find_elements(By.TAG_NAME, 'li')]

    def ReportNotes(self, text, language):
        """The notes lumivor-report gives of the same bytes, without its prefix."""
        report = self.Report(self.WriteData('noted.txt', text.encode('cp1251')), f'--lang={language}', check=False)
        prefix = 'lumivor-report: note: '
        return [line[len(prefix):] for line in report.stderr.decode().splitlines() if line.startswith(prefix)]

    def test_every_text_of_the_page_is_worded_in_each_language(self):
        russian = self.Texts()
        self.assertEqual(russian['heading'], 'Минимизация времени обработки - алгоритм 1')
        self.assertEqual(russian['notes'], 'Замечания к чтению данных')
        self.Element('lang').click()
        self.WaitFor(lambda: self.driver.execute_script('return document.documentElement.lang') == 'en')
        english = self.Texts()
        self.assertEqual(english['heading'], 'Minimising the processing time - algorithm 1')
        self.assertEqual(english['lang'], 'Русский')
        self.assertEqual(self.Element('lang').get_attribute('lang'), 'ru')
        for element, text in russian.items():
            with self.subTest(element=element):
                self.assertNotEqual(text, '')
                self.assertNotEqual(english[element], text)

    def test_english_page_translates_beside_the_programs_texts(self):
        self.Element('lang').click()
        self.WaitFor(lambda: self.driver.execute_script('return document.documentElement.lang') == 'en')
        self.SetData('1 2 3 4 5 6 7 8 9 10\n1\n')
        message = self.Element('data-message')
        self.WaitFor(lambda: 'Слишком много деталей (Too many parts)' in message.text)
        self.assertIn('Ошибка в исходных данных (Error in the source data)', message.text)
        self.DropFile(self.WriteData('negative.txt', b'5 -3\n2 6\n'))
        dialog = self.Element('data-error')
        self.WaitFor(lambda: dialog.get_property('open'))
        self.assertEqual(self.Element('data-error-caption').text, 'Ошибка в исходных данных (Error in the source data)')
        self.assertEqual(self.Element('data-error-text').text, 'Отрицательное время обработки (Negative processing time)')
        self.Element('data-error-ok').click()
        self.WaitFor(lambda: not dialog.get_property('open'))
        self.Element('lang').click()
        self.WaitFor(lambda: 'Negative processing time' not in message.text)
        self.assertEqual(message.text, 'Ошибка в исходных данных\nОтрицательное время обработки')
        self.assertEqual(self.Element('heading').text, 'Минимизация времени обработки - алгоритм 1')

    def test_notes_of_the_data_are_listed_under_the_box_as_the_report_words_them(self):
        self.assertEqual(self.NoteItems(), [], 'the sample reads cleanly')
        self.assertFalse(self.Element('notes').is_displayed())
        for name, text in NOTED:
            with self.subTest(data=name):
                self.SetData(text)
                expected = self.ReportNotes(text, 'ru')
                self.assertGreaterEqual(len(expected), 1)
                self.WaitFor(lambda: self.NoteItems() == expected)
        self.assertEqual(len(self.NoteItems()), LISTED_NOTES + 1, 'the last says how many more')
        # The explanation of these data, which read cleanly, opens with the same notes.
        explanation = self.Element('explanation')
        first_sentences = lambda: [sentence.get_attribute('textContent') for sentence in
                                   explanation.find_elements(By.CSS_SELECTOR, 'section:first-child p')]
        self.WaitFor(lambda: first_sentences() == self.NoteItems())
        self.Element('lang').click()
        expected = self.ReportNotes(NOTED[-1][1], 'en')
        self.WaitFor(lambda: self.NoteItems() == expected)
        self.SetData(PageSession.SAMPLE.read_text())
        self.WaitFor(lambda: self.NoteItems() == [])


if __name__ == '__main__':
    PageSession.Main()
