#include "export/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

TOutputKind OutputKindOf(const std::string& path) {
  if (path == StandardOutputName) return TOutputKind::StandardOutput;
  struct stat target;
  if (stat(path.c_str(), &target) != 0) return TOutputKind::Replaced;
  struct stat output;
  if (fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == target.st_dev && output.st_ino == target.st_ino) {
    return TOutputKind::StandardOutput;
  }
  return S_ISREG(target.st_mode) ? TOutputKind::Replaced : TOutputKind::InPlace;
}

std::FILE* OpenInPlace(const std::string& path, std::string& why) {
  // Without O_NONBLOCK, opening a FIFO waits until some program opens it for reading.
  const int descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    why = errno == ENXIO ? "no program reads from it" : std::strerror(errno);
    return nullptr;
  }
  // Blocking again once open, so that a reader slower than the writer still gets it all.
  const int flags = fcntl(descriptor, F_GETFL);
  std::FILE* file =
      flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(descriptor, "wb") : nullptr;
  if (file == nullptr) {
    why = std::strerror(errno);
    close(descriptor);
  }
  return file;
}
