#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "export/FileReplacing.h"

namespace {

TEST(FileReplacing, TheContentReplacesTheFileWhole) {
  ScratchFolder folder;
  const std::string path = folder.Write("chart.svg", "the picture before, longer than the new one");
  std::string error;
  ASSERT_TRUE(WriteFileByReplacing(
      path, [](std::FILE* file, std::string&) { return std::fputs("new", file) >= 0; }, error))
      << error;
  EXPECT_EQ(FileContents(path), "new");
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"chart.svg"});
}

// A writer that fails after writing part of its content: the file there keeps what it held,
// the scratch file is gone, and the error names the file and the writer's reason.
TEST(FileReplacing, AWriterThatFailsLeavesTheFileAsItWas) {
  ScratchFolder folder;
  const std::string path = folder.Write("chart.svg", "the picture before");
  std::string error;
  const auto failing = [](std::FILE* file, std::string& why) {
    std::fputs("half", file);
    why = "the writer gave up";
    return false;
  };
  EXPECT_FALSE(WriteFileByReplacing(path, failing, error));
  EXPECT_EQ(error, "cannot write " + path + ": the writer gave up");
  EXPECT_EQ(FileContents(path), "the picture before");
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"chart.svg"});
}

}  // namespace
