/*
 * Reads the data file into SourceDataState and builds the run shown from it. LoadSourceData clears
 * the notes and any table read before, then picks the reader by the file's name.
 * ScheduleSourceData consumes what the load left, moving notes and table out, so it must follow a
 * clean load, once. A failure comes back as a TSourceDataFailure: ReadSourceData shows its box,
 * and ReloadSourceData returns it.
 */
#include "app/ReadSourceData.h"

#include <cstring>
#include <utility>

#include "app/ChartMenuState.h"
#include "app/SourceDataState.h"
#include "app/TableSearch.h"
#include "export/TableErrorTexts.h"
#include "export/Texts.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "jobtable/JobTableReading.h"
#include "jobtable/TableFile.h"
#include "model/TableStates.h"
#include "platform/Application.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxFlags.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

// The seed's boxes are Russian whatever the user's language.
std::optional<TSourceDataFailure> LoadPartsFile(const std::string& path) {
  // A null message means the parts were read. Any other is shown as it stands, and counts as a
  // missing file only when its text equals the not-found message.
  const char* failure = LoadSourceFile(path, &SourceDataState.Notes);
  if (failure == nullptr) return std::nullopt;
  return TSourceDataFailure{failure, SourceDataCaption, std::strcmp(failure, FileNotFoundMessage) == 0};
}

// A table's boxes speak the menu's language.
std::optional<TSourceDataFailure> LoadJobTable(const std::string& path) {
  const TLanguage language = ChartMenuState.Language;
  const std::string caption = Text(TTextId::TableErrorCaption, language);
  const TTableFile file = LoadTableFile(path);
  if (file.Fault != TTableFileFault::None) {
    return TSourceDataFailure{TableFileFaultText(file.Fault, language), caption,
                              file.Fault == TTableFileFault::NotFound};
  }
  TTableReading reading = ReadJobTable(file.Bytes, TTableRows::Detect);
  // The notes are kept even when the table is refused.
  SourceDataState.Notes = std::move(reading.Notes);
  if (!reading.Table) return TSourceDataFailure{TableErrorLine(reading.Error, language), caption};
  SourceDataState.TableRead = std::move(reading.Table);
  return std::nullopt;
}

std::optional<TSourceDataFailure> LoadSourceData() {
  // Cleared first, so a failed reading leaves no notes or table of an earlier file behind.
  SourceDataState.Notes = {};
  SourceDataState.TableRead.reset();
  const std::string path = SourceDataFile();
  return IsTableFileName(path) ? LoadJobTable(path) : LoadPartsFile(path);
}

}  // namespace

std::string SourceDataFile() {
  if (SourceDataState.ChosenFile) return *SourceDataState.ChosenFile;
  // Without the program's own path there is no file beside it: an empty path is refused
  // rather than ".txt" looked for in the current folder.
  const std::string& program = Application->ExeName;
  return program.empty() ? std::string() : ChangeFileExt(program, ".txt");
}

bool ReadSourceData() {
  const std::optional<TSourceDataFailure> failure = LoadSourceData();
  if (failure) ShowSourceDataFailure(*failure);
  return !failure;
}

void ScheduleSourceData() {
  // The search works on the run before, so it is stopped before that run is replaced.
  StopTableSearch();
  std::optional<TJobTable>& table = SourceDataState.TableRead;
  if (!table) {
    // For a file of parts any table run is dropped, so the data is no longer treated as a table.
    SourceDataState.Table.reset();
    SourceDataState.Run = BuildScheduleRun(std::move(SourceDataState.Notes));
    return;
  }
  SourceDataState.Table =
      BuildTableRun(std::move(*table), std::move(SourceDataState.Notes), TFlowShopMethod::Best, BeforeSearchOptions());
  // The table has been moved into the run; resetting the emptied optional marks it as consumed.
  table.reset();
  // The run shown is copied from the table's run.
  SourceDataState.Run = SourceDataState.Table->Run;
}

std::optional<TSourceDataFailure> ReloadSourceData() {
  PrepareTablesForReload();
  std::optional<TSourceDataFailure> failure = LoadSourceData();
  // Only a clean load is scheduled; after a failure the run stays that of the last good file.
  if (!failure) ScheduleSourceData();
  return failure;
}

void ShowSourceDataFailure(const TSourceDataFailure& failure) {
  Application->MessageBox(failure.Text, failure.Caption, MB_OK | MB_ICONWARNING);
}
