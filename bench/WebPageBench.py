"""The page's start, redraw and largest paste in headless Chromium; bench/web-page runs it."""

import os
import pathlib
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

RUNS = int(os.environ.get('RUNS', '21'))
KEYSTROKES = 51
PASTES = 5

# The least a page does to show a picture of its own: fill 858 x 457 pixels and put them.
FLOOR = '''<!DOCTYPE html><html><head><meta charset="utf-8"><title>floor</title></head><body>
<canvas id="chart" width="858" height="457" data-redraws="0"></canvas><script>
const canvas = document.getElementById('chart');
const picture = new ImageData(858, 457);
new Uint32Array(picture.data.buffer).fill(0xFF808080);
canvas.getContext('2d').putImageData(picture, 0, 0);
canvas.dataset.redraws = 1;
</script></body></html>
'''

# Notes the time of the first picture on the canvas, from the navigation's start.
FIRST_CHART = '''
new MutationObserver((changes, observer) => {
  const canvas = document.getElementById('chart');
  if (canvas && canvas.dataset.redraws !== '0') {
    window.firstChart = performance.now();
    observer.disconnect();
  }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-redraws']});
'''

# Gives the chart's area the size, waits for the redraw there, then times keystrokes: each
# changes the last time of the data and is read and drawn before the input event returns.
KEYSTROKE = '''
const [width, height, count, done] = arguments;
const area = document.getElementById('chart-area');
const canvas = document.getElementById('chart');
const box = document.getElementById('data');
Object.assign(area.style, {flex: 'none', width: width + 'px', height: height + 'px'});
const start = Number(canvas.dataset.redraws);
const ready = () => {
  if (canvas.width !== width || Number(canvas.dataset.redraws) === start) return requestAnimationFrame(ready);
  const base = box.value.trimEnd();
  const times = [];
  for (let i = 0; i < count; ++i) {
    box.value = base + (i % 9 + 1) + '\\n';
    const before = performance.now();
    box.dispatchEvent(new Event('input'));
    times.push(performance.now() - before);
  }
  done(times);
};
ready();
'''


# Puts 64 MiB in the data box, the most the page reads: blank comment lines of 1024
# characters, then the sample's times. Times the input event read, scheduled and drawn; then
# the time until the browser's next frame, most of which is its layout of the box; and
# whether the chart was drawn anew.
PASTE = '''
const [size, done] = arguments;
const box = document.getElementById('data');
const line = ';' + ' '.repeat(1022) + '\\n';
const sample = box.value;
box.value = '\\n'.repeat((size - sample.length) % line.length) +
    line.repeat(Math.floor((size - sample.length) / line.length)) + sample;
const canvas = document.getElementById('chart');
const redraws = canvas.dataset.redraws;
const before = performance.now();
box.dispatchEvent(new Event('input'));
const read = performance.now();
const drawn = canvas.dataset.redraws !== redraws;
requestAnimationFrame(() => setTimeout(() => done([read - before, performance.now() - read, drawn]), 0));
'''


def Browser():
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get('CHROMIUM') or shutil.which('chromium')
    for argument in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
                     f'--user-data-dir={tempfile.mkdtemp(prefix="lumivor-bench-")}', '--window-size=1400,900'):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    driver = webdriver.Chrome(service=Service(os.environ.get('CHROMEDRIVER') or shutil.which('chromedriver')),
                              options=options)
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': FIRST_CHART})
    return driver


def FirstChart(driver, uri):
    driver.get(uri)
    return WebDriverWait(driver, 30, poll_frequency=0.02).until(
        lambda driver: driver.execute_script('return window.firstChart'))


def Ratio(name, value, floor, operator, target):
    print(f'ratio {name} {value / floor:.3f} {operator} {target}')


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    scratch = pathlib.Path(tempfile.mkdtemp(prefix='lumivor-bench-'))
    floor = scratch / 'floor.html'
    floor.write_text(FLOOR)
    driver = Browser()
    try:
        FirstChart(driver, page.as_uri())  # the first opening reads the files from disk
        program_ms, floor_ms = [], []
        for _ in range(RUNS):
            program_ms.append(FirstChart(driver, page.as_uri()))
            floor_ms.append(FirstChart(driver, floor.as_uri()))
        program, base = statistics.median(program_ms), statistics.median(floor_ms)
        print(f'navigation to first chart, median of {RUNS}: page {program:.1f} ms, floor page {base:.1f} ms')
        Ratio('web-start-time', program, base, '<=', 1.5)
        for width, height, target in ((858, 457, 16), (3840, 2160, 50)):
            FirstChart(driver, page.as_uri())
            times = driver.execute_async_script(KEYSTROKE, width, height, KEYSTROKES)
            keystroke = statistics.median(times)
            print(f'redraw after a keystroke at {width}x{height}, median of {KEYSTROKES}: {keystroke:.2f} ms')
            print(f'ratio web-keystroke-{width}x{height}-ms {keystroke:.2f} <= {target}')
        pastes = []
        driver.set_script_timeout(300)
        for _ in range(PASTES):
            FirstChart(driver, page.as_uri())
            pastes.append(driver.execute_async_script(PASTE, 64 * 1024 * 1024))
            if not pastes[-1][2]:
                sys.exit('the paste of 64 MiB was not drawn')
        paste, layout = statistics.median(p[0] for p in pastes), statistics.median(p[1] for p in pastes)
        print(f'a paste of 64 MiB read and drawn, median of {PASTES}: {paste:.0f} ms; '
              f'then {layout:.0f} ms until the next frame')
        print(f'ratio web-paste-64mib-ms {paste:.0f} <= 3000')
        print(f'page size: {page.stat().st_size} bytes')
        print(f'ratio web-page-kb {page.stat().st_size / 1000:.1f} <= 500')
    finally:
        driver.quit()
        shutil.rmtree(scratch, ignore_errors=True)


main()
