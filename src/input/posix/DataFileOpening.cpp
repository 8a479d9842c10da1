#include "input/DataFileOpening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsRegularFile(int descriptor) {
  struct stat status;
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Lets reads wait for the file again, as they do on a file opened the usual way.
bool MakeReadsWait(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

bool StandardInputIsDataFile() {
  struct stat status;
  if (fstat(STDIN_FILENO, &status) != 0 || S_ISDIR(status.st_mode) || S_ISBLK(status.st_mode)) return false;
  return !S_ISCHR(status.st_mode) || isatty(STDIN_FILENO);
}

std::FILE* OpenDataFile(const std::string& path) {
  // Opened without waiting, so that a FIFO is refused at once instead of holding the program,
  // and without taking a terminal as the program's own; its kind is looked at before any read.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  std::FILE* file = IsRegularFile(descriptor) && MakeReadsWait(descriptor) ? fdopen(descriptor, "rb") : nullptr;
  if (file == nullptr) close(descriptor);
  return file;
}
