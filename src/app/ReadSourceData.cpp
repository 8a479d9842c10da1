#include "app/ReadSourceData.h"

#include <utility>

#include "app/SourceDataState.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "model/TableStates.h"
#include "platform/Application.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxFlags.h"
#include "schedule/ScheduleRunBuilding.h"

std::string SourceDataFile() {
  if (SourceDataState.ChosenFile) return *SourceDataState.ChosenFile;
  // Without the program's own path there is no file beside it: an empty path is refused
  // rather than ".txt" looked for in the current folder.
  const std::string& program = Application->ExeName;
  return program.empty() ? std::string() : ChangeFileExt(program, ".txt");
}

bool ReadSourceData() {
  SourceDataState.Notes = {};
  const char* failure = LoadSourceFile(SourceDataFile(), &SourceDataState.Notes);
  if (failure == nullptr) return true;
  ShowSourceDataFailure(failure);
  return false;
}

void ScheduleSourceData() { SourceDataState.Run = BuildScheduleRun(std::move(SourceDataState.Notes)); }

const char* ReloadSourceData() {
  PrepareTablesForReload();
  SourceDataState.Notes = {};
  const char* failure = LoadSourceFile(SourceDataFile(), &SourceDataState.Notes);
  if (failure == nullptr) ScheduleSourceData();
  return failure;
}

void ShowSourceDataFailure(const char* failure) {
  Application->MessageBox(failure, SourceDataCaption, MB_OK | MB_ICONWARNING);
}
