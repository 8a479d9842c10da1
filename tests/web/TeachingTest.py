"""The page's tools for teaching. An exercise's link holds its data, base64url of their UTF-8,
and the settings it is shown with, and opened shows them again; with hide=1 the solution stays
hidden until "Show the solution" or an order's check, the verdict standing before it. Typed
data come back on reload unless a link holds data, and a storage that fails breaks nothing.
Data over 16 KiB go in no link and are read from none. "New exercise" puts in the box the very
file lumivor-report --generate prints."""

import base64
import json
import subprocess

import PageSession

# Jobs named in Cyrillic on three machines, so that the link's UTF-8 and the method matter.
CYRILLIC_TABLE = 'Работа\tСтанок 1\tСтанок 2\tСтанок 3\nЖук\t3\t5\t2\nЁж\t4\t1\t6\nЯк\t2\t2\t7\nЩит\t6\t3\t1\n'
SOLUTION = ('explanation', 'chart-area', 'save', 'png', 'svg', 'copy')
LINK_TOO_LARGE = 'Больше 16 КиБ: в ссылку не поместить'
LARGEST_IN_A_LINK = ';' + 'ж' * 8191 + '\n'  # 16,384 bytes of UTF-8 in 8,193 characters
# A page that reaches for local storage gets an exception, as in some private windows.
STORAGE_REFUSED = '''Object.defineProperty(window, 'localStorage', {
    configurable: true, get() { throw new DOMException('refused', 'SecurityError'); }});'''


def Base64Url(text, padded=False):
    encoded = base64.urlsafe_b64encode(text.encode()).decode()
    return encoded if padded else encoded.rstrip('=')


def Fragment(link):
    """The link's fragment as a dict, its data decoded."""
    page, fragment = link.split('#', 1)
    values = dict(part.split('=', 1) for part in fragment.split('&'))
    values['data'] = base64.urlsafe_b64decode(values['data'] + '=' * (-len(values['data']) % 4)).decode()
    return page, values


