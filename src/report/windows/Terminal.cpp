// A terminal on Windows: a console. _isatty alone also holds for the NUL device, which has
// no console mode.

#include "report/Terminal.h"

#include <io.h>
#include <windows.h>

bool IsTerminal(std::FILE* stream) {
  const int descriptor = _fileno(stream);
  if (!_isatty(descriptor)) return false;
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}
