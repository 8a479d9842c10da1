// The search and branch and bound of a large table, run in a worker, so that the page answers
// while they run: another instance of the core reads the same bytes as the chart's and solves
// them with every stage, telling its progress, and the page's core takes the stages it found.
// The worker comes from a Blob of the core's script, which the page holds in the element
// core-script, and of SearchWorkerMain; it fetches nothing and takes the module's bytes in its
// first message. Meanwhile a progress bar and a stop button show; stopping ends the worker at
// once, and the chart keeps the solution it showed: the solve stopped at the search's first
// report, as the explanation says.
// Data that read cleanly again end a running search and start their own.

// The worker's own script: the core solves what the first message gives, {binary, bytes, rows,
// method}, and posts {progress: {stage, best, done, of}} at most every 50 ms, the best
// makespan as text, then {stages}.
function SearchWorkerMain() {
  self.onmessage = async ({data}) => {
    let told = 0;
    const core = await LumivorCore({
      wasmBinary: data.binary,
      searchProgress: (stage, best, done, of) => {
        if (performance.now() - told < 50) return;
        told = performance.now();
        self.postMessage({progress: {stage, best, done, of}});
      },
    });
    const address = core.ccall('PageDataBuffer', 'number', ['number'], [data.bytes.length]);
    core.HEAPU8.set(data.bytes, address);
    core.ccall('PageReadTable', 'number', ['number', 'number', 'number'], [data.rows, data.method, 1]);
    self.postMessage({stages: core.UTF8ToString(core.ccall('PageStagesText', 'number', [], []))});
  };
}

class SearchView {
  // onFound draws the page anew once the page's core has taken the stages.
  constructor(core, onFound) {
    this.core = core;
    this.onFound = onFound;
    this.panel = document.getElementById('search');
    this.bar = document.getElementById('search-progress');
    this.status = document.getElementById('search-status');
    this.texts = {};
    this.worker = null;
    this.url = null;
    document.getElementById('stop-search').addEventListener('click', () => this.stop());
  }

  setLanguage(texts) {
    this.texts = texts;
    this.status.textContent = '';
  }

  // After a clean reading of `bytes`: a search of them where the chart's table has one to run.
  follow(bytes, reading) {
    this.stop();
    if (reading.format !== 'table' || !this.core.table().stopped) return;
    this.url = this.url ||
        URL.createObjectURL(new Blob(
            [document.getElementById('core-script').textContent, `\n(${SearchWorkerMain.toString()})();\n`],
            {type: 'text/javascript'}));
    const worker = new Worker(this.url);
    this.worker = worker;
    worker.onerror = () => {
      if (this.worker === worker) this.stop();  // the chart keeps what it shows, as when stopped
    };
    worker.onmessage = ({data}) => {
      if (this.worker !== worker) return;  // a message it posted before it was ended
      if (data.progress) this.showProgress(data.progress);
      if (data.stages !== undefined) this.finish(data.stages);
    };
    this.bar.removeAttribute('value');
    this.status.textContent = '';
    this.panel.hidden = false;
    CoreModuleBytes().then((binary) => {
      if (this.worker !== worker) return;
      const [rows, method] = PageCore.tableArguments(reading);
      worker.postMessage({binary, bytes, rows, method});
    });
  }

  showProgress({stage, best, done, of}) {
    this.bar.max = of;
    this.bar.value = done;
    const name = this.texts[stage === 0 ? 'ig' : 'bnb'] || '';
    this.status.textContent = (this.texts.searchProgress || '').replace('{1}', name).replace('{2}', best);
  }

  finish(stages) {
    this.stop();
    try {
      if (this.core.takeStages(stages)) this.onFound();
    } catch (error) {
      if (!(error instanceof CoreFault)) throw error;
    }
  }

  // Ends the running search, if any: the chart keeps what it shows.
  stop() {
    if (this.worker !== null) this.worker.terminate();
    this.worker = null;
    this.panel.hidden = true;
  }
}
