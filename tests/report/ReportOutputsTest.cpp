// Where lumivor-report's outputs go when their names are no plain files: devices and FIFOs
// written in place, names of standard output, and outputs that cannot be written. Device
// nodes and FIFOs are made in a scratch folder, never the system's /dev.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"

namespace {

constexpr const char* Sample = "5 3 4 3 9\n2 6 4 7 3\n";

struct ReportRun {
  int status;  // -1 when the report was still running after ten seconds
  std::string errors;
};

class ReportOutputs : public testing::Test {
 protected:
  // Runs lumivor-report with its standard output appended to `output` (created if need be),
  // so that what the file held stays. With `sizeLimit`, no file may grow beyond that many
  // bytes, as on a full disk.
  ReportRun Run(std::vector<std::string> arguments, const std::string& output, rlim_t sizeLimit = RLIM_INFINITY) {
    arguments.insert(arguments.begin(), LUMIVOR_REPORT);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int errors[2];
    if (pipe(errors) != 0) return {-1, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
      dup2(open(output.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644), STDOUT_FILENO);
      dup2(errors[1], STDERR_FILENO);
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{sizeLimit, sizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(errors[1]);
    int status = 0;
    int waited = 0;
    while (waitpid(child, &status, WNOHANG) == 0 && ++waited < 1000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (waited == 1000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    std::string said;  // a line or two, which the pipe holds until the report has ended
    char buffer[4096];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(errors[0]);
    if (waited == 1000) return {-1, said};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), said};
  }

  // The picture lumivor-report writes to a plain file, to compare others with.
  std::string Picture(const std::string& option) {
    const std::string path = folder_.Path() + "/plain" + option.substr(1, 4);
    EXPECT_EQ(Run({option + "=" + path, data_}, folder_.Path() + "/schedule.txt").status, 0);
    return FileContents(path);
  }

  ScratchFolder folder_;
  const std::string data_ = folder_.Write("times.txt", Sample);
};

bool IsCharacterDevice(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

ino_t Inode(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(ReportOutputs, ADeviceIsWrittenInPlaceAndNeverReplaced) {
  const std::string null = folder_.Path() + "/null", full = folder_.Path() + "/full";
  if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "): run the tests as root";
  }
  const std::string schedule = folder_.Path() + "/schedule.txt";
  EXPECT_EQ(Run({"--png=" + null, data_}, schedule).status, 0);
  EXPECT_TRUE(IsCharacterDevice(null));

  const ReportRun onFull = Run({"--png=" + full, data_}, schedule);
  EXPECT_EQ(onFull.status, 3);
  EXPECT_EQ(onFull.errors, "lumivor-report: cannot write " + full + ": No space left on device\n");
  EXPECT_TRUE(IsCharacterDevice(full));
  EXPECT_EQ(NamesIn(folder_.Path()), (std::vector<std::string>{"full", "null", "schedule.txt", "times.txt"}));
}

TEST_F(ReportOutputs, AFifoThatNoProgramReadsFailsAtOnce) {
  const std::string fifo = folder_.Path() + "/chart.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const ReportRun run = Run({"--png=" + fifo, data_}, folder_.Path() + "/schedule.txt");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.errors, "lumivor-report: cannot write " + fifo + ": no program reads from it\n");
}

TEST_F(ReportOutputs, AFifoGivesItsReaderThePicture) {
  const std::string fifo = folder_.Path() + "/chart.svg";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // The reader is there before the report opens the FIFO: opened without waiting for a
  // writer, and polled, which tells a hangup only once a writer has come and gone.
  std::promise<void> opened;
  std::future<std::string> read = std::async(std::launch::async, [&] {
    pollfd reading{open(fifo.c_str(), O_RDONLY | O_NONBLOCK), POLLIN, 0};
    opened.set_value();
    std::string content;
    char buffer[4096];
    while (poll(&reading, 1, 10000) > 0) {
      const ssize_t got = ::read(reading.fd, buffer, sizeof buffer);
      if (got > 0) content.append(buffer, got);
      if (got == 0 && (reading.revents & POLLHUP)) break;
    }
    close(reading.fd);
    return content;
  });
  opened.get_future().wait();
  EXPECT_EQ(Run({"--svg=" + fifo, data_}, folder_.Path() + "/schedule.txt").status, 0);
  EXPECT_EQ(read.get(), Picture("--svg"));
}

// "-" and every name of the file standard output is: the picture is appended there as it
// stands, instead of the schedule, and the file stays the same file.
TEST_F(ReportOutputs, ANameOfStandardOutputTakesThePictureInsteadOfTheSchedule) {
  const std::string log = folder_.Path() + "/build.log";
  const std::string link = folder_.Path() + "/stdout";  // as /dev/stdout is one
  std::filesystem::create_symlink("/proc/self/fd/1", link);
  const std::string svg = Picture("--svg");
  for (const std::string& name : {std::string("-"), log, link}) {
    folder_.Write("build.log", "the log before\n");
    const ino_t before = Inode(log);
    const ReportRun run = Run({"--svg", name, data_}, log);
    EXPECT_EQ(run.status, 0) << name << ": " << run.errors;
    EXPECT_EQ(FileContents(log), "the log before\n" + svg) << name;
    EXPECT_EQ(Inode(log), before) << name;
  }
}

// A full disk, here a limit on the size of files: every output on standard output ends with
// the system's reason and status 3.
TEST_F(ReportOutputs, AFailedWriteToStandardOutputEndsWithAWriteError) {
  const std::string output = folder_.Path() + "/output.txt";
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{{},
                                                                                       {"--json"},
                                                                                       {"--tsv"},
                                                                                       {"--trace"},
                                                                                       {"--explain"},
                                                                                       {"--order=1,2,3,4,5"},
                                                                                       {"--png=-"},
                                                                                       {"--help"},
                                                                                       {"--version"}}) {
    std::filesystem::remove(output);
    std::vector<std::string> arguments = options;
    arguments.push_back(data_);
    const ReportRun run = Run(arguments, output, 8);
    EXPECT_EQ(run.status, 3) << testing::PrintToString(options);
    EXPECT_EQ(run.errors, "lumivor-report: write error: File too large\n") << testing::PrintToString(options);
  }
}

}  // namespace
