/*
 * Generates 300 two-line data files of one to nine parts and writes each to a scratch folder. Each
 * file is loaded as at the start of a run, and the test checks the explanation properties and the
 * table invariants.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ExplainedRun.h"
#include "ExplanationProperties.h"
#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "input/SourceFile.h"
#include "model/TableStates.h"

namespace {

class ExplanationProperties : public ScheduleFixture {};

// A data file of `count` parts, each time from 0 to `longest`, zeros more often than chance.
std::string GeneratedDataFile(std::mt19937& random, int count, int32_t longest) {
  // Values below zero are clamped to 0. With longest 8 the range −2..8 gives 0 for 3 of its 11
  // values; with 1000, for 251 of 1251.
  std::uniform_int_distribution<int32_t> time(-longest / 4, longest);  // below 0 stands for 0
  std::string lines[2];
  for (std::string& line : lines) {
    for (int part = 0; part < count; ++part) line += std::to_string(std::max(time(random), 0)) + " ";
  }
  // A comment line comes first, and each value is followed by a space, so files also exercise
  // comments and trailing spaces.
  return "; generated\n" + lines[0] + "\n" + lines[1] + "\n";
}

TEST_F(ExplanationProperties, HoldForGeneratedDataFiles) {
  ScratchFolder folder;
  std::mt19937 random(20);
  for (int round = 0; round < 300; ++round) {
    // Part counts cycle from 1 to 9; two rounds in three use times up to 8, which makes ties
    // common, and the third uses times up to 1000.
    const std::string content = GeneratedDataFile(random, 1 + round % 9, round % 3 ? 8 : 1000);
    const std::string path = folder.Write("times.txt", content);
    ResetTablesToProgramStart();
    PrepareTablesForRun();
    ASSERT_EQ(LoadSourceFile(path), nullptr) << content;
    const auto [run, explanation] = ExplainTables();
    SCOPED_TRACE(content);
    ExpectExplanationProperties(run, explanation);
    ExpectTableInvariants();
  }
}

}  // namespace
