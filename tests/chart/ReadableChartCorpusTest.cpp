// The fuzzer's seeds are data files of every kind; the readable chart of each that reads keeps
// its texts inside, apart and readable, on a window's picture and on a thumbnail.

#include <gtest/gtest.h>

#include <filesystem>

#include "ReadableChartProperties.h"
#include "ScheduleFixture.h"
#include "canvas/ReadableGlyphFace.h"
#include "input/SourceFile.h"
#include "model/TableStates.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

class ReadableChartCorpus : public ScheduleFixture {};

TEST_F(ReadableChartCorpus, KeepsEveryTextInsideApartAndReadable) {
  int drawn = 0;
  for (const char* folder : {LUMIVOR_FUZZ_CORPUS, LUMIVOR_FUZZ_GROWN}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      ResetTablesToProgramStart();
      PrepareTablesForRun();
      TReadingNotes notes;
      if (LoadSourceFile(entry.path().string(), &notes) != nullptr) continue;
      SCOPED_TRACE(entry.path().string());
      const TScheduleRun run = BuildScheduleRun(notes);
      for (const auto& [width, height] : {std::pair{858, 457}, {300, 200}}) {
        for (bool highContrast : {false, true}) {
          ExpectReadableChartProperties(
              LayOutReadableChart(run, TestWording(), width, height, 1, highContrast, ReadableGlyphFace(1)));
        }
      }
      ++drawn;
    }
  }
  EXPECT_GT(drawn, 10);
}

}  // namespace
