#include "input/SourceLineReader.h"

#include <cstring>

namespace {
constexpr char CarriageReturn = 13;
constexpr char CtrlZ = 26;

// Takes every carriage return out of the `count` characters at `text`, closing up the rest,
// and returns how many are left.
std::size_t DropCarriageReturns(char* text, std::size_t count) {
  const char* const end = text + count;
  auto* kept = static_cast<char*>(std::memchr(text, CarriageReturn, count));
  if (kept == nullptr) return count;
  for (const char* run = kept + 1; run < end;) {
    if (*run == CarriageReturn) {  // one of a row: passed over without a search of its own
      ++run;
      continue;
    }
    const auto* found = static_cast<const char*>(std::memchr(run, CarriageReturn, end - run));
    const char* runEnd = found != nullptr ? found : end;
    std::memmove(kept, run, runEnd - run);
    kept += runEnd - run;
    run = runEnd + 1;
  }
  return kept - text;
}

}  // namespace

bool SourceLineReader::Refill() {
  if (ended_) return false;  // the lines of the last read have all been handed out
  const std::size_t rest = length_ - position_;
  std::memmove(buffer_, buffer_ + position_, rest);
  position_ = 0;
  length_ = rest;
  std::size_t count = std::fread(buffer_ + rest, 1, BufferSize, file_);
  ended_ = count < BufferSize;  // fread reads all it was asked for unless the file ends or fails
  if (const void* ctrlZ = std::memchr(buffer_ + rest, CtrlZ, count)) {
    count = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - (buffer_ + rest));
    ended_ = true;
  }
  length_ += DropCarriageReturns(buffer_ + rest, count);
  return true;
}
