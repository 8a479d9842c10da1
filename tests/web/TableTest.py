"""Job tables in the data box: a pasted text with a tab or a dropped .csv is read as a table,
the sample and other texts as the data file, and the switches of the format, the rows and the
method show what is used and override it. A table's chart, explanation, check of an order and
exports are lumivor-report's for the same bytes; its faults show under the box with their line
and cell, and the chart keeps the last good data. Under the box, what was read; beside the
data file's notes, a hint where a comma stands between two numbers."""

import base64
import json
import subprocess

import PageSession
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

SEVEN_JOBS = PageSession.SOURCE / 'tests' / 'data' / 'seven-jobs.tsv'
# Two jobs on three machines, as a spreadsheet's CSV: no tab, so typed it reads as the data file.
COMMAS = '3,4,5\n1, 2 ,3\n'
# A row per machine, as the table itself says by its first cells.
MACHINE_ROWS = 'M1\t3\t4\t2\nM2\t2\t5\t1\n'
BAD_TIME = 'Job\tM1\tM2\nA\t1\t2\nB\t3\t-2\n'
COMMA_HINT = 'запятая не разделяет числа: это таблица?'


class Table(PageSession.PageTest):
    def setUp(self):
        super().setUp()
        self.seven_jobs = SEVEN_JOBS.read_text()

    def Switch(self, element_id):
        return Select(self.Element(element_id))

    def Choose(self, element_id, value):
        redraws = self.Redraws()
        self.Switch(element_id).select_by_value(value)
        self.WaitForRedraws(redraws + 1)

    def SetTable(self, text):
        redraws = self.Redraws()
        self.SetData(text)
        self.WaitForRedraws(redraws + 1)

    def ReportJson(self, data, *options):
        return json.loads(self.Report(data, '--json', *options).stdout)

    def Explained(self):
        return json.loads(self.Element('explanation').get_attribute('data-json'))

    def NoteItems(self):
        return [item.get_attribute('textContent') for item in self.Element('notes').find_elements(By.TAG_NAME, 'li')]

    def PreviewRows(self):
        preview = self.Element('preview')
        return [[cell.text for cell in row.find_elements(By.CSS_SELECTOR, 'th, td')]
                for row in preview.find_elements(By.TAG_NAME, 'tr')]

    def test_pasted_tsv_is_a_table_and_the_sample_is_not(self):
        self.assertEqual(self.Element('format').get_property('value'), 'seed')
        self.assertFalse(self.Element('rows').is_displayed())
        self.assertFalse(self.Element('method').is_displayed())
        self.SetTable(self.seven_jobs)
        self.assertEqual(self.Element('format').get_property('value'), 'table')
        self.assertEqual(self.Element('rows').get_property('value'), 'jobs')
        self.assertEqual(self.Element('method').get_property('value'), 'best')
        self.assertTrue(self.Element('method').is_displayed())
        self.assertEqual(self.Switch('format').first_selected_option.text, 'таблицу работ (по данным)')
        self.AssertCanvasEqualsReport(SEVEN_JOBS)
        self.assertEqual(self.Element('chart').get_attribute('aria-label'),
                         'Диаграмма Ганта: порядок работ C, A, F, B, E, G, D, общее время обработки 30.1')
        self.WaitFor(lambda: self.Explained() == self.ReportJson(SEVEN_JOBS, '--explain')['explanation'])
        self.SetData(PageSession.SAMPLE.read_text())
        self.WaitFor(lambda: self.Element('format').get_property('value') == 'seed')
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)

    def test_chart_follows_an_edit_of_the_table(self):
        self.SetTable(self.seven_jobs)
        self.AssertCanvasEqualsReport(SEVEN_JOBS)
        edited = self.seven_jobs.replace('D\t6.0\t1.5\t2.3', 'D\t0.5\t1.5\t9.25')
        self.assertNotEqual(edited, self.seven_jobs)
        self.SetTable(edited)
        self.AssertCanvasEqualsReport(self.WriteData('edited.tsv', edited.encode()))

    def test_dropped_csv_is_a_table_with_its_names_in_utf_8(self):
        content = 'Работа;Станок 1;Станок 2\nЖ;3,5;2\nЁ;1;4,25\n'
        path = self.WriteData('домашнее.csv', content.encode())
        redraws = self.Redraws()
        self.DropFile(path)
        self.WaitForRedraws(redraws + 1)
        self.assertEqual(self.Element('format').get_property('value'), 'table')
        self.assertEqual(self.Element('data').get_property('value'), content)
        self.AssertCanvasEqualsReport(path)
        self.assertEqual(self.PreviewRows(), [['работа', 'Станок 1', 'Станок 2'], ['Ж', '3.50', '2.00'],
                                              ['Ё', '1.00', '4.25']])

    def test_format_switch_overrides_what_is_found(self):
        self.SetData(COMMAS)
        self.WaitFor(lambda: COMMA_HINT in ' '.join(self.NoteItems()))
        self.assertEqual(self.Element('format').get_property('value'), 'seed')
        self.Choose('format', 'table')
        self.AssertCanvasEqualsReport(self.WriteData('commas.csv', COMMAS.encode()))
        self.assertEqual(self.PreviewRows()[1:], [['1', '3', '4', '5'], ['2', '1', '2', '3']])
        self.assertNotIn(COMMA_HINT, ' '.join(self.NoteItems()))
        # The choice holds while the text is edited; the data file's switch reads a table's text as that.
        self.SetTable(COMMAS + '7,8,9\n')
        self.assertEqual(self.Element('format').get_property('value'), 'table')
        self.SetTable(self.seven_jobs)
        self.Choose('format', 'seed')
        self.assertFalse(self.Element('method').is_displayed())
        self.AssertCanvasEqualsReport(self.WriteData('seven-jobs.txt', self.seven_jobs.encode()))

    def test_rows_are_found_in_the_table_and_the_switch_overrides_them(self):
        self.SetTable(MACHINE_ROWS)
        self.assertEqual(self.Element('rows').get_property('value'), 'machines')
        self.assertEqual(self.Switch('rows').first_selected_option.text, 'станки (по данным)')
        machine_rows = self.WriteData('machine-rows.tsv', MACHINE_ROWS.encode())
        self.assertEqual(self.NoteItems(), [line.split('note: ', 1)[1] for line in
                                            self.Report(machine_rows, '--lang=ru').stderr.decode().splitlines()])
        self.AssertCanvasEqualsReport(machine_rows)
        self.SetTable(self.seven_jobs)
        self.Choose('rows', 'machines')
        self.AssertCanvasEqualsReport(SEVEN_JOBS, '--rows=machines')
        self.assertEqual(self.PreviewRows()[0], ['работа', 'A', 'B', 'C', 'D', 'E', 'F', 'G'])
        self.assertEqual(self.NoteItems(), [], 'the rows were read as the user said, not found')
        self.Choose('rows', 'jobs')
        self.AssertCanvasEqualsReport(SEVEN_JOBS)

    def test_method_menu_orders_the_jobs_by_the_method_that_applies(self):
        self.SetTable(self.seven_jobs)
        method = self.Switch('method')
        self.assertEqual({option.get_attribute('value') for option in method.options if not option.is_enabled()},
                         {'johnson'}, 'Johnson\'s rule needs two machines')
        for name in ('palmer', 'neh', 'johnson3'):
            with self.subTest(method=name):
                self.Choose('method', name)
                self.AssertCanvasEqualsReport(SEVEN_JOBS, f'--method={name}')
                order = ', '.join(self.ReportJson(SEVEN_JOBS, f'--method={name}')['order'])
                self.assertIn(f'порядок работ {order},', self.Element('chart').get_attribute('aria-label'))
        # A table of two machines takes Johnson's rule, not its three-machine case, which falls back to the best.
        self.SetTable('Job\tM1\tM2\nA\t3\t2\nB\t1\t4\n')
        self.assertEqual(self.Element('method').get_property('value'), 'best')
        self.Choose('method', 'johnson')
        self.AssertCanvasEqualsReport(self.WriteData('two.tsv', b'Job\tM1\tM2\nA\t3\t2\nB\t1\t4\n'), '--method=johnson')

    def test_fault_shows_under_the_box_with_its_line_and_cell_and_keeps_the_chart(self):
        self.SetTable(self.seven_jobs)
        message = self.Element('data-message')
        for language in ('ru', 'en'):
            with self.subTest(language=language):
                if self.Language() != language:
                    self.Element('lang').click()
                self.SetData(BAD_TIME)
                report = self.Report(self.WriteData('bad.tsv', BAD_TIME.encode()), f'--lang={language}', check=False)
                why = report.stderr.decode().strip().split('bad.tsv: ', 1)[1]
                self.assertTrue(why.startswith('строка 3, столбец 3: ' if language == 'ru' else 'line 3, column 3: '))
                caption = 'Ошибка в таблице' if language == 'ru' else 'Error in the table'
                self.WaitFor(lambda: message.text == f'{caption}\n{why}')
                self.assertEqual(self.Element('preview').text, '')
                self.AssertCanvasEqualsReport(SEVEN_JOBS)
        self.SetTable(self.seven_jobs)
        self.WaitFor(lambda: message.text == '')

    def test_preview_shows_what_was_read(self):
        self.assertEqual(self.Element('preview').find_element(By.TAG_NAME, 'p').text,
                         'Прочитано: детали × станки = 5 × 2')
        self.assertEqual(self.PreviewRows()[:2], [['деталь', 'станок 1', 'станок 2'], ['1', '5', '2']])
        self.SetTable(self.seven_jobs)
        self.assertEqual(self.Element('preview').find_element(By.TAG_NAME, 'p').text,
                         'Прочитано: работы × станки = 7 × 3')
        rows = self.PreviewRows()
        self.assertEqual(rows[:2], [['работа', 'M1', 'M2', 'M3'], ['A', '3.2', '4.2', '1.0']])
        self.assertEqual(len(rows), 1 + 7)
        many = 'Job\tM1\tM2\n' + ''.join(f'J{job}\t{job}\t{20 - job}\n' for job in range(1, 13))
        self.SetTable(many)
        self.assertEqual(len(self.PreviewRows()), 1 + 8)
        self.assertIn('Показаны первые 8 из 12.', self.Element('preview').text)

    def test_comma_between_numbers_is_hinted_beside_the_data_files_notes(self):
        self.assertEqual(self.NoteItems(), [], 'the sample\'s comments hold a comma')
        text = '; times, as a spreadsheet writes them\n5 3\n2 6,4\n'
        self.SetData(text)
        notes = self.Report(self.WriteData('hinted.txt', text.encode()), '--lang=ru', check=False).stderr.decode()
        expected = ['строка 3, столбец 4: ' + COMMA_HINT] + [line.split('note: ', 1)[1] for line in notes.splitlines()
                                                              if 'note: ' in line]
        self.WaitFor(lambda: self.NoteItems() == expected)
        self.Element('lang').click()
        self.WaitFor(lambda: self.NoteItems()[0] == 'line 3, column 4: a comma does not separate numbers: is this a table?')

    def test_order_of_names_is_checked_as_the_report_checks_it(self):
        self.SetTable(self.seven_jobs)
        self.WaitFor(lambda: self.Explained() != {} and self.Element('explanation').get_attribute('aria-busy') == 'false')
        self.assertEqual(self.Element('order-hint').text, 'имена или номера работ через запятую, например C, A, B')
        field, result = self.Element('order'), self.Element('order-result')
        for typed, order in (('D, A, C, B, E, F, G', 'D,A,C,B,E,F,G'), ('C-A-F-B-E-G-D', 'C,A,F,B,E,G,D'),
                             ('7 6 5 4 3 2 1', 'G,F,E,D,C,B,A')):
            with self.subTest(order=typed):
                expected = self.ReportJson(SEVEN_JOBS, f'--order={order}')['check']
                field.clear()
                field.send_keys(typed)
                self.WaitFor(lambda: json.loads(result.get_attribute('data-json')) == expected)
        for typed, why in (('A, B, X', 'работы X в таблице нет'), ('A, A', 'работа A указана дважды'),
                           ('A, B, C', 'не указана работа D'), (',,', 'Не понятно: нужны имена или номера работ')):
            with self.subTest(order=typed):
                field.clear()
                field.send_keys(typed)
                self.WaitFor(lambda: why in result.text)
                self.assertEqual(result.get_attribute('data-json'), 'null')


