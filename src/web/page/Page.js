// The page put together: the core started, the sample read and drawn, the buttons, the
// switches of language, contrast, the chart's design and the reading, and what printing
// shows. After a fault of the core, in whatever handler it came, everything is drawn anew
// from the new core.

// The language of the page at first: Russian where the browser prefers it, else English.
function FirstPageLanguage() {
  return (navigator.language || '').toLowerCase().startsWith('ru') ? 'ru' : 'en';
}

// The language the switch offers.
function OtherLanguage(language) {
  return language === 'ru' ? 'en' : 'ru';
}

StartCore().then((module) => {
  const core = new PageCore(module);
  const chart = new ChartView(document.getElementById('chart'), core);
  const givenChart = new ChartView(document.getElementById('answer-chart'), core, chart, 'PageDrawAnswerChart');
  const answer = new AnswerView(core, chart, givenChart);
  // The answer is judged against the best of every order, which the explanation finds.
  const explanation = new ExplanationView(core, () => answer.setLanguage(language));
  const printed = new PrintedView(core);
  const style = document.getElementById('style');
  // A table's chart is the readable one, whatever the switch says: the seed's has two machines.
  const showStyle = () => {
    style.disabled = chart.table;
    style.setAttribute('aria-pressed', String(chart.readable || chart.table));
  };
  const switches = new ReadingSwitches(() => data.readAgain());
  const data = new DataBox(core, switches, (format) => {
    chart.table = format === 'table';
    showStyle();
    chart.draw();
    chart.describe(language);
    explanation.setTable(chart.table);
    explanation.explainLater();
  });
  let language = FirstPageLanguage();
  let texts = {};

  // The texts come from the core, which a new start of it gives again.
  const setLanguage = (chosen) => {
    language = chosen;
    texts = core.texts(language);
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
    for (const element of document.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', texts[element.dataset.label]);
    }
    document.getElementById('lang').lang = OtherLanguage(language);
    chart.language = language;
    chart.draw();
    chart.describe(language);
    explanation.setLanguage(language, texts);
    switches.setLanguage(texts);
    data.setLanguage(language, texts);
  };

  core.onStartedAgain = () => {
    setLanguage(language);
    explanation.explainLater(0);
  };

  document.getElementById('lang').addEventListener('click', () => setLanguage(OtherLanguage(language)));
  // A switch is pressed while its choice is on the chart.
  const followSwitch = (id, flip) => {
    document.getElementById(id).addEventListener('click', (event) => {
      event.currentTarget.setAttribute('aria-pressed', String(flip()));
      chart.draw();
      givenChart.draw();
    });
  };
  followSwitch('contrast', () => (chart.highContrast = !chart.highContrast));
  followSwitch('style', () => (chart.readable = !chart.readable));
  document.getElementById('save').addEventListener(
      'click', () => DownloadDataFile(data.bytes, switches.reading().format === 'table'));
  document.getElementById('png').addEventListener('click', () => DownloadPng(chart.canvas));
  document.getElementById('svg').addEventListener('click', () => DownloadSvg(core, chart));
  window.addEventListener('beforeprint', () => {
    printed.show(chart.view());
    explanation.explainPending();
  });
  const copy = document.getElementById('copy');
  let copiedShown = 0;  // the timer that gives the button its name back
  copy.addEventListener('click', async () => {
    await CopySchedule(core, language);
    copy.textContent = texts.copied;
    // Each copy is told for the whole time: an earlier one's timer must not cut it short.
    clearTimeout(copiedShown);
    copiedShown = setTimeout(() => (copy.textContent = texts.copy), 1500);
  });

  setLanguage(language);
  data.readTyped();
  chart.follow(() => explanation.explainLater(0));
  givenChart.follow(() => {});
});
