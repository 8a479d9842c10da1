/*
 * Builds the explanation text from the shared data state. It keeps ChartMenuState.ExplanationShown
 * in step with the text window, so a new reading refreshes the window only while it is open.
 */
#include "app/ExplanationWindow.h"

#include <optional>
#include <string>

#include "analysis/Explanation.h"
#include "app/ChartMenuState.h"
#include "app/Lumivor_U.h"
#include "app/SourceDataState.h"
#include "app/TableSearch.h"
#include "export/ExplanationText.h"
#include "export/TableExplanationText.h"
#include "export/Texts.h"
#include "platform/Application.h"
#include "platform/Backend.h"

namespace {

std::string ExplanationOfData(TLanguage language) {
  const TScheduleRun& run = SourceDataState.Run;
  if (const std::optional<TTableRun>& table = SourceDataState.Table) {
    const std::string text = TableExplanationText(table->Table, table->Solution, run.Notes, language);
    // While the table's search is still pending, a note saying so heads the text, followed by a
    // blank line.
    return AwaitsSearch(*table) ? std::string(Text(TTextId::ExplanationSearching, language)) + "\n\n" + text : text;
  }
  // A file of parts is explained from the run itself, analysed afresh on each call.
  return ExplanationText(run, ExplainRun(run), language);
}

}  // namespace

void ShowExplanation(TForm1& form) {
  const std::string text = ExplanationOfData(ChartMenuState.Language);
  Application->Backend()->ShowTextWindow(form, Application->Title, text);
  ChartMenuState.ExplanationShown = true;
}

void ExplanationFollowsData(TForm1& form) {
  // A closed window stays closed: a new reading does not open it.
  if (ChartMenuState.ExplanationShown) ShowExplanation(form);
}

void ExplanationClosed() { ChartMenuState.ExplanationShown = false; }
