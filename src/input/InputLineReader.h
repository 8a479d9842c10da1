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
  // A reader for notes also tells what it dropped that a person may not expect to be
  // dropped: a carriage return that ends no line, and text after the Ctrl-Z.
  explicit InputLineReader(std::FILE* file, bool forNotes = false) : file_(file), forNotes_(forNotes) {}

  // Copies the next input line into `line` (no terminator) and returns its length; 0 once
  // the content has ended.
  int ReadLine(char (&line)[MaxInputLine]);

  // For notes: the place, counted in the characters delivered, of the first character other
  // than a line feed that follows a carriage return; -1 while there is none. The lines of a
  // file that ends its lines with carriage returns alone read as one.
  long long LoneCarriageReturnAt() const { return loneCarriageReturnAt_; }
  // For notes: whether anything follows the Ctrl-Z that ended the content.
  bool TextAfterCtrlZ() const { return textAfterCtrlZ_; }

 private:
  // True while characters are left: when the block has been used up, reads the next one,
  // cut at a Ctrl-Z and with its carriage returns taken out. The file is read a block at a
  // time, since a call to the C library per character makes a long file slow to read.
  bool CharactersLeft();
  // Looks for a lone carriage return among the first `count` characters of the block, before
  // the carriage returns are taken out.
  void FindLoneCarriageReturn(std::size_t count);

  std::FILE* file_;
  char block_[1 << 16];
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  // Set at a Ctrl-Z as at the file's end: from there on nothing more is read.
  bool ended_ = false;

  // What a reader for notes looks out for as it reads.
  bool forNotes_;
  long long loneCarriageReturnAt_ = -1;
  long long kept_ = 0;  // the characters other than carriage returns looked at so far
  bool afterCarriageReturn_ = false;
  bool textAfterCtrlZ_ = false;
};
