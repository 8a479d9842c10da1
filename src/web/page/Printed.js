// What the page prints in place of the data box and the canvas: the data as a table, and the
// readable chart as SVG at the window's designed size, which the paper scales to the text's
// width, whatever design the screen shows. Made as printing begins, of the data, contrast and
// language of that moment, so that no keystroke pays for it.
class PrintedView {
  constructor(core) {
    this.core = core;
    this.data = document.getElementById('printed-data');
    this.chart = document.getElementById('printed-chart');
  }

  static chartSize = {width: 858, height: 457, scale: 1};

  show(view) {
    this.data.innerHTML = this.core.dataHtml(view.language);
    this.chart.innerHTML = this.core.svg({...view, ...PrintedView.chartSize, readable: true});
  }
}
