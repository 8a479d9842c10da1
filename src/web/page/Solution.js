// The solution hidden for an exercise: the explanation, the chart and the exports stay out of
// sight until the student checks an order or asks to see them. The explanation then stands
// after the order's field and its verdict, so that the verdict is read first and the solution
// after it, and stays there once shown.
class SolutionView {
  constructor() {
    document.getElementById('show-solution').addEventListener('click', () => this.show());
  }

  get hidden() {
    return document.body.classList.contains('solution-hidden');
  }

  hide() {
    const explanation = document.getElementById('explanation');
    explanation.parentElement.append(explanation);
    document.body.classList.add('solution-hidden');
  }

  show() {
    document.body.classList.remove('solution-hidden');
  }
}
