#include "input/SourceFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "input/DataFileOpening.h"
#include "input/InputLineReader.h"
#include "input/InputLineScan.h"
#include "input/ReadingNoteTaker.h"
#include "input/SourceMessages.h"
#include "model/TableStates.h"
#include "model/Tables.h"

namespace {

constexpr int MaxValuesPerLine = PartCapacity - 1;  // the tenth value fails the reading
constexpr int MaxDataLines = 2;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Where a part's stored times were written against the 32 bits the table keeps of them; a
// time that was not stored is judged by the value it holds.
struct WrittenRanges {
  NumberRange time[MaxDataLines] = {NumberRange::Inside, NumberRange::Inside};
};

// The simulation only ends when every finish can be reached and lies below InfiniteTime:
// no time may be negative, and no finish exceeds the sum of all times. A time written
// outside 32 bits is judged by what was written, not by the 32 bits kept of it.
const char* CheckTimes(const WrittenRanges (&written)[PartCapacity]) {
  bool writtenAbove = false;
  int64_t total = 0;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    if (Parts[slot].Stage != StageWaitingForMachine1) continue;
    for (int machine = 0; machine < MaxDataLines; ++machine) {
      const int32_t time = Parts[slot].Time[machine];
      const NumberRange range = written[slot].time[machine];
      if (range == NumberRange::Below || (range == NumberRange::Inside && time < 0)) return NegativeTimeMessage;
      writtenAbove = writtenAbove || range == NumberRange::Above;
      total += time;
    }
  }
  return writtenAbove || total >= InfiniteTime ? TooLargeTimeMessage : nullptr;
}

// Scans an input line for its values and, unless `noteTaker` is null, notes what the scan
// passed over or read otherwise than written.
int ScanLine(const char* line, int length, ConvertedNumber (&values)[MaxValuesPerLine + 1], ReadingNoteTaker* noteTaker,
             const InputLineReader& reader) {
  if (noteTaker == nullptr) return ScanInputLine(line, length, values, MaxValuesPerLine + 1);
  ValuePlace places[MaxValuesPerLine + 1];
  ScanPlaces scanned{places, 0};
  const int found = ScanInputLine(line, length, values, MaxValuesPerLine + 1, &scanned);
  noteTaker->NoteLine({line, length, values, found, scanned}, reader);
  return found;
}

}  // namespace

const char* LoadSourceFile(const std::string& path, TReadingNotes* notes) {
  // An empty path names no file, whatever the system would make of it.
  const File file(path.empty() ? nullptr : OpenDataFile(path));
  if (!file) {
    ResetPartsAndLines();
    return FileNotFoundMessage;
  }
  return LoadSourceStream(file.get(), notes);
}

const char* LoadSourceStream(std::FILE* file, TReadingNotes* notes) {
  ResetPartsAndLines();
  InputLineReader reader(file, notes != nullptr);
  const auto noteTaker = notes != nullptr ? std::make_unique<ReadingNoteTaker>(*notes) : nullptr;
  char line[MaxInputLine];
  WrittenRanges written[PartCapacity];
  int dataLines = 0;
  while (const int length = reader.ReadLine(line)) {
    ConvertedNumber values[MaxValuesPerLine + 1];
    const int found = ScanLine(line, length, values, noteTaker.get(), reader);
    for (int slot = 0; slot < found && dataLines < MaxDataLines; ++slot) {
      Parts[slot].Time[dataLines] = values[slot].value;
      Parts[slot].Stage = StageWaitingForMachine1;
      written[slot].time[dataLines] = values[slot].range;
    }
    if (found > MaxValuesPerLine) return TooManyPartsMessage;
    if (found > 0 && ++dataLines > MaxDataLines) return TooManyMachinesMessage;
  }
  if (noteTaker) noteTaker->NoteEnd(reader);
  return CheckTimes(written);
}
