#pragma once
// Scratch files for the tests, removed when the test ends. Paths are UTF-8.

#include <string>
#include <vector>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Writes `content` byte for byte to the file `name` in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

// The bytes of a file; empty when it cannot be read.
std::string FileContents(const std::string& path);

// The names in a folder, hidden files and links included, in order: to tell what a program
// left there.
std::vector<std::string> NamesIn(const std::string& folder);
