// Feeds any bytes to the program as its source data file, as a fresh run would: reads them
// with the program's own reader, taking its notes, builds the schedule when the reading
// succeeds, draws the chart at the size the input gives, and stops on the first rule that
// does not hold.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BestMakespan.h"
#include "FuzzInput.h"
#include "TableInvariants.h"
#include "TestTables.h"
#include "canvas/Colors.h"
#include "chart/GanttChart.h"
#include "input/SourceFile.h"
#include "model/ReadingNotes.h"
#include "model/ScheduleRun.h"
#include "model/TableStates.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

constexpr int MaxPartsForBruteForce = 7;  // 5040 orders: quick enough for every input

// Ends the run; libFuzzer keeps the input that broke the rule.
void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

const char* Load(const FuzzInput& input, TReadingNotes* notes) {
  static const uint8_t nothing = 0;
  std::FILE* file = fmemopen(const_cast<uint8_t*>(input.FileSize ? input.File : &nothing), input.FileSize, "rb");
  Require(file != nullptr, "the input opens as a file");
  const char* failure = LoadSourceStream(file, notes);
  std::fclose(file);
  return failure;
}

// Each slot's times and stage.
std::vector<int32_t> PartsRead() {
  std::vector<int32_t> slots;
  for (const TPart& part : Parts) slots.insert(slots.end(), {part.Time[0], part.Time[1], part.Stage});
  return slots;
}

void CheckNotes(const TReadingNotes& notes) {
  const int listed = static_cast<int>(notes.Listed.size());
  Require(listed <= MaxListedNotes && notes.Unlisted >= 0, "at most a hundred notes are listed");
  Require(notes.Unlisted == 0 || listed == MaxListedNotes, "notes are counted only once a hundred are listed");
  for (const TReadingNote& note : notes.Listed) {
    Require(note.Line >= 1 && note.Column >= 1, "a note stands at a line and column from 1");
    for (const std::string& argument : note.Arguments) {
      Require(std::all_of(argument.begin(), argument.end(), [](char c) { return c >= ' ' && c < 127; }),
              "a note's arguments are printable ASCII");
    }
  }
}

// Reads the input without notes and then with them, and requires the same reading of both.
bool Read(const FuzzInput& input) {
  const char* plainFailure = Load(input, nullptr);
  const std::vector<int32_t> plainParts = PartsRead();
  TReadingNotes notes;
  const char* failure = Load(input, &notes);
  Require(failure == plainFailure && PartsRead() == plainParts, "notes change nothing of what is read");
  CheckNotes(notes);
  return failure == nullptr;
}

void CheckReading(bool succeeded) {
  Require(RowCount == 1 && Makespan == 1, "the reading leaves RowCount and Makespan at 1");
  for (const TMachine& line : Machines) {
    Require(line.Idle && line.First == nullptr && line.Last == nullptr, "the reading leaves every line idle and empty");
  }
  bool dataEnded = false;
  for (const TPart& part : Parts) {
    Require(part.Stage == 0 || part.Stage == 4, "the reading leaves every Stage at 0 or 4");
    // Values go to slots 0, 1, … in turn: a slot with data after one without means the
    // value counter went astray.
    Require(!(dataEnded && part.Stage == 0), "the slots with data come first");
    dataEnded = dataEnded || part.Stage == 4;
    Require(part.Stage == 0 || (part.Time[0] == 0 && part.Time[1] == 0), "a slot without data keeps both times 0");
    if (succeeded) Require(part.Time[0] >= 0 && part.Time[1] >= 0, "no time is negative after a successful reading");
  }
  if (succeeded) Require(Parts[PartCapacity - 1].Stage == 4, "slot 9 has no data after a successful reading");
}

FlowShop PartsWithData() {
  FlowShop shop;
  for (const TPart& part : Parts) {
    if (part.Stage == 0) shop.emplace_back(part.Time[0], part.Time[1]);
  }
  return shop;
}

bool AllTimesPositive(const FlowShop& shop) {
  for (const auto& [machine1, machine2] : shop) {
    if (machine1 <= 0 || machine2 <= 0) return false;
  }
  return true;
}

void CheckSchedule(const FlowShop& shop, const TScheduleRun& run) {
  const std::string violation = FirstTableViolation();
  Require(violation.empty(), violation.c_str());
  Require(run.Makespan == Makespan && run.RowCount == RowCount, "the run holds the tables' figures");
  Require(run.Jobs.size() == shop.size(), "the run holds every part with data");
  if (!shop.empty() && shop.size() <= MaxPartsForBruteForce && AllTimesPositive(shop)) {
    Require(Makespan == BestMakespan(shop), "with positive times the makespan is the best over all orders");
  }
}

void CheckDrawing(const TScheduleRun& run, int width, int height) {
  TBitmap picture(0, 0);
  DrawGanttChart(picture, width, height, TRect{0, 0, width, height}, run);

  Require(picture.Width() == width && picture.Height() == height, "the picture has the image's size");
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < pixels; ++i) {
    const TColor pixel = picture.Pixels()[i];
    Require(pixel == clGray || pixel == clWhite || pixel == clFuchsia, "every pixel is background, line or text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const FuzzInput input = SplitFuzzInput(data, size);
  ResetTablesToProgramStart();
  PrepareTablesForRun();

  const bool read = Read(input);
  CheckReading(read);
  // After a failed reading the chart is that of a run without data.
  TScheduleRun run;
  if (read) {
    const FlowShop shop = PartsWithData();
    run = BuildScheduleRun({});
    CheckSchedule(shop, run);
  }
  CheckDrawing(run, input.Width, input.Height);
  ResetTablesToProgramStart();
  return 0;
}
