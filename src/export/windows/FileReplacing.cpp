// Replacing a file on Windows: the new file is made here, so that no other program's file of
// that name is written over, and moved over the target once it is whole.

#include "export/FileReplacing.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "export/windows/SystemMessage.h"

namespace {

// A new file in the folder of `target`, open for writing, and its name in `scratch`. The name
// is short, so that a target whose name is as long as the system takes can still be replaced.
HANDLE CreateScratchFile(const std::filesystem::path& target, std::wstring& scratch) {
  const std::wstring process = std::to_wstring(GetCurrentProcessId());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path name = L".lumivor-report-" + process + L"-" + std::to_wstring(attempt);
    scratch = (target.parent_path() / name).wstring();
    const HANDLE file =
        CreateFileW(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Fills the file through a C stream, has the system keep it on disk, and closes it.
bool WriteAndClose(const TContentWriter& write, HANDLE handle, std::string& why) {
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  std::FILE* file = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
  if (file == nullptr) {
    why = std::strerror(errno);
    if (descriptor >= 0) {
      _close(descriptor);
    } else {
      CloseHandle(handle);
    }
    return false;
  }
  bool written = write(file, why);
  if (written && std::fflush(file) != 0) {
    written = false;
    why = std::strerror(errno);
  } else if (written && !FlushFileBuffers(handle)) {
    written = false;
    why = SystemMessage(GetLastError());
  }
  if (std::fclose(file) != 0 && written) {
    written = false;
    why = std::strerror(errno);
  }
  return written;
}

}  // namespace

bool WriteFileByReplacing(const std::string& path, const TContentWriter& write, std::string& error) {
  const std::wstring target = std::filesystem::u8path(path).wstring();
  std::wstring scratch;
  const HANDLE file = CreateScratchFile(target, scratch);
  if (file == INVALID_HANDLE_VALUE) {
    error = "cannot write " + path + ": " + SystemMessage(GetLastError());
    return false;
  }
  std::string why;
  bool written = WriteAndClose(write, file, why);
  if (written && !MoveFileExW(scratch.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    written = false;
    why = SystemMessage(GetLastError());
  }
  if (written) return true;
  DeleteFileW(scratch.c_str());
  error = "cannot write " + path + ": " + why;
  return false;
}
