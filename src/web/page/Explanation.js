// The explanation beside the chart and the check of a typed order. Trying every order takes
// a while with nine parts, so the explanation is computed once the chart is on the canvas and
// typing has paused, never between two keystrokes.
class ExplanationView {
  // `onShown` runs whenever the explanation is shown anew.
  constructor(core, onShown = () => {}) {
    this.core = core;
    this.onShown = onShown;
    this.element = document.getElementById('explanation');
    this.orderField = document.getElementById('order');
    this.orderResult = document.getElementById('order-result');
    this.orderHint = document.getElementById('order-hint');
    this.texts = {};  // the page's, from the core
    this.language = 'ru';
    this.table = false;  // whether the order is one of a table's jobs, by their names
    this.timer = 0;
    this.orderField.addEventListener('input', () => this.showOrderCheck());
  }

  static pause = 200;           // ms after the last change
  static longestOrder = 10000;  // characters; an order of nine parts takes a few dozen

  // The data changed: the explanation shown is of the old data until the new one is ready.
  explainLater(delay = ExplanationView.pause) {
    clearTimeout(this.timer);
    this.element.setAttribute('aria-busy', 'true');
    this.timer = setTimeout(() => this.explain(), delay);
  }

  // Printing cannot wait for typing to pause: an explanation still to come is computed now.
  explainPending() {
    if (this.element.getAttribute('aria-busy') !== 'true') return;
    clearTimeout(this.timer);
    this.explain();
  }

  explain() {
    this.element.dataset.json = this.core.explanationJson();
    this.show();
  }

  // A table's jobs are named: the field takes words, and the hint under it names them.
  setTable(table) {
    this.table = table;
    this.orderField.inputMode = table ? 'text' : 'numeric';
    this.orderHint.dataset.text = table ? 'jobOrderHint' : 'orderHint';
    this.orderHint.textContent = this.texts[this.orderHint.dataset.text];
  }

  setLanguage(language, texts) {
    this.language = language;
    this.texts = texts;
    if (this.element.dataset.json) this.show();
  }

  show() {
    this.element.innerHTML = this.core.explanationHtml(this.language);
    this.element.setAttribute('aria-busy', 'false');
    this.showOrderCheck();
    this.onShown();
  }

  // The check as the core writes it, or why the text is no order.
  showOrderCheck() {
    const order = this.orderField.value;
    let check = {html: '', json: 'null'};
    let refusal = '';
    if (order.length > ExplanationView.longestOrder) {
      refusal = this.texts.orderTooLong;
    } else if (order.trim() !== '') {
      check = this.core.orderCheck(order, this.language);
      if (check.html === '') refusal = this.texts[this.table ? 'jobOrderUnreadable' : 'orderUnreadable'];
    }
    if (refusal === '') {
      this.orderResult.innerHTML = check.html;
    } else {
      this.orderResult.textContent = refusal;
    }
    this.orderResult.dataset.json = check.json;
  }
}
