/*
 * Wraps a Windows handle in a CRT descriptor, then a binary write stream.
 */
#include "export/windows/HandleStream.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>

std::FILE* StreamOfHandle(HANDLE handle, std::string& why) {
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  std::FILE* file = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
  if (file != nullptr) return file;
  why = std::strerror(errno);
  // Closing the descriptor closes its handle too; without one the handle is closed directly.
  if (descriptor >= 0) {
    _close(descriptor);
  } else {
    CloseHandle(handle);
  }
  return nullptr;
}
