// The core compiled to WebAssembly (src/web/PageCore.cpp), as the page calls it. Languages
// are the page's codes, 'ru' and 'en'. Texts go in through buffers that the core hands out in
// its memory, never through ccall's copy on its stack, which a text of a few megabytes overflows.
class PageCore {
  constructor(module) {
    this.module = module;
  }

  static languageNumber(language) {
    return language === 'en' ? 1 : 0;
  }

  call(name, ...values) {
    return this.module.ccall(name, 'number', values.map(() => 'number'), values);
  }

  text(name, ...values) {
    return this.module.UTF8ToString(this.call(name, ...values));
  }

  // Copies the bytes into the buffer that the core's function `name` hands out for them. The
  // call may grow the core's memory, which ends every view of it taken before: hence the
  // view of HEAPU8 only after it.
  put(name, bytes) {
    const address = this.call(name, bytes.length);
    this.module.HEAPU8.set(bytes, address);
  }

  // Reads the bytes as the desktop reads a data file: '' when they read cleanly and become the
  // chart's data, else the message, and the chart keeps the data it had.
  read(bytes) {
    this.put('PageDataBuffer', bytes);
    return this.text('PageReadData');
  }

  // The picture for a client area of width × height device pixels at the scale, as ImageData
  // over the core's memory: put it at once, before the core's next call.
  chart(width, height, scale, highContrast) {
    const address = this.call('PageDrawChart', width, height, scale, highContrast ? 1 : 0);
    const pixels = new Uint8ClampedArray(this.module.HEAPU8.buffer, address, width * height * 4);
    return new ImageData(pixels, width, height);
  }

  svg(width, height, scale, highContrast) {
    return this.text('PageChartSvg', width, height, scale, highContrast ? 1 : 0);
  }

  tsv(language) {
    return this.text('PageScheduleTsv', PageCore.languageNumber(language));
  }

  summary() {
    return JSON.parse(this.text('PageScheduleSummary'));
  }

  // Tries every order of the parts the first time it is asked for the data: up to 362,880.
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
}
