#pragma once
// What a drop of files on the window carries: a text/uri-list of file: URIs, one a line, or
// plain paths one a line, as some file managers send them.

#include <string>
#include <utility>

// The first local file in the dropped text, as a path; empty when it names none or holds a
// NUL byte.
std::string FirstDroppedFile(const std::string& text);

// The file of the last drop that named one, until the window takes it to read: of two drops
// in one turn of the loop the later counts, and a drop that names no file changes nothing.
class PendingDrop {
 public:
  void Take(const std::string& text);
  // The file to read, once; empty when no drop has named one since.
  std::string HandOver() { return std::exchange(path_, std::string()); }

 private:
  std::string path_;
};
