#include "input/DataFileOpening.h"

#include <sys/stat.h>

#include <filesystem>

// The path is UTF-8; the wide-character open takes it whole, whatever the system's code
// page, so a folder such as "Мой Lumivor" works. A device name such as NUL or CON opens too
// but is no data file.
std::FILE* OpenDataFile(const std::string& path) {
  if (path.empty()) return nullptr;
  std::FILE* file = _wfopen(std::filesystem::u8path(path).c_str(), L"rb");
  if (file == nullptr) return nullptr;
  struct _stat64 status;
  if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

// The C library takes every character device for a terminal, NUL (which reads as empty) as
// well as the console, so only a folder is told apart here.
bool StandardInputIsDataFile() {
  struct _stat64 status;
  return _fstat64(_fileno(stdin), &status) == 0 && (status.st_mode & _S_IFMT) != _S_IFDIR;
}
