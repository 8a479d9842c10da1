#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ProgramBesideScratchFolder.h"
#include "app/ReadSourceData.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"

namespace {

using Times = std::vector<int32_t>;

class HostileFile : public ProgramBesideScratchFolder {
 protected:
  // Reads `content` as the data file of a fresh run; true when the reading succeeded.
  bool Load(const std::string& content) {
    ResetTablesToProgramStart();
    return LoadSourceFile(folder_.Write("lumivor.txt", content)) == nullptr;
  }

  // The machine-`machine` times of the slots with data.
  static Times StoredTimes(int machine) {
    Times times;
    for (const TPart& part : Parts) {
      if (part.Stage == 0) times.push_back(part.Time[machine]);
    }
    return times;
  }
};

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(HostileFile, AFolderWhereTheDataFileShouldBeIsReportedAsNotFound) {
  std::filesystem::create_directory(folder_.Path() + "/lumivor.txt");
  EXPECT_FALSE(ReadSourceData());
  ASSERT_EQ(backend_.shown.size(), 1u);
  EXPECT_EQ(backend_.shown[0].text, FileNotFoundMessage);
}

TEST_F(HostileFile, LineEndsMarksAndCutNumbersGiveWhatTheScanFinds) {
  const std::string crOnlySample = "; Processing times of five parts, one value per part.\r; Machine 1:\r5 3 4 3 9\r"
                             "; Machine 2:\r2 6 4 7 3\r";
  const struct {
    const char* name;
    std::string content;
    Times machine1, machine2;
  } cases[] = {
      // One long line: its first 78 characters are comment, and only the rest holds values.
      {"CR-only line ends", crOnlySample, {2, 6, 4, 7, 3}, {0, 0, 0, 0, 0}},
      {"UTF-8 byte-order mark hides the first number", "\xEF\xBB\xBF" "5 3\n2 6\n", {3, 0}, {2, 6}},
      {"ends in the middle of a number", "3 5\n6 21", {3, 5}, {6, 21}},
      {"ends on a lone sign", "3 5\n6 -", {3, 5}, {6, 0}},
      {"NUL ends an input line", std::string("4\0 5\n\0 6\n\xff 7 \x80 8\n", 17), {4, 0}, {7, 8}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Load(c.content)) << c.name;
    EXPECT_EQ(StoredTimes(0), c.machine1) << c.name;
    EXPECT_EQ(StoredTimes(1), c.machine2) << c.name;
  }
}

TEST_F(HostileFile, BinaryJunkWithoutDigitsHoldsNoValueAndTheLinesAfterItCount) {
  std::mt19937 random(5);
  std::string junk(1 << 20, '\0');
  for (char& c : junk) {
    c = static_cast<char>(random());
    if ((c >= '0' && c <= '9') || c == '\x1a') c = '\0';  // Ctrl-Z would end the file here
  }
  ASSERT_TRUE(Load(junk));
  EXPECT_EQ(StoredTimes(0), Times{});

  ASSERT_TRUE(Load(junk + "\n7 8\n9 1\n"));
  EXPECT_EQ(StoredTimes(0), (Times{7, 8}));
  EXPECT_EQ(StoredTimes(1), (Times{9, 1}));
}

// The reader keeps one input line at a time: 100 MB of comments before the data cost it
// no more memory than a short file.
TEST_F(HostileFile, AHundredMegabytesOfCommentsAreReadInConstantMemory) {
  const std::string path = folder_.Path() + "/lumivor.txt";
  {
    std::string comments;
    while (comments.size() < (1 << 20)) comments += "; a comment line that fills the file, and nothing else\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    for (int megabyte = 0; megabyte < 100; ++megabyte) std::fwrite(comments.data(), 1, comments.size(), file);
    std::fputs("5 3\n2 6\n", file);
    std::fclose(file);
  }
  ASSERT_GT(std::filesystem::file_size(path), 100u << 20);

  const long before = PeakResidentKilobytes();
  ASSERT_EQ(LoadSourceFile(path), nullptr);
  EXPECT_LT(PeakResidentKilobytes() - before, 8 * 1024) << "kilobytes more at the peak";
  EXPECT_EQ(StoredTimes(0), (Times{5, 3}));
  EXPECT_EQ(StoredTimes(1), (Times{2, 6}));
}

}  // namespace