class Teaching(PageSession.PageTest):
    def setUp(self):
        super().setUp()
        self.driver.execute_cdp_cmd('Browser.grantPermissions',
                                    {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})

    def Choose(self, element_id, value):
        """Chooses the value in the switch, even where it is the one shown already."""
        self.driver.execute_script('''
            const [select, value] = arguments;
            select.value = value;
            select.dispatchEvent(new Event('change'));''', self.Element(element_id), value)

    def WaitForPage(self, hidden=False):
        if not hidden:
            self.WaitForRedraws(1)
        self.WaitFor(lambda: self.Element('explanation').get_attribute('data-json') != '')

    def Open(self, url, hidden=False):
        """Opens the URL as a new visit, not as a move within the page."""
        self.driver.get('about:blank')
        self.driver.get(url)
        self.WaitForPage(hidden)

    def MakeLink(self, hide=False):
        checkbox = self.Element('link-hide')
        if checkbox.is_selected() != hide:
            checkbox.click()
        button = self.Element('link')
        self.driver.execute_script('arguments[0].dataset.link = "none yet"', button)
        button.click()
        self.WaitFor(lambda: button.get_attribute('data-link') != 'none yet')
        return button.get_attribute('data-link')

    def Clipboard(self):
        return self.driver.execute_async_script('navigator.clipboard.readText().then(arguments[0])')

    def Value(self, element_id):
        return self.Element(element_id).get_property('value')

    def Shown(self, element_id):
        return self.Element(element_id).is_displayed()

    def test_link_opens_the_same_data_and_settings(self):
        cases = [
            {'name': 'a table of Cyrillic names', 'text': CYRILLIC_TABLE, 'file': 'round.tsv', 'lang': 'en',
             'rows': 'jobs', 'method': 'neh', 'fragment': {'lang': 'en', 'style': 'readable', 'format': 'table',
                                                           'rows': 'jobs', 'method': 'neh'}},
            {'name': 'the data file in the seed\'s chart', 'text': '; edited\n' + PageSession.SAMPLE.read_text(),
             'file': 'round.txt', 'lang': 'ru', 'style': 'seed',
             'fragment': {'lang': 'ru', 'style': 'seed', 'format': 'seed'}},
        ]
        for case in cases:
            with self.subTest(case['name']):
                self.Open(PageSession.PAGE.as_uri())
                self.SetData(case['text'])
                for switch in ('rows', 'method'):
                    if switch in case:
                        self.Choose(switch, case[switch])
                if self.Language() != case['lang']:
                    self.Element('lang').click()
                if case.get('style', 'readable') != self.ShownStyle():
                    self.Element('style').click()
                link = self.MakeLink()
                copied = 'Copied' if case['lang'] == 'en' else 'Скопировано'
                self.WaitFor(lambda: self.Element('link').text == copied)
                self.assertEqual(self.Clipboard(), link)
                page, values = Fragment(link)
                self.assertEqual(page, PageSession.PAGE.as_uri())
                self.assertEqual(values, {'data': case['text'], **case['fragment']})
                # Only the link may bring the exercise back.
                self.driver.execute_script('localStorage.clear()')
                self.Open(link)
                self.assertEqual(self.Value('data'), case['text'])
                self.assertEqual(self.Language(), case['lang'])
                self.assertEqual(self.ShownStyle(), case['fragment']['style'])
                for switch in ('format', 'rows', 'method'):
                    if switch in case['fragment']:
                        self.assertEqual(self.Value(switch), case['fragment'][switch], switch)
                options = [f'--{switch}={case[switch]}' for switch in ('rows', 'method') if switch in case]
                self.AssertCanvasEqualsReport(self.WriteData(case['file'], case['text'].encode()), *options)

    def test_hidden_solution_shows_on_request_or_after_a_check_below_the_verdict(self):
        link = self.MakeLink(hide=True)
        self.assertEqual(Fragment(link)[1].get('hide'), '1')
        for reveal in ('button', 'check'):
            with self.subTest(reveal=reveal):
                self.Open(link, hidden=True)
                for element_id in SOLUTION:
                    self.assertFalse(self.Shown(element_id), element_id)
                self.assertTrue(self.Shown('show-solution'))
                self.assertTrue(self.Element('link-hide').is_selected(), 'a link made here hides it too')
                verdict_first = self.driver.execute_script('''
                    const explanation = document.getElementById('explanation');
                    return ['order-field', 'order-result'].every((id) => document.getElementById(id)
                        .compareDocumentPosition(explanation) & Node.DOCUMENT_POSITION_FOLLOWING);''')
                self.assertTrue(verdict_first)
                if reveal == 'button':
                    self.Element('show-solution').click()
                else:
                    field, result = self.Element('order'), self.Element('order-result')
                    field.send_keys('x')
                    self.WaitFor(lambda: result.text != '')
                    self.assertFalse(self.Shown('explanation'), 'what is no order shows nothing')
                    field.clear()
                    field.send_keys('1 2 3 4 5')
                    self.WaitFor(lambda: result.get_attribute('data-json') != 'null')
                self.WaitFor(lambda: all(self.Shown(element_id) for element_id in SOLUTION))
                self.assertFalse(self.Shown('show-solution'))
                if reveal == 'check':
                    # The program's chart shares the checked order's scale while it is checked.
                    redraws = self.Redraws()
                    self.driver.execute_script(
                        'arguments[0].value = ""; arguments[0].dispatchEvent(new Event("input"));', field)
                    self.WaitForRedraws(redraws + 1)
                self.WaitForRedraws(1)
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)

    def test_a_student_checks_a_hidden_exercise_and_sees_the_verdict_then_the_solution(self):
        exercise = '; an exercise\n' + PageSession.SAMPLE.read_text()
        self.Open(f'{PageSession.PAGE.as_uri()}#data={Base64Url(exercise)}&lang=en&hide=1', hidden=True)
        self.assertFalse(self.Shown('answer-chart'))
        self.driver.execute_script('''
            for (const [id, value] of [['claimed-makespan', '25'], ['claimed-idle', '2 4'], ['order', '1 2 3 4 5']]) {
              const field = document.getElementById(id);
              field.value = value;
              field.dispatchEvent(new Event('input'));
            }''')
        self.WaitFor(lambda: all(self.Shown(element_id) for element_id in SOLUTION))
        answer = self.Element('answer')
        verdict = json.loads(answer.get_attribute('data-json'))
        data = self.WriteData('exercise.txt', exercise.encode())
        reported = self.Report(data, '--json', '--check=1,2,3,4,5', '--claim=makespan=25,idle=2/4', check=False)
        self.assertEqual(reported.returncode, 4)
        self.assertEqual(verdict, json.loads(reported.stdout)['answer'])
        self.assertEqual([claim['figure'] for claim in verdict['claims']], ['makespan', 'idle1', 'idle2'])
        self.assertFalse(verdict['claims'][0]['right'], "the order's makespan is not 25")
        self.assertIn(verdict['claims'][0]['true'], answer.text)
        self.assertTrue(self.Shown('answer-chart'))
        self.assertIn(verdict['claims'][0]['true'], self.Element('answer-makespan').text)
        verdict_first = self.driver.execute_script(
            'return document.getElementById("answer").compareDocumentPosition(document.getElementById("explanation"))'
            ' & Node.DOCUMENT_POSITION_FOLLOWING;')
        self.assertTrue(verdict_first)

    def test_typed_data_come_back_unless_a_link_holds_data(self):
        self.SetData(CYRILLIC_TABLE)
        self.Choose('method', 'palmer')
        self.driver.refresh()
        self.WaitForPage()
        self.assertEqual([self.Value('data'), self.Value('format'), self.Value('method')],
                         [CYRILLIC_TABLE, 'table', 'palmer'])
        table = self.WriteData('kept.tsv', CYRILLIC_TABLE.encode())
        self.AssertCanvasEqualsReport(table, '--method=palmer')
        # A link's data win, padded or not, and are not kept in place of the typed ones.
        linked = '; from the link\n' + PageSession.SAMPLE.read_text()
        self.Open(f'{PageSession.PAGE.as_uri()}#data={Base64Url(linked, padded=True)}')
        self.assertEqual([self.Value('data'), self.Value('format')], [linked, 'seed'])
        self.AssertCanvasEqualsReport(PageSession.SAMPLE)
        another = '5 3 1\n2 6 4\n'
        self.driver.get(f'{PageSession.PAGE.as_uri()}#data={Base64Url(another)}&format=table')
        self.WaitFor(lambda: self.Value('data') == another)
        self.assertEqual(self.Value('format'), 'table')
        self.Open(PageSession.PAGE.as_uri())
        self.assertEqual([self.Value('data'), self.Value('method')], [CYRILLIC_TABLE, 'palmer'])

    def test_page_works_where_storage_is_refused(self):
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': STORAGE_REFUSED})
        try:
            self.Open(PageSession.PAGE.as_uri())
            self.assertTrue(self.driver.execute_script(
                'try { localStorage; return false; } catch (error) { return true; }'))
            self.AssertCanvasEqualsReport(PageSession.SAMPLE)
            redraws = self.Redraws()
            self.SetData(CYRILLIC_TABLE)
            self.WaitForRedraws(redraws + 1)
            self.AssertCanvasEqualsReport(self.WriteData('refused.tsv', CYRILLIC_TABLE.encode()))
            self.assertNotEqual(self.MakeLink(), '')
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})

    def test_data_over_16_kib_go_in_no_link_and_bad_data_in_one_are_refused(self):
        self.SetData(LARGEST_IN_A_LINK)
        self.assertEqual(Fragment(self.MakeLink())[1]['data'], LARGEST_IN_A_LINK)
        self.SetData(LARGEST_IN_A_LINK + 'a')
        self.assertEqual(self.MakeLink(), '')
        self.assertEqual(self.Element('link').text, LINK_TOO_LARGE)
        self.driver.execute_script('localStorage.clear()')  # else the typed data come back in the sample's place
        too_large = 'Данные в ссылке больше 16 КиБ (16 384 байта), и страница их не читает.'
        unreadable = 'Данные в ссылке не прочесть: это не base64url текста в UTF-8.'
        cases = [
            (Base64Url(LARGEST_IN_A_LINK + 'a'), too_large),
            ('@@@@', unreadable),
            ('QUJD=', unreadable),  # padded to no multiple of four
            ('Q', unreadable),
            (base64.urlsafe_b64encode(b'\xff\xfe1 2\n').decode(), unreadable),  # no UTF-8
        ]
        for data, message in cases:
            with self.subTest(data=data[:12]):
                # Settings the page does not know are passed over, and its own stay.
                self.Open(f'{PageSession.PAGE.as_uri()}#data={data}&lang=de&style=bold&method=fast&hide=yes&x')
                self.WaitFor(lambda: message in self.Element('data-message').text)
                self.assertEqual(self.Value('data'), PageSession.SAMPLE.read_text())
                self.assertEqual([self.Language(), self.ShownStyle(), self.Value('method')], ['ru', 'readable', 'best'])
                self.assertTrue(self.Shown('explanation'))
                self.AssertCanvasEqualsReport(PageSession.SAMPLE)

    def SetChoices(self, choices):
        self.driver.execute_script('''
            for (const [id, value] of Object.entries(arguments[0]))
              document.getElementById('exercise-' + id).value = value;''', choices)

    def test_new_exercise_is_the_file_the_report_generates(self):
        cases = [
            ({'jobs': '7', 'machines': '2', 'seed': '12', 'low': '1', 'high': '20', 'optima': '1', 'names': 'numbers'},
             ['7x2', '--seed=12', '--optima=1'], 'seed', 'exercise.txt'),
            ({'jobs': '6', 'machines': '3', 'seed': '18446744073709551615', 'low': '2', 'high': '30',
              'optima': 'many', 'names': 'letters'},
             ['6x3', '--seed=18446744073709551615', '--range=2-30', '--optima=many', '--names=letters'], 'table',
             'exercise.tsv'),
        ]
        for choices, generate, format, name in cases:
            with self.subTest(generate=' '.join(generate)):
                expected = subprocess.run([PageSession.REPORT, '--generate', *generate], capture_output=True,
                                          check=True).stdout.decode()
                self.SetChoices(choices)
                redraws = self.Redraws()
                self.Element('new-exercise').click()
                self.WaitForRedraws(redraws + 1)
                self.assertEqual(self.Value('data'), expected)
                self.assertEqual(self.Value('format'), format)
                self.AssertCanvasEqualsReport(self.WriteData(name, expected.encode()))

    def test_new_exercise_says_why_the_choices_make_none(self):
        given = self.Value('data')
        good = {'jobs': '7', 'machines': '2', 'seed': '1', 'low': '1', 'high': '20', 'optima': 'any',
                'names': 'numbers'}
        refused = subprocess.run([PageSession.REPORT, '--generate', '12x2', '--optima=1'], capture_output=True)
        cases = [
            ({'jobs': '12', 'optima': '1'},
             'Упражнение не составить: ' + refused.stderr.decode().splitlines()[0].split(': ', 1)[1]),
            ({'jobs': '0'}, 'Работ бывает от 1 до 500, станков — от 2 до 20.'),
            ({'machines': '21'}, 'Работ бывает от 1 до 500, станков — от 2 до 20.'),
            ({'low': '21'}, 'Времена — целые числа от 1 до 99999, нижнее не больше верхнего.'),
            ({'high': '100000'}, 'Времена — целые числа от 1 до 99999, нижнее не больше верхнего.'),
            ({'seed': '18446744073709551616'}, 'Начальное число — целое от 0 до 18446744073709551615.'),
            ({'seed': '-1'}, 'Начальное число — целое от 0 до 18446744073709551615.'),
        ]
        message = self.Element('exercise-message')
        for change, why in cases:
            with self.subTest(change=change):
                self.SetChoices({**good, **change})
                self.Element('new-exercise').click()
                self.WaitFor(lambda: message.text == why)
                self.assertEqual(self.Value('data'), given)
        self.Element('lang').click()
        self.WaitFor(lambda: message.text == 'The seed is a whole number from 0 to 18446744073709551615.')
        self.SetChoices(good)
        self.Element('new-exercise').click()
        self.WaitFor(lambda: message.text == '' and self.Value('data') != given)


if __name__ == '__main__':
    PageSession.Main()
