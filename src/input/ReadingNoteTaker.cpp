#include "input/ReadingNoteTaker.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr int ByteOrderMarkLength = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
// The white space that the conversion passes over; a line feed can only end an input line.
bool IsWhiteSpace(char c) { return c >= '\t' && c <= '\r'; }

// The characters from `from` to `to` of the line as ASCII, so that every language's text
// can show them: a tab as \t, a backslash as \\, and any other byte that is not a printable
// ASCII character as \x and two hex digits.
std::string Written(const char* line, int from, int to) {
  static constexpr char HexDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int i = from; i < to; ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte == '\t') {
      text += "\\t";
    } else if (byte >= ' ' && byte < 127) {
      text += line[i];
    } else {
      text += "\\x";
      text += HexDigits[byte / 16];
      text += HexDigits[byte % 16];
    }
  }
  return text;
}

// Where the word that holds `from` ends: at a space or the line feed, as far as the scan went.
int WordEnd(const ScannedLine& line, int from) {
  while (from < line.places.stop && line.characters[from] != ' ' && line.characters[from] != '\n') ++from;
  return from;
}

bool HoldsMoreThanWhiteSpace(const char* line, int from, int to) {
  return std::any_of(line + from, line + to, [](char c) { return !IsWhiteSpace(c); });
}

}  // namespace

void ReadingNoteTaker::Take(int offset, TNoteKind kind, std::vector<std::string> arguments) {
  lineNotes_.push_back({line_, column_ + offset, kind, std::move(arguments)});
}

void ReadingNoteTaker::NoteLine(const ScannedLine& line, const InputLineReader& reader) {
  lineNotes_.clear();
  NoteCarriageReturn(line, reader);
  NoteCut(line);
  NoteValues(line);
  NoteHiddenNumbers(line);
  std::stable_sort(lineNotes_.begin(), lineNotes_.end(),
                   [](const TReadingNote& a, const TReadingNote& b) { return a.Column < b.Column; });
  for (TReadingNote& note : lineNotes_) notes_.Add(std::move(note));
  KeepDataLine(line);
  MoveOn(line);
}

// One note for the file is enough: where it has one lone carriage return, it mostly has them
// at the end of every line.
void ReadingNoteTaker::NoteCarriageReturn(const ScannedLine& line, const InputLineReader& reader) {
  const long long at = reader.LoneCarriageReturnAt();
  if (carriageReturnNoted_ || at < offset_ || at >= offset_ + line.length) return;
  Take(static_cast<int>(at - offset_), TNoteKind::CarriageReturnAlone, {});
  carriageReturnNoted_ = true;
}

// A cut matters only where the rest holds values: they form a data line of their own, and
// a number that the cut ran through gives two.
void ReadingNoteTaker::NoteCut(const ScannedLine& line) {
  if (!afterCut_ || line.found == 0) return;
  const ValuePlace& first = line.places.values[0];
  if (numberAtCut_ && first.begin == 0 && first.digits == 0) {
    Take(0, TNoteKind::NumberCut,
         {writtenAtCut_ + Written(line.characters, 0, first.end), std::to_string(valueAtCut_),
          std::to_string(line.values[0].value)});
  } else {
    Take(0, TNoteKind::LineCut, {});
  }
}

// A value read again by the scan of a later space is noted as such, and nothing else of it.
void ReadingNoteTaker::NoteValues(const ScannedLine& line) {
  for (int v = 0; v < line.found; ++v) {
    const ValuePlace& place = line.places.values[v];
    const std::string value = std::to_string(line.values[v].value);
    if (v > 0 && place.digits == line.places.values[v - 1].digits) {
      Take(place.begin, TNoteKind::ReadTwice, {value});
      continue;
    }
    if (line.values[v].range != NumberRange::Inside) {
      Take(place.begin, TNoteKind::OutOfRange, {Written(line.characters, place.begin, place.end), value});
    }
    const int wordEnd = WordEnd(line, place.end);
    if (HoldsMoreThanWhiteSpace(line.characters, place.end, wordEnd)) {
      const TNoteKind kind =
          IsWhiteSpace(line.characters[place.end]) ? TNoteKind::WhiteSpaceIsNoSeparator : TNoteKind::NumberWithTail;
      Take(place.begin, kind, {Written(line.characters, place.begin, wordEnd), value});
    }
  }
}

