// Notes change nothing of what is read: every file of the fuzz corpus, its named cases and
// those it grew, reads the same with notes and without; and the sample data files, written
// as the program expects, get none.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestTables.h"
#include "input/SourceFile.h"
#include "model/ReadingNotes.h"
#include "model/Tables.h"

namespace {

// What a reading left: its failure ("" for none) and each slot's times and stage.
struct Reading {
  std::string failure;
  std::vector<int32_t> slots;
  bool operator==(const Reading& other) const { return failure == other.failure && slots == other.slots; }
};

Reading Read(const std::string& path, TReadingNotes* notes) {
  ResetTablesToProgramStart();
  const char* failure = LoadSourceFile(path, notes);
  Reading reading{failure != nullptr ? failure : "", {}};
  for (const TPart& part : Parts) reading.slots.insert(reading.slots.end(), {part.Time[0], part.Time[1], part.Stage});
  return reading;
}

std::vector<std::string> FilesIn(const char* folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().string());
  return files;
}

TEST(CorpusNotes, ChangeNoValueStageOrResult) {
  int noted = 0;
  for (const char* folder : {LUMIVOR_FUZZ_CORPUS, LUMIVOR_FUZZ_GROWN}) {
    for (const std::string& path : FilesIn(folder)) {
      SCOPED_TRACE(path);
      const Reading plain = Read(path, nullptr);
      TReadingNotes notes;
      EXPECT_EQ(Read(path, &notes), plain);
      noted += notes.Empty() ? 0 : 1;
    }
  }
  EXPECT_GT(noted, 10) << "files with notes";
}

TEST(SampleDataNotes, AreNone) {
  for (const std::string& path : FilesIn(LUMIVOR_SAMPLE_DATA)) {
    SCOPED_TRACE(path);
    TReadingNotes notes;
    EXPECT_EQ(Read(path, &notes).failure, "");
    EXPECT_TRUE(notes.Empty());
    EXPECT_EQ(notes.Unlisted, 0);
  }
}

}  // namespace
