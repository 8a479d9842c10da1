#include "export/Texts.h"

#include <iterator>

#include "export/TextPlaceholders.h"

namespace {

struct TTextRow {
  TTextId Id;
  const char* Texts[LanguageCount];  // by TLanguage: Russian, English
  int Arguments = 0;                 // how many the placeholders {1}, {2}, … stand for
};

// One row per text, in the order of TTextId; a language is one more column.
// clang-format off
constexpr TTextRow TextTable[] = {
    {TTextId::TsvPart, {"Деталь", "Part"}},
    {TTextId::TsvMachine1Start, {"Станок 1: начало", "Machine 1 start"}},
    {TTextId::TsvMachine1Finish, {"Станок 1: конец", "Machine 1 finish"}},
    {TTextId::TsvMachine2Start, {"Станок 2: начало", "Machine 2 start"}},
    {TTextId::TsvMachine2Finish, {"Станок 2: конец", "Machine 2 finish"}},
    {TTextId::TsvWaiting, {"Ожидание", "Waiting"}},
    {TTextId::PartsHeading, {"Детали", "Parts"}},
    {TTextId::ColumnPart, {"деталь", "part"}},
    {TTextId::ColumnMachine1, {"станок 1", "machine 1"}},
    {TTextId::ColumnMachine2, {"станок 2", "machine 2"}},
    {TTextId::ColumnGroup, {"группа", "group"}},
    {TTextId::LeftOut, {"Не запланирована деталь %d: её время на станке 2 равно 0, а на станке 1 больше, поэтому её не берёт ни один станок\n",
     "Left out: part %d: its machine-2 time is 0 and its machine-1 time is longer, so neither machine takes it\n"}},
    {TTextId::StepsHeading, {"Шаги моделирования (выбор проходом 1, если не указан проход 2)",
     "The simulation's steps (chosen by pass 1 unless marked pass 2)"}},
    {TTextId::ColumnStep, {"шаг", "step"}},
    {TTextId::ColumnTime, {"время", "time"}},
    {TTextId::ColumnTimeAfter, {"время после", "time after"}},
    {TTextId::ColumnReleased, {"освобождены: станок; деталь → стадия", "released: machine; part → stage"}},
    {TTextId::StartsByPass1, {"начинает деталь %d, %d–%d", "starts part %d, %d–%d"}},
    {TTextId::StartsByPass2, {"начинает деталь %d (проход 2), %d–%d", "starts part %d (pass 2), %d–%d"}},
    {TTextId::Busy, {"занят", "busy"}},
    {TTextId::NothingWaiting, {"нет ожидающих", "nothing waiting"}},
    {TTextId::Release, {"станок %d; деталь %d → %d", "machine %d; part %d → %d"}},
    {TTextId::None, {"нет", "none"}},
    {TTextId::LoopEnds, {"цикл завершается", "the loop ends"}},
    {TTextId::OrderHeading, {"Порядок обработки", "The order"}},
    {TTextId::ColumnOrder, {"№", "order"}},
    {TTextId::ColumnWaiting, {"ожидание", "waiting"}},
    {TTextId::Makespan, {"Общее время обработки: %d\n", "Makespan: %d\n"}},
    {TTextId::IdleHeading, {"Простои", "Idle time"}},
    {TTextId::ColumnMachine, {"станок", "machine"}},
    {TTextId::ColumnPeriods, {"периоды", "periods"}},
    {TTextId::ColumnTotal, {"всего", "total"}},
    {TTextId::LowerBound, {"Нижняя граница max(ΣA + min B, ΣB + min A): %d\n", "Lower bound max(ΣA + min B, ΣB + min A): %d\n"}},
    {TTextId::OrdersTried, {"Перебрано порядков: %ld; лучшее общее время %d дают %ld из них\n",
     "Orders tried: %ld; the best makespan %d is reached by %ld of them\n"}},
    {TTextId::FirstBestOrders, {"Первые из лучших порядков:\n", "The first of the best orders:\n"}},
    {TTextId::ProgramOrderIsBest, {"Порядок программы оптимален.\n", "The program's order is optimal.\n"}},
    {TTextId::ProgramOrderIsNotBest, {"Порядок программы не оптимален: %d против лучшего %d.\n", "The program's order is not optimal: %d against the best %d.\n"}},
    {TTextId::NothingScheduled, {"Ни одна деталь не запланирована: перебирать нечего.\n", "No part is scheduled: there is no order to try.\n"}},
    {TTextId::CheckHeading, {"Порядок %s рядом с порядком программы %s\n", "The order %s beside the program's %s\n"}},
    {TTextId::ColumnGivenOrder, {"заданный порядок", "given order"}},
    {TTextId::ColumnProgramOrder, {"порядок программы", "program's order"}},
    {TTextId::RowMakespan, {"общее время", "makespan"}},
    {TTextId::RowIdleMachine1, {"простои станка 1", "idle on machine 1"}},
    {TTextId::RowIdleMachine2, {"простои станка 2", "idle on machine 2"}},
    {TTextId::GivenOrderIsBest, {"Заданный порядок оптимален: его общее время %d лучшее.\n", "The given order is optimal: its makespan %d is the best.\n"}},
    {TTextId::GivenOrderIsNotBest, {"Заданный порядок не оптимален: %d против лучшего %d.\n", "The given order is not optimal: %d against the best %d.\n"}},
    {TTextId::OrderPartNotScheduled, {"деталь %d не из запланированных (%s)", "part %d is not a scheduled part (%s)"}},
    {TTextId::OrderPartRepeated, {"деталь %d указана дважды", "part %d is given twice"}},
    {TTextId::OrderPartMissing, {"деталь %d пропущена (%s)", "part %d is missing (%s)"}},
    {TTextId::ScheduledParts, {"запланированы детали %s", "the scheduled parts are %s"}},
    {TTextId::NoPartScheduled, {"ни одна деталь не запланирована", "no part is scheduled"}},
    {TTextId::MenuOpen, {"Открыть…", "Open…"}},
    {TTextId::MenuSaveChart, {"Сохранить диаграмму…", "Save chart as…"}},
    {TTextId::MenuCopy, {"Копировать", "Copy"}},
    {TTextId::MenuExplain, {"Пояснение", "Explain"}},
    {TTextId::MenuHighContrast, {"Высокая контрастность", "High contrast"}},
    {TTextId::MenuAbout, {"О программе", "About"}},
    {TTextId::OpenDialogTitle, {"Открыть файл исходных данных", "Open a data file"}},
    {TTextId::SaveDialogTitle, {"Сохранить диаграмму", "Save the chart"}},
    {TTextId::FilterTextFiles, {"Текстовые файлы", "Text files"}},
    {TTextId::FilterAllFiles, {"Все файлы", "All files"}},
    {TTextId::FilterPng, {"Рисунок PNG", "PNG picture"}},
    {TTextId::FilterSvg, {"Рисунок SVG", "SVG picture"}},
    {TTextId::ChartNotSaved, {"Диаграмма не сохранена", "The chart was not saved"}},
    {TTextId::AboutSummary, {"Расписание Джонсона для двух станков в виде диаграммы Ганта.", "Johnson's schedule for two machines, drawn as a Gantt chart."}},
    {TTextId::AboutLicence, {"Свободная программа под лицензией MIT.", "Free software under the MIT licence."}},
    {TTextId::NoteWhiteSpaceIsNoSeparator, {"«{1}» читается как {2}: числа разделяет только пробел, а не табуляция или другой пробельный символ",
     "\"{1}\" is read as {2}: only a space separates numbers, not a tab or other white space"}, 2},
    {TTextId::NoteReadTwice, {"{1} читается ещё раз: каждый пробел перед табуляцией или другим пробельным символом начинает чтение числа заново, и оно доходит до того же числа",
     "{1} is read once more: each space before a tab or other white space starts a reading of its own, which passes over the white space to the same number"}, 1},
    {TTextId::NoteNumberWithTail, {"«{1}» читается как {2}: число заканчивается перед первым символом, который не является цифрой",
     "\"{1}\" is read as {2}: a number ends at the first character that is not a digit"}, 2},
    {TTextId::NoteNumberHidden, {"{1} не читается: число учитывается, только если перед ним стоит пробел, а здесь перед ним другой символ",
     "{1} is not read: a number counts only right after a space, and another character stands before this one"}, 1},
    {TTextId::NoteByteOrderMark, {"{1} не читается: прямо перед ним стоит метка порядка байтов UTF-8 в начале файла, а число учитывается, только если перед ним стоит пробел",
     "{1} is not read: the UTF-8 byte-order mark at the start of the file stands right before it, and a number counts only after a space"}, 1},
    {TTextId::NoteOutOfRange, {"{1} выходит за пределы 32-битных целых чисел (от -2147483648 до 2147483647) и читается как {2}",
     "{1} lies outside the range of 32-bit integers (-2147483648 to 2147483647) and is read as {2}"}, 2},
    {TTextId::NoteLineCut, {"строка длиннее 78 символов: числа с этого места образуют отдельную строку данных",
     "the line is longer than 78 characters: its values from here on form a data line of their own"}},
    {TTextId::NoteNumberCut, {"строка длиннее 78 символов и разрезана внутри «{1}»: это число читается как {2} и {3}, а остаток строки образует отдельную строку данных",
     "the line is longer than 78 characters and is cut inside \"{1}\": the number is read as {2} and {3}, and the rest of the line forms a data line of its own"}, 3},
    {TTextId::NoteMissingTime, {"у детали {2} нет времени на станке {1}, оно принято равным 0",
     "part {2} has no time on machine {1} and gets 0"}, 2},
    {TTextId::NoteMissingTimes, {"у деталей {2} нет времени на станке {1}, оно принято равным 0",
     "parts {2} have no time on machine {1} and get 0"}, 2},
    {TTextId::NoteTextAfterCtrlZ, {"символ Ctrl-Z завершает данные: всё, что после него, не читается",
     "a Ctrl-Z ends the data: nothing after it is read"}},
    {TTextId::NoteCarriageReturnAlone, {"возврат каретки без перевода строки не завершает строку: разделённые им строки читаются как одна",
     "a carriage return without a line feed ends no line: the lines it separates are read as one"}},
    {TTextId::NoteLine, {"строка {1}, столбец {2}: {3}", "line {1}, column {2}: {3}"}, 3},
    {TTextId::MoreNotesOne, {"и ещё {1} замечание", "and {1} more note"}, 1},
    {TTextId::MoreNotesFew, {"и ещё {1} замечания", "and {1} more notes"}, 1},
    {TTextId::MoreNotesMany, {"и ещё {1} замечаний", "and {1} more notes"}, 1},
};
// clang-format on

constexpr bool RowsFollowTheIds() {
  for (int row = 0; row < static_cast<int>(TTextId::Count); ++row) {
    if (static_cast<int>(TextTable[row].Id) != row) return false;
  }
  return true;
}
static_assert(std::size(TextTable) == static_cast<std::size_t>(TTextId::Count), "one row per text");
static_assert(RowsFollowTheIds(), "the rows stand in the order of TTextId");

constexpr int MostArguments = 9;

// Whether `text` holds each of the placeholders {1} to {count} and no other.
constexpr bool HoldsPlaceholdersUpTo(const char* text, int count) {
  bool held[MostArguments + 1] = {};
  for (; *text != '\0'; ++text) {
    const TPlaceholder placeholder = PlaceholderAt(text);
    if (placeholder.Length == 0) continue;
    if (placeholder.Argument < 1 || placeholder.Argument > count) return false;
    held[placeholder.Argument] = true;
  }
  for (int argument = 1; argument <= count; ++argument) {
    if (!held[argument]) return false;
  }
  return true;
}

constexpr bool PlaceholdersMatchTheArguments() {
  for (const TTextRow& row : TextTable) {
    if (row.Arguments < 0 || row.Arguments > MostArguments) return false;
    for (const char* text : row.Texts) {
      if (!HoldsPlaceholdersUpTo(text, row.Arguments)) return false;
    }
  }
  return true;
}
static_assert(PlaceholdersMatchTheArguments(),
              "every language's text of a row holds the placeholders of its arguments");

}  // namespace

const char* Text(TTextId id, TLanguage language) {
  return TextTable[static_cast<int>(id)].Texts[static_cast<int>(language)];
}
