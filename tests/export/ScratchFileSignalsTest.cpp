// A signal that ends the program while a file is being replaced: the file keeps what it held
// and nothing is left beside it.

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "export/FileReplacing.h"

namespace {

class ScratchFileSignals : public testing::TestWithParam<int> {
 protected:
  ScratchFolder folder_;
  const std::string path_ = folder_.Write("chart.svg", "the picture before");
};

// The writer itself raises the signal halfway, as a user's Ctrl+C or a session's end would.
void WriteUntilSignalled(const std::string& path, int signal) {
  const auto interrupted = [signal](std::FILE* file, std::string&) {
    std::fputs("half of the new picture", file);
    std::fflush(file);
    raise(signal);
    return true;
  };
  std::string error;
  WriteFileByReplacing(path, interrupted, error);
  std::exit(0);  // not reached: the signal ended the program
}

TEST_P(ScratchFileSignals, EndTheWriteAndLeaveTheFileAsItWas) {
  EXPECT_EXIT(WriteUntilSignalled(path_, GetParam()), testing::KilledBySignal(GetParam()), "");
  EXPECT_EQ(FileContents(path_), "the picture before");
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"chart.svg"});
}

// Under nohup a hangup ends nothing: the write goes on and the file is replaced.
TEST_P(ScratchFileSignals, ThatTheProgramIgnoresEndNothing) {
  const int signal = GetParam();
  const auto ignoringWrite = [this, signal] {
    ::signal(signal, SIG_IGN);
    const auto interrupted = [signal](std::FILE* file, std::string&) {
      raise(signal);
      return std::fputs("new", file) >= 0;
    };
    std::string error;
    std::exit(WriteFileByReplacing(path_, interrupted, error) ? 0 : 1);
  };
  EXPECT_EXIT(ignoringWrite(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(FileContents(path_), "new");
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"chart.svg"});
}

std::string SignalName(const testing::TestParamInfo<int>& info) {
  return info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP";
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, ScratchFileSignals, testing::Values(SIGINT, SIGTERM, SIGHUP), SignalName);

}  // namespace
