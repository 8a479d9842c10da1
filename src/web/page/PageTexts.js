// The page's own texts in each language. The box texts of bad data stay the program's own
// Russian ones in both; the English page adds a translation of each.
const PageTexts = {
  ru: {
    heading: 'Минимизация времени обработки - алгоритм 1',
    data: 'Исходные данные',
    open: 'Открыть…',
    save: 'Сохранить…',
    copy: 'Копировать',
    copied: 'Скопировано',
    lang: 'English',
    langCode: 'en',
    contrast: 'Высокий контраст',
    dropHint: 'Файл с данными можно перетащить на страницу.',
    dataTooLarge: 'Страница читает не больше 64 МиБ данных (67 108 864 знака), а эти больше; диаграмма осталась прежней.',
    coreFault: 'На этих данных страница дала сбой и начала работу заново с последними верными данными.',
    explanationHeading: 'Как найдено расписание',
    order: 'Проверить порядок',
    orderHint: 'номера деталей через запятую или пробел, например 2, 4, 3, 5, 1',
    orderUnreadable: 'Не понятно: нужны номера деталей через запятую или пробел.',
    orderTooLong: 'Порядок длиннее 10 000 знаков страница не проверяет.',
    chartText: (order, makespan) => `Диаграмма Ганта: порядок деталей ${order}, общее время обработки ${makespan}`,
    emptyChartText: 'Диаграмма Ганта: ни одна деталь не запланирована',
    translations: {},
  },
  en: {
    heading: 'Minimising the processing time - algorithm 1',
    data: 'Source data',
    open: 'Open…',
    save: 'Save…',
    copy: 'Copy',
    copied: 'Copied',
    lang: 'Русский',
    langCode: 'ru',
    contrast: 'High contrast',
    dropHint: 'A data file may also be dropped on the page.',
    dataTooLarge: 'The page reads at most 64 MiB of data (67,108,864 characters), and these are more; the chart stays as it was.',
    coreFault: 'The page failed on these data and has started again with the last good data.',
    explanationHeading: 'How the schedule was found',
    order: 'Check an order',
    orderHint: 'part numbers separated by commas or spaces, such as 2, 4, 3, 5, 1',
    orderUnreadable: 'Not understood: part numbers separated by commas or spaces are needed.',
    orderTooLong: 'The page checks no order longer than 10,000 characters.',
    chartText: (order, makespan) => `Gantt chart: parts in the order ${order}, makespan ${makespan}`,
    emptyChartText: 'Gantt chart: no part is scheduled',
    translations: {
      'Ошибка в исходных данных': 'Error in the source data',
      'Файл с исходными данными не найден': 'The source data file was not found',
      'Слишком много деталей': 'Too many parts',
      'Слишком много станков': 'Too many machines',
      'Отрицательное время обработки': 'Negative processing time',
      'Слишком большое время обработки': 'Processing time too large',
    },
  },
};

// The language of the page at first: Russian where the browser prefers it, else English.
function FirstPageLanguage() {
  return (navigator.language || '').toLowerCase().startsWith('ru') ? 'ru' : 'en';
}
