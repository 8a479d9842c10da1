#include "platform/FileNames.h"

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  const std::string::size_type nameStart = path.find_last_of('/') + 1;  // npos + 1 == 0
  const std::string::size_type dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return path + extension;
  return path.substr(0, dot) + extension;
}
