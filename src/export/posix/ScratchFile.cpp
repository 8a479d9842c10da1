#include "export/posix/ScratchFile.h"

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int EndingSignalCount = sizeof EndingSignals / sizeof EndingSignals[0];

// What the signal handler reads: written only while the ending signals are blocked.
char scratchName[PATH_MAX];
struct sigaction previousActions[EndingSignalCount];
bool installed[EndingSignalCount];

void RemoveScratchAndEnd(int signal) {
  unlink(scratchName);
  for (int i = 0; i < EndingSignalCount; ++i) {
    if (EndingSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  }
  raise(signal);  // delivered as the handler returns, to the program's own action
}

// Blocks the ending signals while it lives, so that none comes between making the file and
// the handler knowing it, or between renaming it and the handler forgetting it.
class TEndingSignalsBlocked {
 public:
  TEndingSignalsBlocked() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : EndingSignals) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, &saved_);
  }
  ~TEndingSignalsBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  sigset_t saved_;
};

void InstallHandlers() {
  for (int i = 0; i < EndingSignalCount; ++i) {
    struct sigaction action {};
    action.sa_handler = RemoveScratchAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(EndingSignals[i], nullptr, &previousActions[i]);
    // A signal the program ignores, as under nohup, ends nothing.
    installed[i] = previousActions[i].sa_handler != SIG_IGN;
    if (installed[i]) sigaction(EndingSignals[i], &action, nullptr);
  }
}

void RestoreHandlers() {
  for (int i = 0; i < EndingSignalCount; ++i) {
    if (installed[i]) sigaction(EndingSignals[i], &previousActions[i], nullptr);
  }
}

}  // namespace

TScratchFile::TScratchFile(const std::filesystem::path& folder, mode_t permissions) {
  const std::string name = (folder / ".lumivor-report-XXXXXX").string();
  if (name.size() >= sizeof scratchName) {
    errno = ENAMETOOLONG;
    return;
  }
  const TEndingSignalsBlocked blocked;
  std::memcpy(scratchName, name.c_str(), name.size() + 1);
  descriptor_ = mkstemp(scratchName);
  if (descriptor_ < 0) return;
  named_ = true;
  InstallHandlers();
  if (fchmod(descriptor_, permissions) != 0) {
    const int cause = errno;
    close(descriptor_);
    descriptor_ = -1;
    errno = cause;
  }
}

TScratchFile::~TScratchFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!named_) return;
  const TEndingSignalsBlocked blocked;
  unlink(scratchName);
  RestoreHandlers();
}

int TScratchFile::ReleaseDescriptor() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

bool TScratchFile::RenameOver(const std::filesystem::path& target) {
  const TEndingSignalsBlocked blocked;
  if (std::rename(scratchName, target.c_str()) != 0) return false;
  named_ = false;
  RestoreHandlers();
  return true;
}
