// The bytes of a table file, from its path or an open stream, up to the largest size a
// table is read from; and the names that make a file a table.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "jobtable/JobTableReading.h"
#include "jobtable/TableFile.h"

namespace {

// ReadsTheFileByteForByte expects LoadTableFile to return the file's bytes unchanged, with no
// fault.
TEST(TableFile, ReadsTheFileByteForByte) {
  const ScratchFolder folder;
  // The explicit length 20 keeps the NUL and the two bytes after it. A string built from the
  // literal alone would stop at the NUL. The CR LF must also come back unchanged.
  const std::string bytes("Job;M1;M2\r\nA;1;2\n\0\x1a\xff", 20);
  // A non-ASCII file name checks that the path reaches the file as written.
  const TTableFile file = LoadTableFile(folder.Write("Таблица.csv", bytes));
  EXPECT_EQ(file.Fault, TTableFileFault::None);
  EXPECT_EQ(file.Bytes, bytes);
}

TEST(TableFile, OfNoRegularFileIsNotFound) {
  const ScratchFolder folder;
  std::filesystem::create_directory(std::filesystem::u8path(folder.Path() + "/folder.csv"));
  // An empty path, a missing file and a directory with a table's name all give NotFound.
  for (const std::string& path : {std::string(), folder.Path() + "/absent.csv", folder.Path() + "/folder.csv"}) {
    EXPECT_EQ(LoadTableFile(path).Fault, TTableFileFault::NotFound) << path;
  }
}

TEST(TableFile, IsReadUpToItsLargestSize) {
  const ScratchFolder folder;
  const TTableFile largest = LoadTableFile(folder.Write("largest.tsv", std::string(MaxTableFileBytes, '1')));
  EXPECT_EQ(largest.Fault, TTableFileFault::None);
  EXPECT_EQ(largest.Bytes.size(), MaxTableFileBytes);
  // One byte past MaxTableFileBytes is refused whole: TooLarge, with no bytes kept.
  const TTableFile larger = LoadTableFile(folder.Write("larger.tsv", std::string(MaxTableFileBytes + 1, '1')));
  EXPECT_EQ(larger.Fault, TTableFileFault::TooLarge);
  EXPECT_TRUE(larger.Bytes.empty());
}

TEST(TableFile, ReadsAStreamFromWhereItStandsAndLeavesItOpen) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  std::fputs("skipped\nA;1;2\n", stream);
  // Offset 8 is just past "skipped\n", so only the second line is read.
  std::fseek(stream, 8, SEEK_SET);
  EXPECT_EQ(LoadTableStream(stream).Bytes, "A;1;2\n");
  // The seek still succeeds, so LoadTableStream left the stream open. Closing a tmpfile stream
  // also removes its file.
  EXPECT_EQ(std::fseek(stream, 0, SEEK_SET), 0);
  std::fclose(stream);
}

TEST(TableFileNames, EndInTsvCsvOrTabOfAnyCase) {
  for (const char* name : {"a.tsv", "a.csv", "a.tab", "Таблица.CSV", "dir.x/a.TsV", ".tab"}) {
    EXPECT_TRUE(IsTableFileName(name)) << name;
  }
  for (const char* name : {"", "csv", "a.txt", "a.csv.txt", "a.csvx", "a_csv", "a.tabs"}) {
    EXPECT_FALSE(IsTableFileName(name)) << name;
  }
}

}  // namespace
