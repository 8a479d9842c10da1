#include "input/SourceFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "input/DataFileOpening.h"
#include "input/InputLineScan.h"
#include "input/SourceLineReader.h"
#include "input/SourceMessages.h"
#include "model/Tables.h"

namespace {

constexpr int MaxValuesPerLine = PartCapacity - 1;  // the tenth value fails the reading
constexpr int MaxDataLines = 2;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void ResetTables() {
  for (TPart& part : Parts) part.Stage = 4;
  for (TMachine& line : Machines) line = TMachine{nullptr, nullptr, true};
}

// The simulation only ends when every finish can be reached and lies below InfiniteTime:
// no time may be negative, and no finish exceeds the sum of all times.
const char* CheckTimes() {
  int64_t total = 0;
  for (const TPart& part : Parts) {
    if (part.Stage != 0) continue;
    if (part.Time[0] < 0 || part.Time[1] < 0) return NegativeTimeMessage;
    total += int64_t{part.Time[0]} + part.Time[1];
  }
  return total >= InfiniteTime ? TooLargeTimeMessage : nullptr;
}

}  // namespace

const char* LoadSourceFile(const std::string& path) {
  const File file(OpenDataFile(path));
  if (!file) {
    ResetTables();
    return FileNotFoundMessage;
  }
  return LoadSourceStream(file.get());
}

const char* LoadSourceStream(std::FILE* file) {
  ResetTables();
  SourceLineReader reader(file);
  int dataLines = 0;
  const char* failure = nullptr;
  reader.ForEachLine([&](const char* line, int length) {
    int32_t values[MaxValuesPerLine + 1];
    const int found = ScanInputLine(line, length, values, MaxValuesPerLine + 1);
    for (int slot = 0; slot < found && dataLines < MaxDataLines; ++slot) {
      Parts[slot].Time[dataLines] = values[slot];
      Parts[slot].Stage = 0;
    }
    if (found > MaxValuesPerLine) {
      failure = TooManyPartsMessage;
    } else if (found > 0 && ++dataLines > MaxDataLines) {
      failure = TooManyMachinesMessage;
    }
    return failure == nullptr;
  });
  return failure != nullptr ? failure : CheckTimes();
}
