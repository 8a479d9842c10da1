/*
 * Goes through every file in the fuzz corpus folder. For each, it resets and prepares the tables
 * and tries to load the file. Files that fail to load are skipped; for the rest it explains the
 * run and checks the explanation properties and the table invariants.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ExplainedRun.h"
#include "ExplanationProperties.h"
#include "ScheduleFixture.h"
#include "input/SourceFile.h"
#include "model/TableStates.h"

namespace {

class CorpusProperties : public ScheduleFixture {};

// The fuzzer's seeds are data files of every kind; those that read are explained.
TEST_F(CorpusProperties, HoldForEveryFileOfTheFuzzCorpusThatReads) {
  int explained = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LUMIVOR_FUZZ_CORPUS)) {
    ResetTablesToProgramStart();
    PrepareTablesForRun();
    // A non-null result is a failure text, so the file is skipped.
    if (LoadSourceFile(entry.path().string()) != nullptr) continue;
    SCOPED_TRACE(entry.path().string());
    const auto [run, explanation] = ExplainTables();
    ExpectExplanationProperties(run, explanation);
    ExpectTableInvariants();
    ++explained;
  }
  // Requiring more than ten explained files stops the test from passing with an empty or
  // unreadable corpus.
  EXPECT_GT(explained, 10);
}

}  // namespace
