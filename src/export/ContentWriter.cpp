/*
 * Adapts a byte string into a content writer, and runs any writer followed by a flush, reporting
 * the C library's error text on failure.
 */
#include "export/ContentWriter.h"

#include <cerrno>
#include <cstring>

TContentWriter BytesWriter(const std::string& bytes) {
  return [&bytes](std::FILE* file, std::string& why) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return true;
    why = std::strerror(errno);
    return false;
  };
}

bool WriteAndFlush(const TContentWriter& write, std::FILE* file, std::string& why) {
  if (!write(file, why)) return false;
  // errno is cleared so that a stale value is not reported; a stream error that sets none is
  // reported as EIO.
  errno = 0;
  if (std::fflush(file) == 0 && !std::ferror(file)) return true;
  why = std::strerror(errno != 0 ? errno : EIO);
  return false;
}
