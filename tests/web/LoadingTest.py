"""The page as one file: under 500 KB, it loads no resource and asks the network for
nothing, and every control is reached by the keyboard."""

import json

import PageSession
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

CONTROLS = ['lang', 'contrast', 'style', 'format', 'data', 'open', 'save', 'png', 'svg', 'copy', 'order']


class Loading(PageSession.PageTest):
    def test_page_is_one_file_under_500_kb(self):
        self.assertLess(PageSession.PAGE.stat().st_size, 500 * 1000)

    def test_page_loads_no_resource(self):
        self.driver.get_log('performance')  # what the browser did before, such as its new tab
        self.driver.get_log('browser')
        self.setUp()
        self.assertEqual(self.driver.execute_script("return performance.getEntriesByType('resource').length"), 0)
        requested = []
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message['method'] == 'Network.requestWillBeSent':
                requested.append(message['params']['request']['url'])
        # The page itself; the core's module is inside it, unpacked rather than asked for.
        self.assertEqual([url for url in requested if not url.startswith('data:')], [PageSession.PAGE.as_uri()])
        errors = [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']
        self.assertEqual(errors, [])

    def test_every_control_is_reached_with_tab(self):
        body = self.driver.find_element('css selector', 'body')
        body.click()
        reached = []
        for _ in range(30):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            reached.append(self.driver.switch_to.active_element.get_attribute('id'))
        for control in CONTROLS:
            self.assertIn(control, reached)


if __name__ == '__main__':
    PageSession.Main()
