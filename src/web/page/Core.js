// The core compiled to WebAssembly (src/web/PageCore.cpp), as the page calls it. Languages
// are the page's codes, 'ru' and 'en'. Texts go in through buffers that the core hands out in
// its memory, never through ccall's copy on its stack, which a text of a few megabytes overflows.
// After a fault of the core it starts anew.

// What a call of the core that met a fault throws.
class CoreFault extends Error {}

// The bytes of the core's module, which the page holds compressed with gzip as base64 in
// LumivorCoreModule: a promise, unpacked by the browser once, at the first call.
const CoreModuleBytes = (() => {
  let binary = null;
  const unpack = () => {
    const packed = Uint8Array.from(atob(LumivorCoreModule), (c) => c.charCodeAt(0));
    return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  };
  return () => (binary = binary || unpack());
})();

// A new instance of the core, from its module.
async function StartCore() {
  return LumivorCore({wasmBinary: await CoreModuleBytes()});
}

class PageCore {
  constructor(module) {
    this.module = module;                  // null while the core starts anew
    this.lastGood = PageCore.nothingRead;  // the bytes of the chart's data and their reading, for a new core to read
    this.onStartedAgain = () => {};        // draws the page anew from the new core
    this.recovering = false;
  }

  static languageNumber(language) {
    return language === 'en' ? 1 : 0;
  }

  static nothingRead = {bytes: new Uint8Array(), reading: {format: 'seed', rows: null, method: 'best'}};
  // As the core numbers them: a table's rows (null where the table decides) and its methods.
  static rows = [null, 'jobs', 'machines'];
  static methods = ['johnson', 'johnson3', 'palmer', 'cds', 'neh', 'best', 'ig', 'bnb'];
  // As the core numbers an exercise's optimal orders and its jobs' names.
  static optima = ['any', '1', 'many'];
  static names = ['numbers', 'letters', 'roman'];

  // A fault (an exception or abort out of the WebAssembly) leaves the core's memory in no
  // known state: the core starts anew, and the call throws a CoreFault.
  call(name, ...values) {
    if (this.module === null) throw new CoreFault('the core is starting anew');
    try {
      return this.module.ccall(name, 'number', values.map(() => 'number'), values);
    } catch (error) {
      this.startAgain(!this.recovering);
      throw new CoreFault(String(error), {cause: error});
    }
  }

  // A new instance of the core reads the chart's data again, and the page is drawn anew from
  // it. Should that fault too, the instance after it is left without data and the page waits
  // for the next edit, since trying the same again would only fault again.
  async startAgain(recover) {
    this.module = null;
    this.module = await StartCore();
    if (!recover) {
      this.lastGood = PageCore.nothingRead;
      return;
    }
    this.recovering = true;
    try {
      this.read(this.lastGood.bytes, this.lastGood.reading);
      this.onStartedAgain();
    } catch (error) {
      if (!(error instanceof CoreFault)) throw error;
    } finally {
      this.recovering = false;
    }
  }

  text(name, ...values) {
    const address = this.call(name, ...values);  // first: while the core starts anew, this.module is null
    return this.module.UTF8ToString(address);
  }

  // Copies the bytes into the buffer that the core's function `name` hands out for them. The
  // call may grow the core's memory, which ends every view of it taken before: hence the
  // view of HEAPU8 only after it.
  put(name, bytes) {
    const address = this.call(name, bytes.length);
    this.module.HEAPU8.set(bytes, address);
  }

  // Reads the bytes as `reading` says, {format, rows, method} as ReadingSwitches gives it: as
  // the desktop reads a data file, or as a job table. Null when they read cleanly and become
  // the chart's data; else the chart keeps the data it had, and the failure is {message}, the
  // program's own for a data file, or {table: true}, which tableError words. A table's solve
  // stops at the search's first report; the worker (SearchView) runs it all where table() says so.
  read(bytes, reading) {
    this.put('PageDataBuffer', bytes);
    let failure = null;
    if (reading.format === 'table') {
      const read = this.call('PageReadTable', ...PageCore.tableArguments(reading), 0);
      if (read === 0) failure = {table: true};
    } else {
      const message = this.text('PageReadData');
      if (message !== '') failure = {message};
    }
    if (failure === null) this.lastGood = {bytes, reading};
    return failure;
  }

  // The arguments of PageReadTable for the reading, before its search's.
  static tableArguments(reading) {
    return [PageCore.rows.indexOf(reading.rows), PageCore.methods.indexOf(reading.method)];
  }

  // The chart's table solved with the stages that the worker ran on the same bytes and
  // reading, as its PageStagesText gave them: whether they were its table's.
  takeStages(text) {
    this.put('PageStagesBuffer', new TextEncoder().encode(text));
    return this.call('PageTakeStages') === 1;
  }

