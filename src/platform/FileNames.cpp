#include "platform/FileNames.h"

namespace {

// Where the last component of a path may begin after: on Windows a drive ("C:flow.exe")
// and either slash end a folder name.
#ifdef _WIN32
constexpr const char* Separators = "\\/:";
#else
constexpr const char* Separators = "/";
#endif

}  // namespace

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  const std::string::size_type nameStart = path.find_last_of(Separators) + 1;  // npos + 1 == 0
  const std::string::size_type dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return path + extension;
  return path.substr(0, dot) + extension;
}
