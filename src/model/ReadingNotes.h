#pragma once
// What a reading of the data file or of a job table passed over or read otherwise than a
// person would expect, noted beside the values it read. A note never changes a value or a
// result; it only says.
// Its arguments are ASCII (numbers, lists of part numbers, and words as written, where a tab
// stands as \t, a backslash as \\ and any other byte outside printable ASCII as \x and two
// hex digits), so that every language's text can take them as they stand.

#include <string>
#include <vector>

enum class TNoteKind {
  WhiteSpaceIsNoSeparator,  // {word, value}: "5⇥6" is read as 5; a tab separates nothing
  ReadTwice,                // {value}: a space, a tab, a space and 7 read 7 twice
  NumberWithTail,           // {word, value}: "1.5" is read as 1, "12abc" as 12, "0x10" as 0
  NumberHidden,             // {written}: no space stands right before it, as in "x5" or "M1:3"
  ByteOrderMark,            // {written}: the byte-order mark at the file's start hides it
  OutOfRange,               // {written, value}: outside the 32 bits of a time, read reduced
  LineCut,                  // {}: past 78 characters the line goes on as a data line of its own
  NumberCut,                // {written, first, second}: the cut at 78 characters splits it in two
  MissingTimes,             // {machine, parts}: these parts ("4, 5") got 0 as their time on that machine
  TextAfterCtrlZ,           // {}: a Ctrl-Z ends the data; what follows is not read
  CarriageReturnAlone,      // {}: a carriage return ends no line; the lines around it read as one
  MachinesInRows,           // {}: a job table's rows begin with machine labels and are read as machines
  Windows1251Text,          // {}: a job table's text is not UTF-8 and is read as Windows-1251
};

struct TReadingNote {
  int Line;    // 1-based; lines as line feeds end them
  int Column;  // 1-based byte offset in that line, carriage returns left out
  TNoteKind Kind;
  std::vector<std::string> Arguments;
};

// The notes of one reading in the order they were taken: the first MaxListedNotes kept,
// the rest only counted.
constexpr int MaxListedNotes = 100;

struct TReadingNotes {
  std::vector<TReadingNote> Listed;
  long Unlisted = 0;

  void Add(TReadingNote note);
  bool Empty() const { return Listed.empty(); }
};
