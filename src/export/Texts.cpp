#include "export/Texts.h"

#include <iterator>

namespace {

struct TTextRow {
  TTextId Id;
  const char* Texts[LanguageCount];  // by TLanguage: Russian, English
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

}  // namespace

const char* Text(TTextId id, TLanguage language) {
  return TextTable[static_cast<int>(id)].Texts[static_cast<int>(language)];
}
