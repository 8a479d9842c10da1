/*
 * ScratchFolder makes a new folder with a random name under the system's temporary folder and
 * removes it and everything in it on destruction. Write puts files into it, and FileContents and
 * NamesIn read files and listings back. Every path goes through u8path, so it is taken as UTF-8.
 */
#include "TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

// A new folder of a name no other run has taken; create_directory makes it atomically and
// tells when it was there already.
ScratchFolder::ScratchFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  // Tries at most 100 random names and stops at the first folder it manages to create.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate = temporary / ("lumivor-test-" + std::to_string(random()));
    // A false result means the name was taken, so the loop draws another number.
    if (std::filesystem::create_directory(candidate)) path_ = candidate.u8string();
  }
  if (path_.empty()) throw std::runtime_error("cannot make a scratch folder");
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(std::filesystem::u8path(path_)); }

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder))) {
    names.push_back(entry.path().filename().u8string());
  }
  // Sorted so the list does not depend on the order in which the system lists entries.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
  const std::string path = path_ + "/" + name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(std::filesystem::u8path(path), std::ios::binary) << content;
  return path;
}

std::string FileContents(const std::string& path) {
  std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
  // A stream that failed to open gives an end iterator at once, so the result is empty.
  return std::string(std::istreambuf_iterator<char>(file), {});
}
