/*
 * Builds the page's texts in its language from the table of texts. It makes a JSON object of the
 * named control texts, with the translations of the reader's Russian box messages. It also makes
 * the chart's spoken description, the data as an HTML table, the notes as list items and the
 * sentence for a faulty job order. Two constant tables drive the JSON. A compile-time check ties
 * BoxTexts to the table's Russian column, so the page can look up a translation by the very text
 * the reader put in its box. No function keeps state between calls.
 */
#include "PageTexts.h"

#include <string_view>
#include <vector>

#include "export/Json.h"
#include "export/MarkupText.h"
#include "export/NoteTexts.h"
#include "export/Texts.h"
#include "input/SourceMessages.h"
#include "model/TimeText.h"

namespace {

// Name is the key under which NamedTextsJson puts the text, the name the page's elements and
// scripts use.
struct TNamedText {
  const char* Name;
  TTextId Id;
};

// Open and Copy are the menu's commands by the menu's names; the list of notes is named as the
// explanation's section of them; the chart's switch by the design it turns on; the methods
// of the menu by their names in the explanation, under the names the report takes.
constexpr TNamedText NamedTexts[] = {
    {"heading", TTextId::PageHeading},
    {"lang", TTextId::PageOtherLanguage},
    {"contrast", TTextId::PageHighContrast},
    {"readable", TTextId::PageReadableChart},
    {"data", TTextId::PageDataLabel},
    {"open", TTextId::MenuOpen},
    {"save", TTextId::PageSave},
    {"copy", TTextId::MenuCopy},
    {"copied", TTextId::PageCopied},
    {"dropHint", TTextId::PageDropHint},
    {"notes", TTextId::NotesHeading},
    {"dataTooLarge", TTextId::PageDataTooLarge},
    {"coreFault", TTextId::PageCoreFault},
    {"explanationHeading", TTextId::PageExplanationHeading},
    {"order", TTextId::PageCheckOrder},
    {"orderHint", TTextId::PageOrderHint},
    {"orderUnreadable", TTextId::PageOrderUnreadable},
    {"orderTooLong", TTextId::PageOrderTooLong},
    {"format", TTextId::PageFormat},
    {"formatSeed", TTextId::PageFormatSeed},
    {"formatTable", TTextId::PageFormatTable},
    {"rows", TTextId::PageRows},
    {"rowsJobs", TTextId::PageRowsJobs},
    {"rowsMachines", TTextId::PageRowsMachines},
    {"asFound", TTextId::PageAsFound},
    {"method", TTextId::PageMethod},
    {"johnson", TTextId::MethodJohnson},
    {"johnson3", TTextId::MethodJohnsonThree},
    {"palmer", TTextId::MethodPalmer},
    {"cds", TTextId::MethodCds},
    {"neh", TTextId::MethodNeh},
    {"best", TTextId::MethodBest},
    {"ig", TTextId::MethodIg},
    {"bnb", TTextId::MethodBnb},
    {"searchProgress", TTextId::PageSearchProgress},
    {"stopSearch", TTextId::PageStopSearch},
    {"tableCaption", TTextId::TableErrorCaption},
    {"jobOrderHint", TTextId::PageJobOrderHint},
    {"jobOrderUnreadable", TTextId::PageJobOrderUnreadable},
    {"link", TTextId::PageLink},
    {"linkHide", TTextId::PageLinkHide},
    {"linkTooLarge", TTextId::PageLinkTooLarge},
    {"linkDataTooLarge", TTextId::PageLinkDataTooLarge},
    {"linkDataUnreadable", TTextId::PageLinkDataUnreadable},
    {"showSolution", TTextId::PageShowSolution},
    {"solutionHidden", TTextId::PageSolutionHidden},
    {"newExercise", TTextId::PageNewExercise},
    {"exerciseJobs", TTextId::PageExerciseJobs},
    {"exerciseMachines", TTextId::PageExerciseMachines},
    {"exerciseSeed", TTextId::PageExerciseSeed},
    {"exerciseTimesFrom", TTextId::PageExerciseTimesFrom},
    {"exerciseTimesTo", TTextId::PageExerciseTimesTo},
    {"exerciseOptima", TTextId::PageExerciseOptima},
    {"optimaAny", TTextId::PageOptimaAny},
    {"optimaOne", TTextId::PageOptimaOne},
    {"optimaMany", TTextId::PageOptimaMany},
    {"exerciseNames", TTextId::PageExerciseNames},
    {"namesNumbers", TTextId::PageNamesNumbers},
    {"namesLetters", TTextId::PageNamesLetters},
    {"namesRoman", TTextId::PageNamesRoman},
    {"exerciseSeedFault", TTextId::PageExerciseSeedFault},
    {"claimedMakespan", TTextId::PageClaimedMakespan},
    {"claimedMakespanHint", TTextId::PageClaimedMakespanHint},
    {"claimedIdle", TTextId::PageClaimedIdle},
    {"claimedIdleHint", TTextId::PageClaimedIdleHint},
};

// A box text of the reader and the row that translates it.
struct TBoxText {
  // The reader's message exactly as it shows it; NamedTextsJson uses it as the key of its
  // translation.
  const char* Program;
  // The row of the table that holds the message in each language.
  TTextId Translated;
};

// The reader's messages that the page translates; each must match its row's Russian text, which
// the static_assert below enforces.
constexpr TBoxText BoxTexts[] = {
    {SourceDataCaption, TTextId::PageSourceDataCaption}, {FileNotFoundMessage, TTextId::PageFileNotFound},
    {TooManyPartsMessage, TTextId::PageTooManyParts},    {TooManyMachinesMessage, TTextId::PageTooManyMachines},
    {NegativeTimeMessage, TTextId::PageNegativeTime},    {TooLargeTimeMessage, TTextId::PageTooLargeTime},
};

// The table's Russian column of a box text is the reader's own text, so that a row stands
// beside the very text the page shows.
constexpr bool BoxTextsStandInTheTable() {
  // Runs at compile time: for each box text, it compares the row's Russian text with the reader's
  // by content, using string_view.
  for (const TBoxText& box : BoxTexts) {
    // Both the row and the column are found by the numeric values of their enums.
    const char* russian = TextRows[static_cast<int>(box.Translated)].Texts[static_cast<int>(TLanguage::Russian)];
    if (std::string_view(box.Program) != russian) return false;
  }
  return true;
}

// If one Russian row differs from the reader's text, the build stops here, instead of the page
// failing to find that translation while running.
static_assert(BoxTextsStandInTheTable(), "the Russian box texts of the table are the reader's own");

// The text is escaped, so any markup characters in a label or note show as plain characters.
std::string ListItem(const std::string& text) { return "<li>" + EscapedMarkup(text) + "</li>"; }

// `value` goes in unquoted, so callers pass JSON they have already encoded, a JsonString or an
// object.
std::string JsonMember(const std::string& name, const std::string& value) { return JsonString(name) + ":" + value; }

// On the Russian page the object stays "{}", because the box texts are already Russian. On any
// other page a comma goes before each member but the first; e.g. two boxes give {"a":"x","b":"y"}.
std::string TranslationsJson(TLanguage language) {
  std::string json;
  if (language != TLanguage::Russian) {
    for (const TBoxText& box : BoxTexts) {
      json += (json.empty() ? "" : ",") + JsonMember(box.Program, JsonString(Text(box.Translated, language)));
    }
  }
  return "{" + json + "}";
}

}  // namespace

