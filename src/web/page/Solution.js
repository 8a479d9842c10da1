// The solution hidden for an exercise: the explanation, the chart and the exports stay out of
// sight until the student's answer is judged or the student asks to see them.
class SolutionView {
  constructor() {
    document.getElementById('show-solution').addEventListener('click', () => this.show());
  }

  get hidden() {
    return document.body.classList.contains('solution-hidden');
  }

  hide() {
    document.body.classList.add('solution-hidden');
  }

  show() {
    document.body.classList.remove('solution-hidden');
  }
}
