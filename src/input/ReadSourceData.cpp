/*
 * Loads the .txt file named after the executable and, if that fails, shows why in a warning box
 * and returns false.
 */
#include "input/ReadSourceData.h"

#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "platform/Application.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxFlags.h"

bool ReadSourceData() {
  const char* failure = LoadSourceFile(ChangeFileExt(Application->ExeName, ".txt"));
  if (failure == nullptr) return true;
  Application->MessageBox(failure, SourceDataCaption, MB_OK | MB_ICONWARNING);
  return false;
}
