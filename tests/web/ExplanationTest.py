"""The explanation beside the chart and the check of a typed order, against lumivor-report
--explain --json and --order --json for the same bytes, as tables in the page's language."""

import html
import json

import PageSession
from selenium.webdriver.common.by import By

NINE_PARTS = PageSession.SOURCE / 'bench' / 'nine-parts.txt'
# Part 3's machine-2 time is 0 and its machine-1 time longer: the schedule leaves it out.
LEFT_OUT = '3 0 9 2\n5 0 0 6\n'


class Explanation(PageSession.PageTest):
    def ReportJson(self, data, *options):
        return json.loads(self.Report(data, '--json', *options).stdout)

    def SetOrder(self, order):
        """Puts the order in its field as typing does."""
        self.driver.execute_script(
            'const field = arguments[0]; field.value = arguments[1]; field.dispatchEvent(new Event("input"));',
            self.Element('order'), order)

    def Explained(self):
        return json.loads(self.Element('explanation').get_attribute('data-json'))

    def test_explanation_equals_the_reports_for_the_same_bytes(self):
        self.assertEqual(self.Explained(), self.ReportJson(PageSession.SAMPLE, '--explain')['explanation'])
        expected = self.ReportJson(NINE_PARTS, '--explain')['explanation']
        self.SetData(NINE_PARTS.read_text())
        self.WaitFor(lambda: self.Explained() == expected)

    def test_explanation_is_read_as_tables_in_the_pages_language(self):
        explanation = self.Element('explanation')
        headers = [cell.text for cell in explanation.find_elements(By.CSS_SELECTOR, 'thead th')]
        self.assertIn('станок 1', headers)
        self.assertIn('Порядок программы оптимален.', explanation.text)
        self.assertEqual(len(explanation.find_elements(By.CSS_SELECTOR, 'table')), 6)
        self.Element('lang').click()
        self.WaitFor(lambda: "The program's order is optimal." in explanation.text)
        self.assertIn('Lower bound max(ΣA + min B, ΣB + min A): 26', explanation.text)
        self.assertEqual(self.Element('chart').get_attribute('aria-label'),
                         'Gantt chart: parts in the order 2, 4, 3, 5, 1, makespan 26')

    def test_parts_left_out_and_the_figures_of_all_parts_are_explained(self):
        self.Element('lang').click()
        explanation = self.Element('explanation')
        expected = self.ReportJson(self.WriteData('left-out.txt', LEFT_OUT.encode()), '--explain')['explanation']
        self.SetData(LEFT_OUT)
        self.WaitFor(lambda: self.Explained() == expected)
        self.WaitFor(lambda: explanation.get_attribute('aria-busy') == 'false')
        headings = [heading.text for heading in explanation.find_elements(By.CSS_SELECTOR, 'h3')]
        self.assertIn('Parts left out', headings)
        self.assertIn('All parts with data, each on both machines', headings)
        sentences = [sentence.text for sentence in explanation.find_elements(By.CSS_SELECTOR, 'p')]
        for sentence in ('Left out: part 3: its machine-2 time is 0 and its machine-1 time is longer, '
                         'so neither machine takes it',
                         "The program's schedule, its makespan, idle and waiting times count the scheduled parts "
                         'only: 2, 4, 1.',
                         'Makespan of the scheduled parts: 13',
                         'Lower bound of the scheduled parts max(ΣA + min B, ΣB + min A): 11',
                         'Orders of the scheduled parts tried: 6; the best makespan 13 is reached by 3 of them',
                         'All parts together take 14 in their best order.',
                         'Lower bound of all parts max(ΣA + min B, ΣB + min A): 14',
                         'Orders of all parts tried: 24; the best makespan 14 is reached by 8 of them'):
            with self.subTest(sentence=sentence):
                self.assertIn(sentence, sentences)

    def test_typed_order_is_checked_as_the_report_checks_it(self):
        expected = self.ReportJson(PageSession.SAMPLE, '--order=1,2,3,4,5')['check']
        field, result = self.Element('order'), self.Element('order-result')
        field.send_keys(' 1, 2 3,4  5 ')
        self.WaitFor(lambda: json.loads(result.get_attribute('data-json')) == expected)
        self.assertIn('Заданный порядок не оптимален: 28 против лучшего 26.', result.text)
        self.assertTrue(result.find_elements(By.CSS_SELECTOR, 'table'))
        cases = [('2 4 3 5 1', 'Заданный порядок оптимален: его общее время 26 лучшее.'),
                 ('1 1 2', 'деталь 1 указана дважды'),
                 ('7', 'деталь 7 не из запланированных (запланированы детали 2,4,3,5,1)'),
                 ('1;2', 'Не понятно')]
        for order, text in cases:
            with self.subTest(order=order):
                self.SetOrder(order)
                self.WaitFor(lambda: text in result.text)

    def test_why_an_order_is_none_is_a_paragraph_of_the_reports_text_escaped(self):
        self.Element('lang').click()
        result = self.Element('order-result')
        for order in ('1,1,2', '7', '2,4'):
            with self.subTest(order=order):
                report = self.Report(PageSession.SAMPLE, f'--order={order}', check=False)
                why = report.stderr.decode().strip().split('--order: ', 1)[1]
                self.SetOrder(order)
                self.WaitFor(lambda: result.get_attribute('innerHTML') == f'<p>{html.escape(why, quote=False)}</p>')

    def test_long_orders_and_nuls_are_refused_and_the_next_order_is_checked(self):
        result = self.Element('order-result')
        self.SetOrder('2 4 3 5 1'.ljust(10000))
        self.WaitFor(lambda: 'Заданный порядок оптимален: его общее время 26 лучшее.' in result.text)
        too_long = 'Порядок длиннее 10 000 знаков страница не проверяет.'
        refused = [('2 4 3 5 1'.ljust(10001), too_long),
                   ('2, 4, 3, 5, 1, ' * 140000, too_long),  # 2.1 MB
                   ('2 4\x003 5 1', 'Не понятно'),
                   ('2 4 3 5 1\x00', 'Не понятно')]
        for order, text in refused:
            with self.subTest(order=repr(order[:12]), length=len(order)):
                self.SetOrder(order)
                self.WaitFor(lambda: text in result.text)
                self.assertEqual(result.get_attribute('data-json'), 'null')
                self.SetOrder('1 2 3 4 5')
                self.WaitFor(lambda: 'Заданный порядок не оптимален: 28 против лучшего 26.' in result.text)


if __name__ == '__main__':
    PageSession.Main()
