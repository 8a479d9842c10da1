"""The page in Debian's headless Chromium through WebDriver, with lumivor-report beside it.

Set by the CTest test: LUMIVOR_PAGE (build-web/lumivor.html), LUMIVOR_REPORT (the native
lumivor-report), LUMIVOR_SOURCE (the source tree); CHROMIUM and CHROMEDRIVER where they are
not on PATH. A page that is not built skips the test (status 77).
"""

import base64
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ.get('LUMIVOR_PAGE', 'build-web/lumivor.html')).resolve()
REPORT = os.environ.get('LUMIVOR_REPORT', 'build/bin/lumivor-report')
SOURCE = pathlib.Path(os.environ.get('LUMIVOR_SOURCE', '.')).resolve()
SAMPLE = SOURCE / 'data' / 'lumivor.txt'
SKIPPED = 77

# Decodes a PNG given as base64 with the browser's own decoder, colours as stored, and holds
# it against the chart's canvas pixel for pixel: '' when equal, else what differs.
CANVAS_EQUALS_PNG = '''
const [base64, done] = arguments;
const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'}), {colorSpaceConversion: 'none', premultiplyAlpha: 'none'})
  .then((bitmap) => {
    const canvas = document.getElementById('chart');
    const [width, height] = [canvas.width, canvas.height];
    if (bitmap.width !== width || bitmap.height !== height)
      return done(`the PNG is ${bitmap.width}x${bitmap.height}, the canvas ${width}x${height}`);
    const scratch = new OffscreenCanvas(width, height).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const expected = scratch.getImageData(0, 0, width, height).data;
    const actual = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    for (let i = 0; i < expected.length; ++i) {
      if (expected[i] !== actual[i]) {
        const pixel = i >> 2;
        return done(`pixel ${pixel % width},${Math.floor(pixel / width)} differs of ${width}x${height}`);
      }
    }
    done('');
  }, (error) => done(String(error)));
'''


def Executable(variable, name):
    found = os.environ.get(variable) or shutil.which(name)
    if not found:
        raise unittest.SkipTest(f'{name} not found')
    return found


def StartBrowser(downloads, scale=None):
    options = webdriver.ChromeOptions()
    options.binary_location = Executable('CHROMIUM', 'chromium')
    for argument in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
                     f'--user-data-dir={tempfile.mkdtemp(prefix="lumivor-chromium-")}', '--lang=ru'):
        options.add_argument(argument)
    if scale:
        options.add_argument(f'--force-device-scale-factor={scale}')
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')  # Chromium refuses to run as root inside its sandbox
    options.add_experimental_option('prefs', {'download.default_directory': str(downloads),
                                              'download.prompt_for_download': False,
                                              'intl.accept_languages': 'ru'})
    options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
    service = Service(Executable('CHROMEDRIVER', 'chromedriver'))
    return webdriver.Chrome(service=service, options=options)


class LongText:
    """A text of `length` characters that ends in `tail`, blank comment lines before it: lines
    of 1024 characters, which the browser lays out in a textarea much faster than short or
    printed ones. SetLongData has the browser put it together rather than receive it through
    WebDriver."""

    LINE = ';' + ' ' * 1022 + '\n'

    def __init__(self, length, tail):
        self.count, rest = divmod(length - len(tail), len(self.LINE))
        self.head = ';' + ' ' * (rest - 2) + '\n' if rest > 1 else '\n' * rest
        self.tail = tail

    def __str__(self):
        return self.head + self.LINE * self.count + self.tail


