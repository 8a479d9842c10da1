/*
 * ScratchFolder makes a unique folder under the system temp directory when it is constructed, and
 * removes it with all its contents when it is destroyed. Write stores a file there in binary mode,
 * so line ends reach the file byte for byte.
 */
#include "TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumivor-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so it is given the string's own buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
  const std::string path = path_ + "/" + name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}
