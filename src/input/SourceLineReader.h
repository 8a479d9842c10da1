#pragma once
// Reads the source data file in text mode, one input line at a time: every carriage return
// is dropped wherever it stands, a Ctrl-Z ends the content, and an input line is what one
// read delivers: up to and including the next line feed, but never more than 78 characters.
// It knows nothing of values; a read error counts as the end of the file.

#include <cstddef>
#include <cstdio>

constexpr int MaxInputLine = 78;

class SourceLineReader {
 public:
  // What one read takes from the file: small enough that the characters the system has just
  // copied in are still in the processor's first cache when the lines are cut and scanned.
  static constexpr std::size_t BufferSize = 1 << 14;

  explicit SourceLineReader(std::FILE* file) : file_(file) {}

  // Points `line` at the next input line (no terminator; valid until the next call) and
  // returns its length; 0 once nothing is left. A line that lies whole in the buffer is
  // handed out where it stands; only one cut by a carriage return or the buffer's end is
  // gathered.
  int ReadLine(const char** line);

 private:
  bool Refill();
  int GatherLine();
  // Where the next carriage return and the next Ctrl-Z at or after `position_` stand in the
  // buffer (`length_` when there is none): the characters before both are copied as they are.
  std::size_t NextControl() const { return nextCarriageReturn_ < nextCtrlZ_ ? nextCarriageReturn_ : nextCtrlZ_; }
  std::size_t Find(unsigned char c) const;

  std::FILE* file_;
  unsigned char buffer_[BufferSize];
  char gathered_[MaxInputLine];
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  std::size_t nextCarriageReturn_ = 0;
  std::size_t nextCtrlZ_ = 0;
  bool ended_ = false;
};
