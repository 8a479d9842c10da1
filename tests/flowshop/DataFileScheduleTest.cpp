#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DataFileRuns.h"
#include "ScheduleFixture.h"
#include "TestFiles.h"

namespace {

class DataFileSchedule : public ScheduleFixture {};

// A data file of up to nine parts: one line of machine-1 times and one of machine-2 times, some
// behind a comment. Zeros come often, so that some parts go nowhere and some take no time.
std::string GeneratedDataFile(std::mt19937& random, int64_t longest) {
  std::uniform_int_distribution<int> parts(1, 9);
  std::uniform_int_distribution<int64_t> time(0, longest);
  std::bernoulli_distribution zero(0.15);
  const int count = parts(random);
  std::string content = random() % 2 ? "; machine 1, then machine 2\n" : "";
  for (int machine = 0; machine < 2; ++machine) {
    for (int part = 0; part < count; ++part) {
      content += std::to_string(zero(random) ? 0 : time(random)) + (part + 1 < count ? " " : "\n");
    }
  }
  return content;
}

TEST_F(DataFileSchedule, IsJohnsonsOrderScheduledInOrderForGeneratedFiles) {
  const ScratchFolder folder;
  std::mt19937 random(31337);
  const int64_t longest[] = {3, 20, 1000, 50000000};  // nine parts of both machines stay below the largest total
  int compared = 0;
  for (int round = 0; round < 2000; ++round) {
    const std::string content = GeneratedDataFile(random, longest[round % 4]);
    SCOPED_TRACE(content);
    if (ExpectTheSimulationToScheduleJohnsonsOrder(folder.Write("data.txt", content))) ++compared;
    if (HasFailure()) break;
  }
  EXPECT_GT(compared, 800);  // the rest leave a part out
}

}  // namespace
