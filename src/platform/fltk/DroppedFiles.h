#pragma once
// What a drop of files on the window carries: a text/uri-list of file: URIs, one a line, or
// plain paths one a line, as some file managers send them.

#include <functional>
#include <string>

// The first local file in the dropped text, as a path; empty when it names none or holds a
// NUL byte.
std::string FirstDroppedFile(const std::string& text);

// Hands the file of a drop over in the next turn of FLTK's loop: a box its reading may bring
// up must not keep the program the file came from waiting for the drop to end. Of two drops
// in one turn the later counts; a drop that names no file changes nothing.
class DropHandOver {
 public:
  explicit DropHandOver(std::function<void(const std::string& path)> handOver);
  ~DropHandOver();
  DropHandOver(const DropHandOver&) = delete;
  DropHandOver& operator=(const DropHandOver&) = delete;

  // Takes the text of a drop.
  void Take(const std::string& text);

 private:
  static void HandOver(void* self);

  std::function<void(const std::string& path)> handOver_;
  std::string path_;
};
