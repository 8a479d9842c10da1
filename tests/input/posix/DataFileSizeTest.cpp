#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DataFileContent.h"
#include "TestFiles.h"
#include "TestTables.h"
#include "input/SourceFile.h"

namespace {

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The reader keeps one input line at a time: 100 MB of comments before the data cost it
// no more memory than a short file.
TEST(DataFileSize, AHundredMegabytesOfCommentsAreReadInConstantMemory) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/data.txt";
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

  ResetTablesToProgramStart();
  const long before = PeakResidentKilobytes();
  ASSERT_EQ(LoadSourceFile(path), nullptr);
  EXPECT_LT(PeakResidentKilobytes() - before, 8 * 1024) << "kilobytes more at the peak";
  EXPECT_EQ(StoredTimes(0), (Times{5, 3}));
  EXPECT_EQ(StoredTimes(1), (Times{2, 6}));
}

}  // namespace