std::string NamedTextsJson(TLanguage language) {
  std::string json = "{";
  // Each named text is followed by a comma, so the two fixed members can come after it with no
  // first-member test.
  for (const TNamedText& text : NamedTexts) json += JsonMember(text.Name, JsonString(Text(text.Id, language))) + ",";
  // dataCaption is the reader's own caption, the same whatever the language.
  return json + JsonMember("dataCaption", JsonString(SourceDataCaption)) + "," +
         JsonMember("translations", TranslationsJson(language)) + "}";
}

std::string ChartDescription(const TScheduleRun& run, TLanguage language) {
  // A run with no lines, or with nothing on machine 1, gets the sentence for an empty chart.
  if (run.Lines.empty() || run.Lines[0].empty()) return Text(TTextId::PageChartEmpty, language);
  std::string order;
  // The order is machine 1's line as it runs, each operation's part indexing run.Jobs for its
  // label; e.g. labels A, C, B give "A, C, B".
  for (const TTimedOperation& operation : run.Lines[0]) {
    order += (order.empty() ? "" : ", ") + run.Jobs[operation.part].Label;
  }
  // The makespan uses the run's own count of decimals, as the data table's times do.
  const std::string makespan = TimeText(run.Makespan, run.Decimals);
  // A job table names its machines, and its rows are jobs rather than the data file's parts.
  if (!run.MachineNames.empty()) return TextWith<TTextId::PageChartJobOrder>(language, order, makespan);
  return TextWith<TTextId::PageChartOrder>(language, order, makespan);
}

// Each vector is one row of the table, with its heading as its first cell; e.g. two jobs give
// three rows of three cells.
std::string DataTableHtml(const TScheduleRun& run, TLanguage language) {
  std::vector<std::string> parts{Text(TTextId::ColumnPart, language)};
  std::vector<std::string> machine1{Text(TTextId::ColumnMachine1, language)};
  std::vector<std::string> machine2{Text(TTextId::ColumnMachine2, language)};
  for (const TRunJob& job : run.Jobs) {
    parts.push_back(job.Label);
    // Only Times[0] and Times[1] are read, so each job must have at least two times.
    machine1.push_back(TimeText(job.Times[0], run.Decimals));
    machine2.push_back(TimeText(job.Times[1], run.Decimals));
  }
  return MarkupTable({parts, machine1, machine2}, 1);
}

std::string NoteListItems(const TReadingNotes& notes, TLanguage language) {
  std::string html;
  // One item for each listed note, and one more, only when some were left out, giving their count.
  for (const TReadingNote& note : notes.Listed) html += ListItem(NoteLine(note, language));
  if (notes.Unlisted > 0) html += ListItem(MoreNotesLine(notes.Unlisted, language));
  return html;
}

std::string CommaHintItem(const TTextPlace& place, TLanguage language) {
  // The note line's layout is reused, with the hint in place of the note's text, so the hint reads
  // as a note at its line and column.
  return ListItem(TextWith<TTextId::NoteLine>(language, std::to_string(place.Line), std::to_string(place.Column),
                                              Text(TTextId::PageCommaHint, language)));
}

std::string JobOrderProblemText(const TJobOrderReading& reading, TLanguage language) {
  // Unknown and Repeated return their own sentences. Missing, and any fault the header rules out,
  // falls through to the missing-job sentence after the switch, so every path returns.
  switch (reading.Fault) {
    case TJobOrderFault::Unknown:
      return TextWith<TTextId::PageJobUnknown>(language, reading.Job);
    case TJobOrderFault::Repeated:
      return TextWith<TTextId::PageJobRepeated>(language, reading.Job);
    case TJobOrderFault::Missing:
    case TJobOrderFault::None:
    case TJobOrderFault::Empty:
      break;
  }
  return TextWith<TTextId::PageJobMissing>(language, reading.Job);
}
