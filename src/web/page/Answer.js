// The answer checked as a whole: the claimed figures' fields beside the order's, the core's
// verdict on the order and the figures, and the chart of the order under the program's, at
// the same scale (the same time a pixel), with the makespan under each. The order's chart
// shows only while the order field holds an order.
class AnswerView {
  // `onJudged` runs whenever an answer is judged.
  constructor(core, programChart, givenChart, onJudged) {
    this.core = core;
    this.onJudged = onJudged;
    this.programChart = programChart;
    this.givenChart = givenChart;
    this.orderField = document.getElementById('order');
    this.makespanField = document.getElementById('claimed-makespan');
    this.idleField = document.getElementById('claimed-idle');
    this.element = document.getElementById('answer');
    this.givenBox = document.getElementById('answer-box');
    this.programMakespan = document.getElementById('chart-makespan');
    this.givenMakespan = document.getElementById('answer-makespan');
    this.language = 'ru';
    this.captions = '';  // the makespans' captions shown, as the core gives them
    for (const field of [this.orderField, this.makespanField, this.idleField]) {
      field.addEventListener('input', () => this.show());
    }
  }

  setLanguage(language) {
    this.language = language;
    this.show();
  }

  // The verdict on the fields as they stand, and both charts at the scale of the longer.
  show() {
    const order = this.orderField.value;
    const verdict = order.length > ExplanationView.longestOrder ?
        this.core.answer('', '', '', this.language) :
        this.core.answer(order, this.makespanField.value, this.idleField.value, this.language);
    this.element.innerHTML = verdict.html;
    this.element.dataset.json = verdict.json;
    if (verdict.json !== 'null') this.onJudged();
    const captions = this.core.makespans(this.language);
    this.programMakespan.textContent = captions.chart;
    const given = captions.answer !== null;
    this.givenBox.hidden = !given;
    this.givenMakespan.hidden = !given;
    this.givenMakespan.textContent = given ? captions.answer : '';
    // The program's chart changes scale only with the makespans.
    if (JSON.stringify(captions) !== this.captions) this.programChart.draw();
    this.captions = JSON.stringify(captions);
    if (given) this.givenChart.draw();
  }
}
