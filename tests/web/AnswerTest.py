"""An answer checked in the page: the order with the claimed makespan and idle times, each in
a field of its own, judged as lumivor-report --check judges the same answer, the verdict in
#answer and its object in data-json; the chart of the order under the program's, at the same
time a pixel, with the makespan under each; a claim that cannot be judged told as such."""

import json

import PageSession

SEVEN_JOBS = PageSession.SOURCE / 'tests' / 'data' / 'seven-jobs.tsv'

# The longest run of black pixels in a row of the canvas: the readable chart's time axis,
# from time 0 to the chart's makespan. [first x, last x + 1].
AXIS = '''
    const canvas = document.getElementById(arguments[0]);
    const {data, width, height} = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let best = [0, 0];
    for (let y = 0; y < height; ++y) {
      let start = -1;
      for (let x = 0; x <= width; ++x) {
        const at = (y * width + x) * 4;
        const black = x < width && data[at] === 0 && data[at + 1] === 0 && data[at + 2] === 0;
        if (black && start < 0) start = x;
        if (!black && start >= 0) {
          if (x - start > best[1] - best[0]) best = [start, x];
          start = -1;
        }
      }
    }
    return best;'''


class Answer(PageSession.PageTest):
    # The data, the answer's order as typed and as the report takes it, and the machines.
    CASES = (
        (PageSession.SAMPLE, '5-1-3-4-2', '5,1,3,4,2', 2),
        (SEVEN_JOBS, 'G, E, C, A, B, F, D', 'G,E,C,A,B,F,D', 3),
    )

    def Use(self, data):
        if data != PageSession.SAMPLE:
            redraws = self.Redraws()
            self.SetData(data.read_text())
            self.WaitForRedraws(redraws + 1)
            self.WaitFor(lambda: self.Element('explanation').get_attribute('aria-busy') == 'false')

    def Type(self, element_id, text):
        self.driver.execute_script(
            'const field = arguments[0]; field.value = arguments[1]; field.dispatchEvent(new Event("input"));',
            self.Element(element_id), text)

    def Answered(self):
        return json.loads(self.Element('answer').get_attribute('data-json'))

    def ReportAnswer(self, data, order, claims):
        result = self.Report(data, '--json', f'--check={order}', *([f'--claim={claims}'] if claims else []),
                             check=False)
        self.assertIn(result.returncode, (0, 4), result.stderr.decode())
        return json.loads(result.stdout)['answer']

    def Axis(self, element_id):
        return self.driver.execute_script(AXIS, element_id)

    def test_wrong_claims_are_judged_with_their_true_values_as_the_report_judges_them(self):
        for data, typed, order, machines in self.CASES:
            with self.subTest(data=data.name):
                self.Use(data)
                claimed = self.ReportAnswer(data, order, 'makespan=1,idle=' + '/'.join(['1'] * machines))['claims']
                truth = {claim['figure']: claim['true'] for claim in claimed}
                for makespan, idle in (('1', ''), ('', ' '.join(['1'] * machines)), (truth['makespan'], '')):
                    with self.subTest(makespan=makespan, idle=idle):
                        self.Type('order', typed)
                        self.Type('claimed-makespan', makespan)
                        self.Type('claimed-idle', idle)
                        claims = ','.join(([f'makespan={makespan}'] if makespan else []) +
                                          ([f'idle={idle.replace(" ", "/")}'] if idle else []))
                        expected = self.ReportAnswer(data, order, claims)
                        self.assertEqual(self.Answered(), expected)
                        for claim in expected['claims']:
                            self.assertEqual(claim['right'], claim['claimed'] == claim['true'])
                            self.assertEqual(claim['true'], truth[claim['figure']])
                            self.assertIn(claim['true'], self.Element('answer').text)
                self.Type('claimed-makespan', '')
                self.Type('claimed-idle', '')

    def test_the_orders_chart_shows_under_the_programs_at_the_same_scale(self):
        for data, typed, order, _ in self.CASES:
            with self.subTest(data=data.name):
                self.Use(data)
                self.Type('order', '')
                self.assertFalse(self.Element('answer-chart').is_displayed())
                best = str(json.loads(self.Report(data, '--json').stdout)['makespan'])
                self.assertIn(best, self.Element('chart-makespan').text)
                whole = self.Axis('chart')

                drawn = int(self.Element('answer-chart').get_attribute('data-redraws'))
                self.Type('order', typed)
                given = self.ReportAnswer(data, order, 'makespan=0')['claims'][0]['true']
                self.WaitFor(lambda: self.Element('answer-chart').is_displayed())
                self.WaitFor(lambda: int(self.Element('answer-chart').get_attribute('data-redraws')) > drawn)
                self.assertIn(given, self.Element('answer-makespan').text)
                self.assertEqual(self.Element('answer').get_attribute('data-json'),
                                 json.dumps(self.ReportAnswer(data, order, ''), separators=(',', ':')))
                # Both canvases of one width: the longer order's axis spans the plot, the
                # program's shorter one the same time a pixel.
                self.WaitFor(lambda: self.Element('chart').size['width'] ==
                             self.Element('answer-chart').size['width'])
                self.WaitFor(lambda: self.Axis('answer-chart')[1] - self.Axis('answer-chart')[0] >=
                             whole[1] - whole[0] - 2)
                longer, shorter = self.Axis('answer-chart'), self.Axis('chart')
                self.assertEqual(longer[0], shorter[0])
                self.assertAlmostEqual((shorter[1] - shorter[0]) / (longer[1] - longer[0]),
                                       float(best) / float(given), delta=2 / (longer[1] - longer[0]))

                for emptied in (typed.replace(typed[0], typed[-1], 1), ''):  # a part twice: no order
                    self.Type('order', typed)
                    self.WaitFor(lambda: self.Element('answer-chart').is_displayed())
                    self.Type('order', emptied)
                    self.WaitFor(lambda: not self.Element('answer-chart').is_displayed())
                    self.assertEqual(self.Element('answer').get_attribute('data-json'), 'null')
                    self.assertFalse(self.Element('answer-makespan').is_displayed())
                    self.assertEqual(self.Axis('chart'), whole)

    def test_a_claim_that_cannot_be_judged_is_told_in_the_pages_language(self):
        for data, typed, _, machines in self.CASES:
            for makespan, idle, told in (('', '1 2 3 4', f'на каждый из {machines} станков'),
                                         ('4.55', '', 'Общее время ответа не проверить'),
                                         ('42; idle 1 6', '', 'Общее время ответа не проверить'),
                                         ('x', '', 'Общее время ответа не проверить')):
                with self.subTest(data=data.name, makespan=makespan, idle=idle):
                    self.Use(data)
                    self.Type('order', typed)
                    self.Type('claimed-makespan', makespan)
                    self.Type('claimed-idle', idle)
                    self.assertIn(told, self.Element('answer').text)
                    self.assertEqual(self.Element('answer').get_attribute('data-json'), 'null')
        self.Element('lang').click()
        self.WaitFor(lambda: self.Language() == 'en')
        self.WaitFor(lambda: "The answer's makespan cannot be checked" in self.Element('answer').text)


if __name__ == '__main__':
    PageSession.Main()