// Digits that no value took and that do not follow one in its word: a character other than
// a space stands before them. The digits after a value in its word were noted with it.
void ReadingNoteTaker::NoteHiddenNumbers(const ScannedLine& line) {
  const char* const c = line.characters;
  const bool fileStartsWithMark = line_ == 1 && column_ == 1 && line.length >= ByteOrderMarkLength &&
                                  std::memcmp(c, ByteOrderMark, ByteOrderMarkLength) == 0;
  int v = 0;
  for (int i = 0; i < line.places.stop;) {
    if (v < line.found && i == line.places.values[v].begin) {
      i = WordEnd(line, line.places.values[v].end);
      while (v < line.found && line.places.values[v].begin < i) ++v;
    } else if (IsDigit(c[i])) {
      const int begin = i > 0 && IsSign(c[i - 1]) ? i - 1 : i;
      while (i < line.places.stop && IsDigit(c[i])) ++i;
      const bool afterMark = fileStartsWithMark && begin == ByteOrderMarkLength;
      Take(begin, afterMark ? TNoteKind::ByteOrderMark : TNoteKind::NumberHidden, {Written(c, begin, i)});
    } else {
      ++i;
    }
  }
}

void ReadingNoteTaker::KeepDataLine(const ScannedLine& line) {
  if (line.found == 0) return;
  if (dataLines_ < 2) {
    DataLine& kept = firstDataLines_[dataLines_];
    kept.line = line_;
    kept.count = std::min(line.found, PartCapacity);
    for (int v = 0; v < kept.count; ++v) kept.columns[v] = column_ + line.places.values[v].begin;
  }
  ++dataLines_;
}

void ReadingNoteTaker::MoveOn(const ScannedLine& line) {
  const bool endsWithLineFeed = line.characters[line.length - 1] == '\n';
  afterCut_ = line.length == MaxInputLine && !endsWithLineFeed;
  numberAtCut_ = afterCut_ && line.found > 0 && line.places.values[line.found - 1].end == line.length;
  if (numberAtCut_) {
    const ValuePlace& last = line.places.values[line.found - 1];
    writtenAtCut_ = Written(line.characters, last.begin, last.end);
    valueAtCut_ = line.values[line.found - 1].value;
  }
  offset_ += line.length;
  if (endsWithLineFeed) {
    ++line_;
    column_ = 1;
  } else {
    column_ += line.length;
  }
}

// The Ctrl-Z stands where the next input line would have begun.
void ReadingNoteTaker::NoteEnd(const InputLineReader& reader) {
  if (reader.TextAfterCtrlZ()) notes_.Add({line_, column_, TNoteKind::TextAfterCtrlZ, {}});
  NoteMissingTimes();
}

// Noted at the first value of the longer data line that has no partner on the other.
void ReadingNoteTaker::NoteMissingTimes() {
  const int first = firstDataLines_[0].count;
  const int second = firstDataLines_[1].count;
  if (first == second) return;
  const bool secondIsShorter = first > second;
  const DataLine& longer = firstDataLines_[secondIsShorter ? 0 : 1];
  const int shorter = std::min(first, second);
  std::string parts;
  for (int part = shorter + 1; part <= longer.count; ++part) {
    parts += (parts.empty() ? "" : ", ") + std::to_string(part);
  }
  notes_.Add({longer.line, longer.columns[shorter], TNoteKind::MissingTimes, {secondIsShorter ? "2" : "1", parts}});
}
