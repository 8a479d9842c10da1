#include "input/SourceLineReader.h"

namespace {
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char CtrlZ = 26;
}  // namespace

bool SourceLineReader::Refill() {
  if (ended_) return false;
  length_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  if (length_ == 0) ended_ = true;
  return length_ != 0;
}

int SourceLineReader::ReadLine(char* line) {
  int count = 0;
  while (count < MaxInputLine) {
    if (position_ == length_ && !Refill()) break;
    const unsigned char c = buffer_[position_++];
    if (c == CarriageReturn) continue;
    if (c == CtrlZ) {
      ended_ = true;
      length_ = position_ = 0;
      break;
    }
    line[count++] = static_cast<char>(c);
    if (c == LineFeed) break;
  }
  return count;
}
