// The page put together: the core started, the data read and drawn (the exercise of the
// link, else those kept from the last visit, else the sample), the buttons, the switches of
// language, contrast, the chart's design and the reading, the link to the exercise, the
// solution hidden where the link says so, new exercises, and what printing shows. After a
// fault of the core, in whatever handler it came, everything is drawn anew from the new core.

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
  const solution = new SolutionView();
  const givenChart = new ChartView(document.getElementById('answer-chart'), core, chart, 'PageDrawAnswerChart');
  // A hidden solution shows once an answer is judged: its verdict stands above it.
  const answer = new AnswerView(core, chart, givenChart, () => solution.show());
  // The answer is judged against the best of every order, which the explanation finds.
  const explanation = new ExplanationView(core, () => answer.setLanguage(language));
  const printed = new PrintedView(core);
  const style = document.getElementById('style');
  // A table's chart is the readable one, whatever the switch says: the seed's has two machines.
  const showStyle = () => {
    style.disabled = chart.table;
    style.setAttribute('aria-pressed', String(chart.readable || chart.table));
  };
  const switches = new ReadingSwitches(() => {
    data.readAgain();
    keep();
  });
  // The chart's data drawn, and explained a little later.
  const showData = (format) => {
    chart.table = format === 'table';
    showStyle();
    chart.draw();
    chart.describe(language);
    explanation.setTable(chart.table);
    explanation.explainLater();
  };
  // The search's solution replaces the one before it: the method may now show another order.
  const search = new SearchView(core, () => {
    showData('table');
    switches.show(core.table());
  });
  const data = new DataBox(core, switches, (format) => {
    showData(format);
    search.follow(data.bytes, switches.reading());
  });
  const keep = () => KeptData.keep(data.box.value, switches.settings());
  data.onEdited = keep;
  const exercise = new ExerciseChoices(core, (text, dataFile) => {
    switches.fileOpened(!dataFile);  // read as the report reads the file it prints
    data.box.value = text;
    data.readTyped();
    keep();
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
    search.setLanguage(texts);
    data.setLanguage(language, texts);
    exercise.setLanguage(language, texts);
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
  // A button tells what it did in its name's place for a while. Each telling lasts its whole
  // time: an earlier one's timer must not cut it short.
  const toldTimers = new Map();
  const tell = (button, text, duration) => {
    button.textContent = texts[text];
    clearTimeout(toldTimers.get(button));
    toldTimers.set(button, setTimeout(() => (button.textContent = texts[button.dataset.text]), duration));
  };
  const copy = document.getElementById('copy');
  copy.addEventListener('click', async () => {
    await CopySchedule(core, language);
    tell(copy, 'copied', 1500);
  });

  // The link holds the data and the settings they are shown with: the language, the chart's
  // design and the reading, its rows and method only for a table.
  const link = document.getElementById('link');
  const linkHides = document.getElementById('link-hide');
  link.addEventListener('click', async () => {
    const reading = switches.settings();
    const table = reading.format === 'table';
    const fragment = ExerciseLink.fragment(
        data.box.value, {
          lang: language,
          style: chart.readable ? 'readable' : 'seed',
          format: reading.format,
          rows: table ? reading.rows : null,
          method: table ? reading.method : null,
        },
        linkHides.checked);
    if (fragment === null) {
      link.dataset.link = '';
      tell(link, 'linkTooLarge', 4000);
      return;
    }
    link.dataset.link = location.href.split('#')[0] + fragment;
    await navigator.clipboard.writeText(link.dataset.link);
    tell(link, 'copied', 1500);
  });

  // The exercise of a link: its settings over the page's, its data in the box, and the
  // solution hidden where it says so.
  const openLink = (opened) => {
    const {lang, style: design, ...reading} = opened.settings;
    if (lang && lang !== language) setLanguage(lang);
    if (design) {
      chart.readable = design === 'readable';
      showStyle();
      chart.draw();
    }
    if (opened.data !== null) {
      switches.reset();
      data.box.value = opened.data;
    }
    switches.choose(reading);
    data.readTyped();
    if (opened.fault) data.refuse(opened.fault);
    if (opened.hide) solution.hide();
    linkHides.checked = solution.hidden;
  };

  setLanguage(language);
  const opened = ExerciseLink.read(location.hash);
  const kept = KeptData.kept();
  if (opened.data === null && kept !== null) {
    switches.choose(kept);
    data.box.value = kept.text;
  }
  openLink(opened);
  window.addEventListener('hashchange', () => openLink(ExerciseLink.read(location.hash)));
  chart.follow(() => explanation.explainLater(0));
  givenChart.follow(() => {});
});
