/*
 * Reads the /proc/self/exe link; any error, as without /proc, gives an empty path.
 */
#include "platform/fltk/ProgramPath.h"

#include <filesystem>
#include <system_error>

std::string RunningProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}
