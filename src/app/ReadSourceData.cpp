#include "app/ReadSourceData.h"

#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "platform/Application.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxFlags.h"

std::optional<std::string> ChosenSourceDataFile;

std::string SourceDataFile() {
  if (ChosenSourceDataFile) return *ChosenSourceDataFile;
  // Without the program's own path there is no file beside it: an empty path is refused
  // rather than ".txt" looked for in the current folder.
  const std::string& program = Application->ExeName;
  return program.empty() ? std::string() : ChangeFileExt(program, ".txt");
}

bool ReadSourceData() {
  const char* failure = LoadSourceFile(SourceDataFile());
  if (failure == nullptr) return true;
  Application->MessageBox(failure, SourceDataCaption, MB_OK | MB_ICONWARNING);
  return false;
}
