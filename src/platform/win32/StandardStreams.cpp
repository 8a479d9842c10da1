/*
 * Finds which of standard output and error lead nowhere, attaches only those to the parent's
 * console, and puts both into binary mode.
 */
#include "platform/win32/StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <initializer_list>

namespace {

bool LeadsSomewhere(DWORD standardHandle) {
  const HANDLE handle = GetStdHandle(standardHandle);
  // FILE_TYPE_UNKNOWN: the handle leads to no file, pipe or console.
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ConnectStandardStreams() {
  const bool output = LeadsSomewhere(STD_OUTPUT_HANDLE);
  const bool errors = LeadsSomewhere(STD_ERROR_HANDLE);
  // Attaching fails when the parent has no console; the streams then stay as they were.
  if (!(output && errors) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!errors) std::freopen("CONOUT$", "w", stderr);
  }
  for (std::FILE* stream : {stdout, stderr}) {
    if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);  // a stream that leads nowhere has none
  }
}
