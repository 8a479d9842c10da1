#include "input/InputLineReader.h"

namespace {
constexpr int CarriageReturn = 13;
constexpr int LineFeed = 10;
constexpr int CtrlZ = 26;
}  // namespace

int InputLineReader::ReadLine(char (&line)[MaxInputLine]) {
  int length = 0;
  while (!ended_ && length < MaxInputLine) {
    const int c = std::getc(file_);
    if (c == EOF || c == CtrlZ) {
      ended_ = true;
    } else if (c != CarriageReturn) {
      line[length++] = static_cast<char>(c);
      if (c == LineFeed) break;
    }
  }
  return length;
}
