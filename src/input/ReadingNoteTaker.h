#pragma once
// Takes the notes of a reading as it goes, from the scan's own record of each input line:
// which values it found and where each was written, and where it stopped. So a note tells of
// what the reading did, never of what a reader of another mind would have done, and it
// changes nothing of what is read.
//
// A note's column counts the bytes of its line as the reader delivers them: the carriage
// returns it drops are not counted, wherever they stand.

#include <cstdint>
#include <string>
#include <vector>

#include "input/InputLineReader.h"
#include "input/InputLineScan.h"
#include "model/ReadingNotes.h"
#include "model/Tables.h"

// One input line as the scan found it.
struct ScannedLine {
  const char* characters;
  int length;
  const ConvertedNumber* values;
  int found;
  ScanPlaces places;
};

class ReadingNoteTaker {
 public:
  explicit ReadingNoteTaker(TReadingNotes& notes) : notes_(notes) {}

  // Notes what the scan of the next input line passed over or read otherwise than written,
  // in the order of the line's columns.
  void NoteLine(const ScannedLine& line, const InputLineReader& reader);
  // Notes, once the content has ended, the text after its Ctrl-Z and the parts of the data
  // lines that got only one of their two times.
  void NoteEnd(const InputLineReader& reader);

 private:
  // The first data lines: where each stands, and the column of each of its values.
  struct DataLine {
    int line = 0;
    int count = 0;
    int columns[PartCapacity] = {};  // as many as a scan finds
  };

  // Takes a note at `offset` in the current input line.
  void Take(int offset, TNoteKind kind, std::vector<std::string> arguments);
  void NoteCarriageReturn(const ScannedLine& line, const InputLineReader& reader);
  void NoteCut(const ScannedLine& line);
  void NoteValues(const ScannedLine& line);
  void NoteHiddenNumbers(const ScannedLine& line);
  void KeepDataLine(const ScannedLine& line);
  void MoveOn(const ScannedLine& line);
  void NoteMissingTimes();

  TReadingNotes& notes_;
  std::vector<TReadingNote> lineNotes_;

  // Where the current input line begins: its line, its column and, among all characters
  // delivered, its place.
  int line_ = 1;
  int column_ = 1;
  long long offset_ = 0;
  bool carriageReturnNoted_ = false;

  // Whether the current input line goes on a line cut at 78 characters, and the number
  // that the cut ended, if one did.
  bool afterCut_ = false;
  bool numberAtCut_ = false;
  std::string writtenAtCut_;
  int32_t valueAtCut_ = 0;

  int dataLines_ = 0;
  DataLine firstDataLines_[2];
};
