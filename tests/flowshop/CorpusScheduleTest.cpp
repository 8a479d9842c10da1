#include <gtest/gtest.h>

#include <filesystem>

#include "DataFileRuns.h"
#include "ScheduleFixture.h"

namespace {

class CorpusSchedule : public ScheduleFixture {};

// The fuzzer's seeds, named and grown, are data files of every kind.
TEST_F(CorpusSchedule, IsJohnsonsOrderScheduledInOrderWhereverAFileGivesATable) {
  int compared = 0;
  for (const char* folder : {LUMIVOR_FUZZ_CORPUS, LUMIVOR_FUZZ_GROWN}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      if (ExpectTheSimulationToScheduleJohnsonsOrder(entry.path().string())) ++compared;
    }
  }
  EXPECT_GT(compared, 100) << compared;
}

}  // namespace
