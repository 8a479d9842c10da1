#include "app/ReadSourceData.h"

#include <algorithm>
#include <iterator>

#include "app/SourceDataState.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "model/TableStates.h"
#include "model/Tables.h"
#include "platform/Application.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxFlags.h"
#include "schedule/Schedule.h"

namespace {

void KeepAsLastGood() { std::copy(std::begin(Parts), std::end(Parts), std::begin(SourceDataState.LastGoodParts)); }

void TakeLastGood() {
  std::copy(std::begin(SourceDataState.LastGoodParts), std::end(SourceDataState.LastGoodParts), std::begin(Parts));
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
  const char* failure = LoadSourceFile(SourceDataFile());
  if (failure == nullptr) {
    KeepAsLastGood();
    return true;
  }
  ShowSourceDataFailure(failure);
  return false;
}

const char* ReloadSourceData() {
  PrepareTablesForReload();
  const char* failure = LoadSourceFile(SourceDataFile());
  if (failure == nullptr) {
    KeepAsLastGood();
  } else {
    // The failed reading has emptied the lines and left the times half read: back to the last
    // good times, whose schedule comes out as it was.
    TakeLastGood();
  }
  BuildSchedule();
  return failure;
}

TExplanation ExplainSourceData() {
  PrepareTablesForReload();
  TakeLastGood();
  return BuildExplainedSchedule();
}

void ShowSourceDataFailure(const char* failure) {
  Application->MessageBox(failure, SourceDataCaption, MB_OK | MB_ICONWARNING);
}
