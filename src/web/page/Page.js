// The page put together: the core started, the sample read and drawn, the buttons and the
// switches of language and contrast. After a fault of the core, in whatever handler it came,
// everything is drawn anew from the new core.
LumivorCore().then((module) => {
  const core = new PageCore(module);
  const chart = new ChartView(document.getElementById('chart'), core);
  const explanation = new ExplanationView(core);
  const data = new DataBox((bytes) => {
    const failure = core.read(bytes);
    if (failure === '') {
      chart.draw();
      chart.describe(PageTexts[language]);
      explanation.explainLater();
    }
    return failure;
  });
  let language = FirstPageLanguage();

  const setLanguage = (chosen) => {
    language = chosen;
    const texts = PageTexts[language];
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
    document.getElementById('lang').lang = texts.langCode;
    chart.describe(texts);
    explanation.setLanguage(language);
    data.setLanguage(texts);
  };

  core.onStartedAgain = () => {
    chart.draw();
    setLanguage(language);
    explanation.explainLater(0);
  };

  document.getElementById('lang').addEventListener('click', () => setLanguage(language === 'ru' ? 'en' : 'ru'));
  document.getElementById('contrast').addEventListener('click', (event) => {
    chart.highContrast = !chart.highContrast;
    event.currentTarget.setAttribute('aria-pressed', String(chart.highContrast));
    chart.draw();
  });
  document.getElementById('save').addEventListener('click', () => DownloadDataFile(data.bytes));
  document.getElementById('png').addEventListener('click', () => DownloadPng(chart.canvas));
  document.getElementById('svg').addEventListener('click', () => DownloadSvg(core, chart));
  const copy = document.getElementById('copy');
  copy.addEventListener('click', async () => {
    await CopySchedule(core.tsv(language));
    copy.textContent = PageTexts[language].copied;
    setTimeout(() => (copy.textContent = PageTexts[language].copy), 1500);
  });

  setLanguage(language);
  data.readTyped();
  chart.follow(() => explanation.explainLater(0));
});
