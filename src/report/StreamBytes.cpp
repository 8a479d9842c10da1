/*
 * Writes a string's bytes and flushes them, giving the system's reason on failure, or EIO when
 * errno stays zero.
 */
#include "report/StreamBytes.h"

#include <cerrno>
#include <cstring>

bool WriteStreamBytes(std::FILE* stream, const std::string& text, std::string& why) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return true;
  why = std::strerror(errno != 0 ? errno : EIO);
  return false;
}
