/*
 * Sends a writer's content to standard output, into an existing file in place, or to a file
 * replaced whole, by what OutputKindOf reports, and turns each failure into one error line.
 */
#include "export/OutputFile.h"

#include <cerrno>
#include <cstring>

namespace {

bool WriteInPlace(const std::string& path, const TContentWriter& write, std::string& error) {
  std::string why;
  std::FILE* file = OpenInPlace(path, why);
  bool written = file != nullptr && WriteAndFlush(write, file, why);
  // A failing fclose fails a write that had succeeded, since fclose flushes what is buffered; an
  // earlier failure keeps its own reason.
  if (file != nullptr && std::fclose(file) != 0 && written) {
    written = false;
    why = std::strerror(errno);
  }
  if (!written) error = "cannot write " + path + ": " + why;
  return written;
}

}  // namespace

bool WriteOutputFile(const std::string& path, const TContentWriter& write, std::string& error) {
  switch (OutputKindOf(path)) {
    case TOutputKind::StandardOutput: {
      std::string why;
      if (WriteAndFlush(write, stdout, why)) return true;
      error = "write error: " + why;
      return false;
    }
    case TOutputKind::InPlace:
      return WriteInPlace(path, write, error);
    case TOutputKind::Replaced:
      break;
  }
  return WriteFileByReplacing(path, write, error);
}