class PageTest(unittest.TestCase):
    """Opens the page from disk in a browser of its own for each test class."""

    scale = None  # the device scale factor, when not the browser's own
    style = None  # the chart's design, readable or seed, when not the page's first

    @classmethod
    def setUpClass(cls):
        cls.scratch = pathlib.Path(tempfile.mkdtemp(prefix='lumivor-web-'))
        cls.downloads = cls.scratch / 'downloads'
        cls.downloads.mkdir()
        cls.driver = StartBrowser(cls.downloads, cls.scale)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        self.driver.get(PAGE.as_uri())
        self.WaitForRedraws(1)
        # The explanation comes after the chart and may change the layout.
        self.WaitFor(lambda: self.Element('explanation').get_attribute('data-json') != '')
        if self.style and self.ShownStyle() != self.style:
            redraws = self.Redraws()
            self.Element('style').click()
            self.WaitFor(lambda: self.Redraws() > redraws and self.ShownStyle() == self.style)

    def tearDown(self):
        # The data typed in one test would come back as the next one's first.
        self.driver.execute_script('try { localStorage.clear(); } catch (error) {}')

    def Element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def Redraws(self):
        return int(self.Element('chart').get_attribute('data-redraws'))

    def ShownStyle(self):
        return self.Element('chart').get_attribute('data-style')

    def Language(self):
        return self.driver.execute_script('return document.documentElement.lang')

    def ShownChartOptions(self):
        """The report's options for the chart the canvas shows: its design, and the page's
        language, that of the readable chart's words."""
        return [f'--style={self.ShownStyle()}', f'--lang={self.Language()}']

    def WaitFor(self, condition, timeout=20):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda driver: condition())

    def WaitForRedraws(self, count):
        self.WaitFor(lambda: self.Redraws() >= count)

    def SetData(self, text):
        """Puts text in the data box as typing does: the page reads it on input."""
        self.driver.execute_script('''
            const box = document.getElementById('data');
            box.value = arguments[0];
            box.dispatchEvent(new Event('input'));''', text)

    def SetLongData(self, text):
        """SetData for a LongText, which the browser puts together itself."""
        self.driver.execute_script('''
            const [head, line, count, tail] = arguments;
            const box = document.getElementById('data');
            box.value = head + line.repeat(count) + tail;
            box.dispatchEvent(new Event('input'));''', text.head, text.LINE, text.count, text.tail)

    def DropFile(self, path):
        """Drops the file on the page as a file manager does."""
        picker = self.driver.execute_script('''
            const input = document.createElement('input');
            input.type = 'file';
            input.id = 'test-drop-source';
            document.body.append(input);
            return input;''')
        picker.send_keys(str(path))
        self.driver.execute_script('''
            const input = document.getElementById('test-drop-source');
            const transfer = new DataTransfer();
            transfer.items.add(input.files[0]);
            input.remove();
            for (const type of ['dragenter', 'dragover', 'drop'])
              document.getElementById('chart').dispatchEvent(
                  new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: transfer}));''')

    def CanvasSize(self):
        return self.driver.execute_script('''
            const canvas = document.getElementById('chart');
            return [canvas.width, canvas.height, Math.min(8, Math.max(1, Math.floor(devicePixelRatio)))];''')

    def Report(self, data, *options, check=True):
        result = subprocess.run([REPORT, *options, str(data)], capture_output=True)
        if check and result.returncode != 0:
            self.fail(f'lumivor-report {" ".join(options)} {data}: {result.stderr.decode()}')
        return result

    def ReportPng(self, data, width, height, scale, *options):
        png = self.scratch / 'report.png'
        self.Report(data, f'--size={width}x{height}', f'--scale={scale}', f'--png={png}', *options)
        return png.read_bytes()

    def AssertCanvasEqualsReport(self, data, *options):
        width, height, scale = self.CanvasSize()
        png = self.ReportPng(data, width, height, scale, *self.ShownChartOptions(), *options)
        difference = self.driver.execute_async_script(CANVAS_EQUALS_PNG, base64.b64encode(png).decode())
        self.assertEqual(difference, '', f'{data} at {width}x{height}, scale {scale}, {self.ShownChartOptions()}')

    def WriteData(self, name, content):
        path = self.scratch / name
        path.write_bytes(content)
        return path


def InBothStyles(test_class):
    """Runs the tests of the class in both designs of the chart: the class itself in the
    readable one, and a class named as it with "Seed" after, which the decorator adds to the
    class's module, in the seed's."""
    test_class.style = 'readable'
    seed = type(test_class.__name__ + 'Seed', (test_class,), {'style': 'seed', '__module__': test_class.__module__})
    setattr(sys.modules[test_class.__module__], seed.__name__, seed)
    return test_class


def Main():
    if not PAGE.is_file():
        print(f'{PAGE} is not built (scripts/build-web builds it)', file=sys.stderr)
        sys.exit(SKIPPED)
    program = unittest.main(exit=False)
    result = program.result
    if result.testsRun == len(result.skipped):
        sys.exit(SKIPPED)
    sys.exit(0 if result.wasSuccessful() else 1)


def PngPixels(png):
    """The pixels of an 8-bit RGB or RGBA PNG, not interlaced, as (width, height, RGB bytes,
    whether every pixel is opaque)."""
    import struct
    import zlib
    assert png[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    position, data = 8, b''
    while position < len(png):
        length, kind = struct.unpack('>I4s', png[position:position + 8])
        body = png[position + 8:position + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, f'depth {depth}, colour type {colour}'
        elif kind == b'IDAT':
            data += body
        position += 12 + length
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(data)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(row))
        previous = row
    pixels = b''.join(rows)
    if channels == 3:
        return width, height, pixels, True
    rgb = bytearray(len(pixels) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = pixels[0::4], pixels[1::4], pixels[2::4]
    return width, height, bytes(rgb), all(alpha == 255 for alpha in pixels[3::4])
