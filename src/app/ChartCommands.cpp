/*
 * Carries out the context menu's commands using the shared menu state and data state. Each command
 * takes its language from ChartMenuState. The toggles flip a flag there and redraw the form at
 * once. Opening hands the path the user confirmed to OpenSourceData. Copying uses the job table's
 * export when a table was read, and otherwise the schedule rows of the parts.
 */
#include "app/ChartCommands.h"

#include <optional>

#include "app/ChartMenuState.h"
#include "app/Lumivor_U.h"
#include "app/ReadSourceData.h"
#include "app/SourceDataFollowing.h"
#include "app/SourceDataState.h"
#include "export/ScheduleRows.h"
#include "export/ScheduleTsv.h"
#include "export/TableTsv.h"
#include "export/Texts.h"
#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxFlags.h"

void OpenDataFile(TForm1& form) {
  const TLanguage language = ChartMenuState.Language;
  TFileDialog dialog;
  dialog.Kind = TFileDialogKind::Open;
  dialog.Title = Text(TTextId::OpenDialogTitle, language);
  dialog.Filters = {{Text(TTextId::FilterTextFiles, language), {"*.txt"}},
                    {Text(TTextId::FilterTables, language), {"*.tsv", "*.csv", "*.tab"}},
                    {Text(TTextId::FilterAllFiles, language), {"*"}}};
  // The dialog starts from the data file read now: the one chosen, or the one beside the program.
  dialog.FileName = SourceDataFile();
  // A cancelled dialog changes nothing; only a confirmed name reaches OpenSourceData.
  if (Application->Backend()->ExecuteFileDialog(form, dialog)) OpenSourceData(form, dialog.FileName);
}

void CopySchedule(TForm1&) {
  const TLanguage language = ChartMenuState.Language;
  const std::optional<TTableRun>& table = SourceDataState.Table;
  const TScheduleRun& run = SourceDataState.Run;
  // A present Table means the last clean reading was a job table, exported with its own schedule;
  // otherwise the run's rows are exported with the run's Decimals.
  Application->Backend()->CopyToClipboard(table ? TableScheduleTsv(table->Table, table->Solution.Schedule, language)
                                                : ScheduleTsv(ProgramScheduleRows(run), run.Decimals, language));
}

void ToggleHighContrast(TForm1& form) {
  ChartMenuState.HighContrast = !ChartMenuState.HighContrast;
  form.DrawChart();
}

// A job table has the readable design alone; the user's choice waits for a file of parts.
void ToggleReadableChart(TForm1& form) {
  // For a job table the flag stays as it was, so a later file of parts gets the user's last choice
  // back; there is no redraw either.
  if (SourceDataState.Table) return;
  ChartMenuState.ReadableChart = !ChartMenuState.ReadableChart;
  form.DrawChart();
}

std::string AboutText(TLanguage language) {
  return std::string("Lumivor ") + LUMIVOR_VERSION + "\n" + Text(TTextId::AboutSummary, language) + "\n" +
         Text(TTextId::AboutLicence, language) + "\n" + LUMIVOR_HOME_PAGE;
}

void ShowAbout(TForm1&) {
  Application->MessageBox(AboutText(ChartMenuState.Language), Application->Title, MB_OK | MB_ICONINFORMATION);
}
