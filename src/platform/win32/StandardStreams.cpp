#include "platform/win32/StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

bool LeadsSomewhere(DWORD standardHandle) {
  const HANDLE handle = GetStdHandle(standardHandle);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ConnectStandardStreams() {
  const bool output = LeadsSomewhere(STD_OUTPUT_HANDLE);
  const bool errors = LeadsSomewhere(STD_ERROR_HANDLE);
  if (!(output && errors) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!errors) std::freopen("CONOUT$", "w", stderr);
  }
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
