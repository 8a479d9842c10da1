"""The exports: "PNG" is the report's --png for the canvas's size and scale pixel for pixel,
"SVG" its --svg byte for byte, "Copy" its --tsv on the clipboard with an HTML table beside."""

import PageSession

# What the page put on the clipboard, read back as the page's user would paste it.
CLIPBOARD = '''
const done = arguments[0];
navigator.clipboard.read().then(async ([item]) => done({
  text: await (await item.getType('text/plain')).text(),
  html: await (await item.getType('text/html')).text(),
}), (error) => done({error: String(error)}));
'''


class Exports(PageSession.PageTest):
    def Download(self, button, name):
        self.Element(button).click()
        path = self.downloads / name
        self.WaitFor(lambda: path.is_file() and path.stat().st_size > 0)
        content = path.read_bytes()
        path.unlink()
        return content

    def test_png_and_svg_are_the_reports_for_the_canvas(self):
        for contrast in ('normal', 'high'):
            with self.subTest(contrast=contrast):
                if contrast == 'high':
                    redraws = self.Redraws()
                    self.Element('contrast').click()
                    self.WaitForRedraws(redraws + 1)
                width, height, scale = self.CanvasSize()
                size = (f'--size={width}x{height}', f'--scale={scale}', f'--contrast={contrast}')
                expected = PageSession.PngPixels(self.ReportPng(PageSession.SAMPLE, width, height, scale, size[2]))
                self.assertEqual(PageSession.PngPixels(self.Download('png', 'lumivor.png')), expected)
                svg = self.scratch / 'report.svg'
                self.Report(PageSession.SAMPLE, *size, f'--svg={svg}')
                self.assertEqual(self.Download('svg', 'lumivor.svg'), svg.read_bytes())

    def test_copy_puts_the_reports_tsv_on_the_clipboard(self):
        self.driver.execute_cdp_cmd('Browser.grantPermissions',
                                    {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.Element('copy').click()
        self.WaitFor(lambda: self.Element('copy').text == 'Скопировано')
        pasted = self.driver.execute_async_script(CLIPBOARD)
        self.assertEqual(pasted.get('text'), self.Report(PageSession.SAMPLE, '--tsv', '--lang=ru').stdout.decode())
        self.assertIn('<th>Станок 1: начало</th>', pasted['html'])
        self.assertIn('<td>2</td><td>0</td><td>3</td>', pasted['html'])


if __name__ == '__main__':
    PageSession.Main()
