#include "input/DataFileOpening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opened without waiting, so that a FIFO with no writer cannot hold the program up before
// it is refused; a folder opens too, but reads as nothing.
std::FILE* OpenDataFile(const std::string& path) {
  if (path.empty()) return nullptr;
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status;
  std::FILE* file = nullptr;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0) {
    file = fdopen(descriptor, "rb");
  }
  if (file == nullptr) close(descriptor);
  return file;
}
