// The chart on the canvas, in the readable design or the seed's. Its backing store is in
// device pixels; on a dense screen, k the device pixel ratio rounded down (1–8), the seed's
// chart is drawn at the device size over k and shown with every pixel as a k × k block, the
// odd edge in the background's colour, as the desktop shows it: crisp and exact. The readable
// one is drawn at the device's pixels up to k = 4; beyond, at the largest scale up to 4 that
// divides k, in blocks. A job table's chart is the readable one in either case. The canvas's
// data-redraws counts the pictures put, its data-style names the design of the last:
// readable or seed. A chart drawn `like` another takes its design, contrast and language,
// and `drawing` names the core's function that draws it.
class ChartView {
  constructor(canvas, core, like = null, drawing = 'PageDrawChart') {
    this.canvas = canvas;
    this.core = core;
    this.like = like;
    this.drawing = drawing;
    this.highContrast = false;
    this.readable = true;
    this.table = false;    // whether the chart is a job table's
    this.language = 'ru';  // of the readable design's words
    this.width = 0;
    this.height = 0;
  }

  static scale() {
    return Math.min(8, Math.max(1, Math.floor(window.devicePixelRatio || 1)));
  }

  // What PageCore draws: the chart as the canvas shows it now.
  view() {
    const shown = this.like || this;
    return {
      width: this.width,
      height: this.height,
      scale: ChartView.scale(),
      highContrast: shown.highContrast,
      readable: shown.readable || shown.table,
      language: shown.language,
    };
  }

  // Draws again whenever the canvas's area changes size, in device pixels where the browser
  // tells them; `onFirstChart` runs once the first chart is on the canvas.
  follow(onFirstChart) {
    const resize = (width, height) => {
      if (width === this.width && height === this.height) return;
      this.width = width;
      this.height = height;
      this.draw();
    };
    const observer = new ResizeObserver(([entry]) => {
      const exact = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      const ratio = window.devicePixelRatio || 1;
      resize(
          exact ? exact.inlineSize : Math.round(entry.contentRect.width * ratio),
          exact ? exact.blockSize : Math.round(entry.contentRect.height * ratio));
    });
    try {
      observer.observe(this.canvas, {box: 'device-pixel-content-box'});
    } catch (error) {
      observer.observe(this.canvas);
    }
    // The first chart at once, from the layout's size, rather than a frame later; the
    // observer corrects it where the device pixels differ.
    const area = this.canvas.getBoundingClientRect();
    resize(Math.round(area.width * window.devicePixelRatio), Math.round(area.height * window.devicePixelRatio));
    onFirstChart();
  }

  // Draws the chart of the tables' schedule at the canvas's present size.
  draw() {
    if (this.width === 0 || this.height === 0) return;
    // Setting a canvas's size, even the one it has, makes its backing store anew.
    if (this.canvas.width !== this.width) this.canvas.width = this.width;
    if (this.canvas.height !== this.height) this.canvas.height = this.height;
    const view = this.view();
    const picture = this.core.chart(view, this.drawing);
    this.canvas.getContext('2d').putImageData(picture, 0, 0);
    this.canvas.dataset.style = view.readable ? 'readable' : 'seed';
    this.canvas.dataset.redraws = Number(this.canvas.dataset.redraws) + 1;
  }

  // The text a screen reader reads for the picture.
  describe(language) {
    this.canvas.setAttribute('aria-label', this.core.chartDescription(language));
  }
}
