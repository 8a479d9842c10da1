#include "input/SourceLineReader.h"

#include <algorithm>
#include <cstring>

#include "input/LineClasses.h"

namespace {
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char CtrlZ = 26;

// The first line feed among the `room` characters at `from`, or nullptr: sixteen at a time,
// the last sixteen ending where the room ends, since a line is too short for memchr's set-up
// to pay. A whole line's room, the commonest, is searched at fixed places.
const unsigned char* FirstLineFeed(const unsigned char* from, std::size_t room) {
  const char* text = reinterpret_cast<const char*>(from);
  if (room == MaxInputLine) {
    for (const int chunk : {0, 16, 32, 48, MaxInputLine - ChunkLength}) {
      if (const uint32_t feeds = LineFeedsIn(text + chunk)) return from + chunk + __builtin_ctz(feeds);
    }
    return nullptr;
  }
  if (room < ChunkLength) return static_cast<const unsigned char*>(std::memchr(from, LineFeed, room));
  for (std::size_t start = 0;; start += ChunkLength) {
    const std::size_t chunk = std::min(start, room - ChunkLength);
    if (const uint32_t feeds = LineFeedsIn(text + chunk)) return from + chunk + __builtin_ctz(feeds);
    if (chunk == room - ChunkLength) return nullptr;
  }
}

}  // namespace

std::size_t SourceLineReader::Find(unsigned char c) const {
  const void* found = std::memchr(buffer_ + position_, c, length_ - position_);
  return found != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - buffer_) : length_;
}

bool SourceLineReader::Refill() {
  if (ended_) return false;
  length_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  nextCarriageReturn_ = Find(CarriageReturn);
  nextCtrlZ_ = Find(CtrlZ);
  if (length_ == 0) ended_ = true;
  return length_ != 0;
}

int SourceLineReader::ReadLine(const char** line) {
  if (position_ == length_) Refill();
  const std::size_t room = std::min<std::size_t>(MaxInputLine, NextControl() - position_);
  const unsigned char* feed = FirstLineFeed(buffer_ + position_, room);
  if (feed != nullptr || room == MaxInputLine) {
    const char* start = reinterpret_cast<const char*>(buffer_ + position_);
    const std::size_t taken = feed != nullptr ? static_cast<std::size_t>(feed - (buffer_ + position_)) + 1 : room;
    position_ += taken;
    *line = start;
    return static_cast<int>(taken);
  }
  *line = gathered_;
  return GatherLine();
}

// Copies whole runs of plain characters at once, up to the line feed; only a carriage return
// or a Ctrl-Z is taken on its own.
int SourceLineReader::GatherLine() {
  int count = 0;
  while (count < MaxInputLine) {
    if (position_ == length_ && !Refill()) break;
    const std::size_t control = NextControl();
    if (position_ < control) {
      const std::size_t room = std::min<std::size_t>(MaxInputLine - count, control - position_);
      const unsigned char* feed = FirstLineFeed(buffer_ + position_, room);
      const std::size_t taken = feed != nullptr ? static_cast<std::size_t>(feed - (buffer_ + position_)) + 1 : room;
      std::memcpy(gathered_ + count, buffer_ + position_, taken);
      count += static_cast<int>(taken);
      position_ += taken;
      if (feed != nullptr) break;
      continue;
    }
    if (buffer_[position_] == CtrlZ) {
      ended_ = true;
      length_ = position_ = nextCarriageReturn_ = nextCtrlZ_ = 0;  // nothing is left to hand out
      break;
    }
    ++position_;  // a carriage return is dropped
    nextCarriageReturn_ = Find(CarriageReturn);
  }
  return count;
}
