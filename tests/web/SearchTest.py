"""The search of a large table runs in a worker: the page shows the chart solved before the
search at once, with a progress bar and a stop button, answers clicks while the search runs,
and then shows the report's solution of the same table, seed and effort. The stop button
ends the search and the chart keeps what it showed; an edit ends it and starts one of the new
data."""

import json
import subprocess
import time

import PageSession
from selenium.webdriver.support.ui import Select

TWENTY_JOBS = PageSession.SOURCE / 'tests' / 'data' / 'twenty-jobs.tsv'


class Search(PageSession.PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Fifty jobs on twenty machines: a search of some seconds in the page.
        cls.fifty_jobs = cls.scratch / 'fifty-jobs.tsv'
        generated = subprocess.run(
            [PageSession.REPORT, '--generate', '50x20', '--seed=3', '--range=1-99'], capture_output=True, check=True)
        cls.fifty_jobs.write_bytes(generated.stdout)

    def ReportExplanation(self, data, *options):
        return json.loads(self.Report(data, '--json', '--explain', *options).stdout)['explanation']

    def Explained(self):
        text = self.Element('explanation').get_attribute('data-json')
        return json.loads(text) if text else None

    def Searching(self):
        return self.Element('search').is_displayed()

    def SetTableAtOnce(self, path):
        """Puts the table in the box; its chart is drawn in the same task, before the search."""
        redraws = self.Redraws()
        self.SetData(path.read_text())
        self.assertGreater(self.Redraws(), redraws)

    def AssertShowsReportsSolution(self, path, *options):
        self.WaitFor(lambda: not self.Searching(), 120)
        expected = self.ReportExplanation(path, *options)
        self.WaitFor(lambda: self.Explained() == expected)
        self.assertIn('ig', [method['method'] for method in expected['methods']])
        self.AssertCanvasEqualsReport(path, *options)

    def test_the_chart_shows_at_once_and_then_the_reports_solution(self):
        self.SetTableAtOnce(TWENTY_JOBS)
        self.assertTrue(self.Searching())
        self.AssertShowsReportsSolution(TWENTY_JOBS)
        self.assertEqual([method['method'] for method in self.Explained()['methods']][-2:], ['ig', 'bnb'])

    def test_the_search_alone_gives_the_reports_order_for_its_seed(self):
        self.SetTableAtOnce(TWENTY_JOBS)
        redraws = self.Redraws()
        Select(self.Element('method')).select_by_value('ig')
        self.WaitForRedraws(redraws + 1)
        self.AssertShowsReportsSolution(TWENTY_JOBS, '--method=ig', '--seed=1')

    def test_the_page_answers_while_the_search_runs(self):
        self.SetTableAtOnce(self.fifty_jobs)
        status = self.Element('search-status')
        self.WaitFor(lambda: status.text != '')
        self.assertIn('лучшее общее время пока', status.text)
        contrast = self.Element('contrast')
        pressed = contrast.get_attribute('aria-pressed')
        redraws = self.Redraws()
        contrast.click()
        self.WaitFor(lambda: contrast.get_attribute('aria-pressed') != pressed and self.Redraws() > redraws, 1)
        self.assertTrue(self.Searching())
        self.assertTrue(self.driver.execute_script(
            'return document.getElementById("search-progress").value > 0'))

    def test_the_stop_button_ends_the_search_and_the_chart_stays(self):
        self.SetTableAtOnce(self.fifty_jobs)
        self.WaitFor(lambda: self.Element('search-status').text != '')
        self.Element('stop-search').click()
        self.assertFalse(self.Searching())
        redraws = self.Redraws()
        explained = self.Explained()
        time.sleep(4)  # longer than the search would have run
        self.assertEqual(self.Redraws(), redraws)
        self.assertEqual(self.Explained(), explained)
        self.assertNotEqual(self.Explained(), self.ReportExplanation(self.fifty_jobs))

    def test_an_edit_ends_the_search_and_starts_one_of_the_new_data(self):
        self.SetTableAtOnce(self.fifty_jobs)
        self.WaitFor(lambda: self.Element('search-status').text != '')
        self.SetTableAtOnce(TWENTY_JOBS)
        self.assertTrue(self.Searching())
        self.AssertShowsReportsSolution(TWENTY_JOBS)


if __name__ == '__main__':
    PageSession.Main()
