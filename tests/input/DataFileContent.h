#pragma once
// Reads a content as the data file of a fresh run, and what the reading stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestTables.h"
#include "input/SourceFile.h"
#include "model/Tables.h"

using Times = std::vector<int32_t>;

// Writes `content` to a scratch file and reads it as the first reading of a fresh run;
// returns what LoadSourceFile returns.
inline const char* LoadContent(const std::string& content) {
  const ScratchFolder folder;
  ResetTablesToProgramStart();
  return LoadSourceFile(folder.Write("data.txt", content));
}

// The machine-`machine` times of the slots with data.
inline Times StoredTimes(int machine) {
  Times times;
  for (const TPart& part : Parts) {
    if (part.Stage == 0) times.push_back(part.Time[machine]);
  }
  return times;
}

// A content that reads without failing, and the times it stores for each machine.
struct StoredCase {
  const char* name;
  std::string content;
  Times machine1, machine2;
};
inline void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

inline void ExpectStored(const StoredCase& c) {
  ASSERT_EQ(LoadContent(c.content), nullptr);
  EXPECT_EQ(StoredTimes(0), c.machine1);
  EXPECT_EQ(StoredTimes(1), c.machine2);
}

inline std::string StoredCaseName(const testing::TestParamInfo<StoredCase>& info) { return info.param.name; }