  isTableFileName(name) {
    this.put('PageFileNameBuffer', new TextEncoder().encode(name));
    return this.call('PageIsTableFileName') === 1;
  }

  // {rows, method, methods, stopped}: the rows found in the bytes read last as a table, the
  // method of the chart's table and those that apply to it, and whether its solve was
  // stopped in the search.
  table() {
    return JSON.parse(this.text('PageTableJson'));
  }

  // Why the bytes read last as a table do not read, with the line and the cell.
  tableError(language) {
    return this.text('PageTableError', PageCore.languageNumber(language));
  }

  // What the bytes read last read as: their size and first jobs; '' when they failed.
  previewHtml(language) {
    return this.text('PagePreviewHtml', PageCore.languageNumber(language));
  }

  // The arguments of PageDrawChart and PageChartSvg for a view of the chart: {width, height,
  // scale, highContrast, readable, language}, its size in device pixels.
  static chartArguments(view) {
    return [
      view.width, view.height, view.scale, view.highContrast ? 1 : 0, view.readable ? 1 : 0,
      PageCore.languageNumber(view.language)
    ];
  }

  // The picture of the view as ImageData over the core's memory: put it at once, before the
  // core's next call. The program's chart, or with 'PageDrawAnswerChart' the chart of the
  // answer's order at the program's chart's scale.
  chart(view, drawing = 'PageDrawChart') {
    const address = this.call(drawing, ...PageCore.chartArguments(view));
    const pixels = new Uint8ClampedArray(this.module.HEAPU8.buffer, address, view.width * view.height * 4);
    return new ImageData(pixels, view.width, view.height);
  }

  svg(view) {
    return this.text('PageChartSvg', ...PageCore.chartArguments(view));
  }

  // The chart's data as an HTML table.
  dataHtml(language) {
    return this.text('PageDataHtml', PageCore.languageNumber(language));
  }

  tsv(language) {
    return this.text('PageScheduleTsv', PageCore.languageNumber(language));
  }

  scheduleHtml(language) {
    return this.text('PageScheduleHtml', PageCore.languageNumber(language));
  }

  // The page's texts by name, from the core's table of texts: those of the elements with
  // data-text and data-label, the messages, the caption of bad data and the translations
  // beside the program's Russian box texts.
  texts(language) {
    return JSON.parse(this.text('PageTextsJson', PageCore.languageNumber(language)));
  }

  chartDescription(language) {
    return this.text('PageChartDescription', PageCore.languageNumber(language));
  }

  // The hint and the notes of the bytes read last, as <li> elements.
  notesHtml(language) {
    return this.text('PageNotesHtml', PageCore.languageNumber(language));
  }

  // Tries every order of the data file's parts the first time it is asked for them: up to 362,880.
  explanationJson() {
    return this.text('PageExplanationJson');
  }

  explanationHtml(language) {
    return this.text('PageExplanationHtml', PageCore.languageNumber(language));
  }

  // The check of a typed order: {html, json} as PageOrderCheckHtml and PageOrderCheckJson give them.
  orderCheck(order, language) {
    this.put('PageOrderBuffer', new TextEncoder().encode(order));
    return {
      html: this.text('PageOrderCheckHtml', PageCore.languageNumber(language)),
      json: this.text('PageOrderCheckJson'),
    };
  }

  // The exercise lumivor-report --generate prints for the request, {jobs, machines, seed,
  // shortest, longest, optima, names}, the seed a BigInt, the others as the report's options
  // take them: {text, dataFile}, or {fault} when it cannot be made. The seed goes in as its
  // upper and lower 32 bits.
  exercise(request, language) {
    return JSON.parse(this.text(
        'PageExerciseJson', request.jobs, request.machines, Number(request.seed >> 32n) | 0,
        Number(request.seed & 0xffffffffn) | 0, request.shortest, request.longest,
        PageCore.optima.indexOf(request.optima), PageCore.names.indexOf(request.names),
        PageCore.languageNumber(language)));
  }

  // The verdict on an answer: its order and the claimed makespan and idle times, each field's
  // text apart, as {html, json}: PageJudgeAnswer's and PageAnswerJson's.
  answer(order, makespan, idle, language) {
    const encoder = new TextEncoder();
    this.put('PageOrderBuffer', encoder.encode(order));
    this.put('PageClaimedMakespanBuffer', encoder.encode(makespan));
    this.put('PageClaimedIdleBuffer', encoder.encode(idle));
    return {
      html: this.text('PageJudgeAnswer', PageCore.languageNumber(language)),
      json: this.text('PageAnswerJson'),
    };
  }

  // {chart, answer}: the captions under the program's chart and under the answer's order's,
  // with their makespans; answer null without an order.
  makespans(language) {
    return JSON.parse(this.text('PageMakespansJson', PageCore.languageNumber(language)));
  }
}
