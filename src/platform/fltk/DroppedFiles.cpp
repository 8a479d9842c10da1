#include "platform/fltk/DroppedFiles.h"

#include <strings.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the %XX escapes; nothing when one is broken or stands for a NUL, which no path holds.
std::optional<std::string> Unescaped(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

bool IsThisMachine(const std::string& host) {
  if (host.empty() || strcasecmp(host.c_str(), "localhost") == 0) return true;
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 && strcasecmp(host.c_str(), name) == 0;
}

// The path of a file: URI on this machine: "file:///path", "file://localhost/path",
// "file://HOSTNAME/path" or "file:/path". A URI of another machine or another scheme gives
// nothing.
std::optional<std::string> LocalPath(const std::string& uri) {
  constexpr std::size_t SchemeLength = 5;
  if (uri.size() < SchemeLength || strncasecmp(uri.c_str(), "file:", SchemeLength) != 0) return std::nullopt;
  std::string rest = uri.substr(SchemeLength);
  if (rest.compare(0, 2, "//") == 0) {
    const std::size_t pathStart = rest.find('/', 2);
    if (pathStart == std::string::npos) return std::nullopt;
    const std::string host = rest.substr(2, pathStart - 2);
    if (!IsThisMachine(host)) return std::nullopt;
    rest.erase(0, pathStart);
  }
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  return Unescaped(rest);
}

}  // namespace

std::string FirstDroppedFile(const std::string& text) {
  if (text.find('\0') != std::string::npos) return std::string();  // no list of files holds one
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;  // comments are allowed in a uri-list
    if (line[0] == '/') return line;
    if (const std::optional<std::string> path = LocalPath(line)) return *path;
  }
  return std::string();
}

void PendingDrop::Take(const std::string& text) {
  std::string path = FirstDroppedFile(text);
  if (!path.empty()) path_ = std::move(path);
}
