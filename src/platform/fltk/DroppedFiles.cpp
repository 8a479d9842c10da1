#include "platform/fltk/DroppedFiles.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <utility>

namespace {

// Undoes the %XX escapes; nothing when one is broken or stands for a NUL, which no path holds.
std::optional<std::string> Unescaped(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    const std::string hex = text.substr(i + 1, 2);
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (hex.size() < 2 || !isHex(hex[0]) || !isHex(hex[1]) || hex == "00") return std::nullopt;
    decoded += static_cast<char>(std::stoi(hex, nullptr, 16));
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
  if (strncasecmp(uri.c_str(), "file:", 5) != 0) return std::nullopt;
  std::string rest = uri.substr(5);
  if (rest.compare(0, 2, "//") == 0) {
    const std::size_t pathStart = rest.find('/', 2);
    if (pathStart == std::string::npos || !IsThisMachine(rest.substr(2, pathStart - 2))) return std::nullopt;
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
