// What the system offers as files but is no data file: a FIFO, a device, a link to one; and
// a link to a regular file, which is one. The same for standard input, where a terminal and a
// pipe are data files too.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "DataFileContent.h"
#include "TestFiles.h"
#include "TestTables.h"
#include "input/DataFileOpening.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"

namespace {

// Reads `path` in a child process that an alarm ends after a few seconds, so that a reading
// that waits or never ends fails the test instead of holding it.
void ExpectNotFoundAtOnce(const std::string& path) {
  EXPECT_EXIT(
      {
        alarm(5);
        const char* failure = LoadSourceFile(path);
        std::exit(failure != nullptr && std::string(failure) == FileNotFoundMessage ? 0 : 1);
      },
      testing::ExitedWithCode(0), "")
      << path;
}

TEST(DataFileOpening, WhatIsNoRegularFileIsNotFoundAtOnce) {
  const ScratchFolder folder;
  const std::string fifo = folder.Path() + "/fifo.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string linkToZeros = folder.Path() + "/zeros.txt";
  ASSERT_EQ(symlink("/dev/zero", linkToZeros.c_str()), 0);

  ExpectNotFoundAtOnce(fifo);
  ExpectNotFoundAtOnce("/dev/zero");
  ExpectNotFoundAtOnce(linkToZeros);
}

// A terminal opened by a session leader that has none becomes its controlling terminal,
// unless the opening says otherwise; the reading must leave the program's session alone.
TEST(DataFileOpening, ATerminalIsRefusedWithoutBecomingTheProgramsTerminal) {
  EXPECT_EXIT(
      {
        setsid();
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) std::exit(2);
        const bool refused = OpenDataFile(ptsname(terminal)) == nullptr;
        const bool noTerminal = open("/dev/tty", O_RDONLY) < 0;
        std::exit(refused && noTerminal ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Whether standard input would be read as a data file while it is `descriptor`.
bool IsDataFileAsStandardInput(int descriptor) {
  const int saved = dup(STDIN_FILENO);
  dup2(descriptor, STDIN_FILENO);
  const bool read = StandardInputIsDataFile();
  dup2(saved, STDIN_FILENO);
  close(saved);
  close(descriptor);
  return read;
}

TEST(DataFileOpening, StandardInputIsReadFromATerminalAPipeOrARegularFileOnly) {
  const ScratchFolder folder;
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);

  EXPECT_TRUE(IsDataFileAsStandardInput(open(ptsname(terminal), O_RDONLY | O_NOCTTY)));
  EXPECT_TRUE(IsDataFileAsStandardInput(pipeEnds[0]));
  EXPECT_TRUE(IsDataFileAsStandardInput(open(folder.Write("data.txt", "3 5\n").c_str(), O_RDONLY)));
  for (const char* refused : {"/dev/zero", "/dev/null", "/"}) {
    EXPECT_FALSE(IsDataFileAsStandardInput(open(refused, O_RDONLY))) << refused;
  }
  close(pipeEnds[1]);
  close(terminal);
}

TEST(DataFileOpening, ASymbolicLinkToARegularFileIsRead) {
  const ScratchFolder folder;
  const std::string link = folder.Path() + "/link.txt";
  ASSERT_EQ(symlink(folder.Write("data.txt", "3 5\n6 2\n").c_str(), link.c_str()), 0);
  ResetTablesToProgramStart();
  ASSERT_EQ(LoadSourceFile(link), nullptr);
  EXPECT_EQ(StoredTimes(0), (Times{3, 5}));
  EXPECT_EQ(StoredTimes(1), (Times{6, 2}));
}

}  // namespace
