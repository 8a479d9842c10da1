/*
 * Every text of the explanation is held in each language as one two-dimensional array of string
 * literals. A row is found by the position of its TExplanationText member, and a column by
 * TLanguage's value, Russian first and English second. The rows therefore must follow the enum's
 * order exactly. The static_assert ties the row count to Count, so a member without a row, or a
 * row without a member, stops compilation. Both languages of a row take the same printf values in
 * the same order; for example, OrdersTried takes a long, an int and a long. Text returns a pointer
 * to a string literal, so the result lives for the whole program.
 */
#include "export/ExplanationTexts.h"

namespace {

// One row per text, one column per language (Russian, English), in the order of the enum.
// clang-format off
constexpr const char* Texts[][LanguageCount] = {
  {"Детали", "Parts"},
  {"деталь", "part"},
  {"станок 1", "machine 1"},
  {"станок 2", "machine 2"},
  {"группа", "group"},
  {"Не запланирована деталь %d: её время на станке 2 равно 0, а на станке 1 больше, поэтому её не берёт ни один станок\n",
   "Left out: part %d: its machine-2 time is 0 and its machine-1 time is longer, so neither machine takes it\n"},
  {"Шаги моделирования (выбор проходом 1, если не указан проход 2)",
   "The simulation's steps (chosen by pass 1 unless marked pass 2)"},
  {"шаг", "step"},
  {"время", "time"},
  {"время после", "time after"},
  {"освобождены: станок; деталь → стадия", "released: machine; part → stage"},
  {"начинает деталь %d, %d–%d", "starts part %d, %d–%d"},
  {"начинает деталь %d (проход 2), %d–%d", "starts part %d (pass 2), %d–%d"},
  {"занят", "busy"},
  {"нет ожидающих", "nothing waiting"},
  {"станок %d; деталь %d → %d", "machine %d; part %d → %d"},
  {"нет", "none"},
  {"цикл завершается", "the loop ends"},
  {"Порядок обработки", "The order"},
  {"№", "order"},
  {"ожидание", "waiting"},
  {"Общее время обработки: %d\n", "Makespan: %d\n"},
  {"Простои", "Idle time"},
  {"станок", "machine"},
  {"периоды", "periods"},
  {"всего", "total"},
  {"Нижняя граница max(ΣA + min B, ΣB + min A): %d\n", "Lower bound max(ΣA + min B, ΣB + min A): %d\n"},
  {"Перебрано порядков: %ld; лучшее общее время %d дают %ld из них\n",
   "Orders tried: %ld; the best makespan %d is reached by %ld of them\n"},
  {"Первые из лучших порядков:\n", "The first of the best orders:\n"},
  {"Порядок программы оптимален.\n", "The program's order is optimal.\n"},
  {"Порядок программы не оптимален: %d против лучшего %d.\n", "The program's order is not optimal: %d against the best %d.\n"},
  {"Ни одна деталь не запланирована: перебирать нечего.\n", "No part is scheduled: there is no order to try.\n"},
  {"Порядок %s рядом с порядком программы %s\n", "The order %s beside the program's %s\n"},
  {"заданный порядок", "given order"},
  {"порядок программы", "program's order"},
  {"общее время", "makespan"},
  {"простои станка 1", "idle on machine 1"},
  {"простои станка 2", "idle on machine 2"},
  {"Заданный порядок оптимален: его общее время %d лучшее.\n", "The given order is optimal: its makespan %d is the best.\n"},
  {"Заданный порядок не оптимален: %d против лучшего %d.\n", "The given order is not optimal: %d against the best %d.\n"},
};
// clang-format on
static_assert(sizeof Texts / sizeof Texts[0] == static_cast<int>(TExplanationText::Count), "a row per text");

}  // namespace

// The text must be a member below Count and the language one of TLanguage's two values, since
// neither index is checked against the array.
const char* Text(TExplanationText text, TLanguage language) {
  return Texts[static_cast<int>(text)][static_cast<int>(language)];
}
