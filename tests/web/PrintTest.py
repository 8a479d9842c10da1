"""The page printed by Chromium to PDF on A4 and Letter, read back with poppler: the data as a
table of the report's times, the readable chart across the first page whatever design the
screen shows, the explanation with the makespan, each table on one page, and no control;
data typed just before printing are printed with their explanation."""

import base64
import json
import re
import subprocess

import PageSession

PAPERS = {'A4': (8.27, 11.69), 'Letter': (8.5, 11.0)}  # width and height in inches, portrait
TYPED = '3 5 2 7 4\n6 2 4 3 1\n'
# The readable chart's fills of the first five parts, Okabe and Ito's orange, sky blue,
# bluish green, yellow and blue; the sample and TYPED have five parts.
PART_COLOURS = [(0xE6, 0x9F, 0x00), (0x56, 0xB4, 0xE9), (0x00, 0x9E, 0x73), (0xF0, 0xE4, 0x42), (0x00, 0x72, 0xB2)]
TOLERANCE = 8  # per channel, for the rasteriser's rounding
RESOLUTION = 50  # dots per inch of the first page's raster


def Words(text):
    """The words and numbers of a text, one space between two, whatever lines and dashes break
    them."""
    return ' ' + ' '.join(re.findall(r'\w+', text)) + ' '


@PageSession.InBothStyles
class Printing(PageSession.PageTest):
    longMessage = False  # a failure says what is missing, not the whole text of the PDF

    def setUp(self):
        super().setUp()
        self.pdftotext = PageSession.Executable('PDFTOTEXT', 'pdftotext')
        self.pdftoppm = PageSession.Executable('PDFTOPPM', 'pdftoppm')

    def Print(self, paper):
        width, height = PAPERS[paper]
        printed = self.driver.execute_cdp_cmd('Page.printToPDF', {'paperWidth': width, 'paperHeight': height})
        path = self.scratch / f'{paper}.pdf'
        path.write_bytes(base64.b64decode(printed['data']))
        return path

    def Pages(self, pdf):
        """The text of each page in the order it was printed, a table's row by row and cell by
        cell."""
        text = subprocess.run([self.pdftotext, '-raw', str(pdf), '-'], capture_output=True, check=True).stdout
        return text.decode().split('\f')[:-1]

    def FirstPagePixels(self, pdf):
        """Page 1 at RESOLUTION: its width and its pixels' colours, row by row, as (R, G, B)."""
        ppm = subprocess.run([self.pdftoppm, '-f', '1', '-l', '1', '-r', str(RESOLUTION), str(pdf)],
                             capture_output=True, check=True).stdout
        magic, size, depth, pixels = ppm.split(b'\n', 3)
        self.assertEqual((magic, depth), (b'P6', b'255'))
        return int(size.split()[0]), list(zip(pixels[0::3], pixels[1::3], pixels[2::3]))

    def ReportDataRows(self, data):
        """The rows of the data's table as the page should print them: the parts' labels, and
        each machine's times, as the report's explanation gives them in its table of parts."""
        lines = self.Report(data, '--explain', '--lang=ru').stdout.decode().splitlines()
        header = next(index for index, line in enumerate(lines) if line.split()[:3] == ['деталь', 'станок', '1'])
        parts = [line.split() for line in lines[header + 1:lines.index('', header)]]
        return [' '.join(['деталь', *[part[0] for part in parts]]),
                ' '.join(['станок 1', *[part[1] for part in parts]]),
                ' '.join(['станок 2', *[part[2] for part in parts]])]

    def ControlTexts(self):
        """The texts of the page's buttons and fields."""
        return self.driver.execute_script('''
            const controls = document.querySelectorAll('button, .button, #order-label, #order-hint, #drop-hint');
            return Array.from(controls, (control) => control.textContent);''')

    def TableEnds(self):
        """The first and the last row of each table's body, its cells' texts: a table split
        between pages repeats its header, never its rows."""
        return self.driver.execute_script('''
            const cells = (row) => Array.from(row.cells, (cell) => cell.textContent).join(' ');
            return Array.from(document.querySelectorAll('tbody'),
                              (body) => [cells(body.rows[0]), cells(body.rows[body.rows.length - 1])]);''')

    def AssertPrinted(self, data, paper):
        """The PDF of the page on the paper holds the data's table, their makespan, the readable
        chart on page 1 across the text's width, every table on one page, and no control; its
        text, page by page."""
        pdf = self.Print(paper)
        pages = self.Pages(pdf)
        text = '\n'.join(pages)
        for row in self.ReportDataRows(data):
            self.assertIn(Words(row), Words(text), f'the data\'s row "{row}" is not printed')
        makespan = json.loads(self.Report(data, '--json').stdout)['makespan']
        said = f'Общее время обработки: {makespan}'
        self.assertIn(said, pages[0], f'the chart on page 1 does not say "{said}"')
        self.assertEqual(text.count(said), 2, f'"{said}" is printed {text.count(said)} times, not by the chart and '
                         'the explanation')
        for control in self.ControlTexts():
            self.assertNotIn(control, text, f'the control "{control}" is printed')
        page_words = [Words(page) for page in pages]
        for first, last in self.TableEnds():
            self.assertTrue(any(Words(first) in words and Words(last) in words for words in page_words),
                            f'a table split: {first} … {last}')
        self.AssertFirstPageHoldsTheChart(pdf)
        return text

    def AssertFirstPageHoldsTheChart(self, pdf):
        """Page 1 shows every part's fill, the bars together across most of the paper's width:
        the text's, between the margins."""
        width, colours = self.FirstPagePixels(pdf)
        columns = []
        for part in PART_COLOURS:
            found = [index % width for index, colour in enumerate(colours)
                     if all(abs(channel - wanted) <= TOLERANCE for channel, wanted in zip(colour, part))]
            self.assertTrue(found, f'no bar in #{bytes(part).hex()} on page 1')
            columns += found
        span = max(columns) - min(columns)
        self.assertGreater(span, 0.75 * width, f'the bars span {span} of the page\'s {width} pixels')

    def test_sample_prints_on_each_paper(self):
        for paper in PAPERS:
            with self.subTest(paper=paper):
                text = self.AssertPrinted(PageSession.SAMPLE, paper)
                comment = PageSession.SAMPLE.read_text().splitlines()[0]
                self.assertNotIn(comment, text, 'the data box is printed')

    def test_data_typed_just_before_printing_are_printed_with_their_explanation(self):
        # Typing never pauses long enough for the explanation to come by itself.
        self.driver.execute_script('ExplanationView.pause = 3600 * 1000;')
        redraws = self.Redraws()
        self.SetData(TYPED)
        self.WaitForRedraws(redraws + 1)
        self.assertEqual(self.Element('explanation').get_attribute('aria-busy'), 'true')
        self.AssertPrinted(self.WriteData('typed.txt', TYPED.encode()), 'A4')


if __name__ == '__main__':
    PageSession.Main()