class TableExports(PageSession.PageTest):
    style = 'seed'  # a table's chart is the readable one, whatever the switch says

    def test_table_chart_is_readable_and_exported_as_the_reports(self):
        self.driver.execute_cdp_cmd('Browser.grantPermissions',
                                    {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        redraws = self.Redraws()
        self.SetData(SEVEN_JOBS.read_text())
        self.WaitForRedraws(redraws + 1)
        style = self.Element('style')
        self.assertEqual(self.ShownStyle(), 'readable')
        self.assertFalse(style.is_enabled())
        self.assertEqual(style.get_attribute('aria-pressed'), 'true')
        self.AssertCanvasEqualsReport(SEVEN_JOBS)
        width, height, scale = self.CanvasSize()
        svg = self.scratch / 'report.svg'
        self.Report(SEVEN_JOBS, f'--size={width}x{height}', f'--scale={scale}', '--lang=ru', f'--svg={svg}')
        self.Element('svg').click()
        download = self.downloads / 'lumivor.svg'
        self.WaitFor(lambda: download.is_file() and download.stat().st_size > 0)
        self.assertEqual(download.read_bytes(), svg.read_bytes())
        self.Element('copy').click()
        pasted = self.driver.execute_async_script('''
            const done = arguments[0];
            navigator.clipboard.read().then(async ([item]) => done(await (await item.getType('text/plain')).text()));''')
        self.assertEqual(pasted, self.Report(SEVEN_JOBS, '--tsv', '--lang=ru').stdout.decode())
        self.SetData(PageSession.SAMPLE.read_text())
        self.WaitFor(lambda: style.is_enabled() and self.ShownStyle() == 'seed')
        self.assertEqual(style.get_attribute('aria-pressed'), 'false')

    def test_table_prints_its_rows_its_order_and_its_makespan(self):
        pdftotext = PageSession.Executable('PDFTOTEXT', 'pdftotext')
        self.SetData(SEVEN_JOBS.read_text())
        self.WaitFor(lambda: self.Element('format').get_property('value') == 'table')
        printed = self.driver.execute_cdp_cmd('Page.printToPDF', {'paperWidth': 8.27, 'paperHeight': 11.69})
        pdf = self.scratch / 'table.pdf'
        pdf.write_bytes(base64.b64decode(printed['data']))
        text = ' '.join(subprocess.run([pdftotext, '-raw', str(pdf), '-'], capture_output=True,
                                       check=True).stdout.decode().split())
        for row in ('работа M1 M2 M3', 'A 3.2 4.2 1.0', 'G 3.8 3.1 1.7', 'Общее время обработки: 30.1'):
            with self.subTest(printed=row):
                self.assertIn(row, text)
        self.assertNotIn(' '.join(SEVEN_JOBS.read_text().split()[:4]), text, 'the data box is printed')


if __name__ == '__main__':
    PageSession.Main()
