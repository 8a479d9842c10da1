#pragma once
// Reads the data file in text mode, one input line at a time, as a C `fgets` into a buffer
// of 79 characters would: every carriage return is dropped wherever it stands, a Ctrl-Z ends
// the content, and an input line runs up to and including the next line feed, but never
// past 78 characters. It knows nothing of values; a read error counts as the end of the file.

#include <cstddef>
#include <cstdio>

constexpr int MaxInputLine = 78;

class InputLineReader {
 public:
  explicit InputLineReader(std::FILE* file) : file_(file) {}

  // Copies the next input line into `line` (no terminator) and returns its length; 0 once
  // the content has ended.
  int ReadLine(char (&line)[MaxInputLine]);

 private:
  // True while characters are left: when the block has been used up, reads the next one,
  // cut at a Ctrl-Z and with its carriage returns taken out. The file is read a block at a
  // time, since a call to the C library per character makes a long file slow to read.
  bool CharactersLeft();

  std::FILE* file_;
  char block_[1 << 16];
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  // Set at a Ctrl-Z as at the file's end: from there on nothing more is read.
  bool ended_ = false;
};
