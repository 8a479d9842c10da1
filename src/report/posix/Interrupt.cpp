// Ctrl+C on POSIX systems: SIGINT, whose handler only sets a flag that the search's progress
// callback reads, as a signal handler may do nothing more.

#include "report/Interrupt.h"

#include <signal.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t interrupted = 0;

struct sigaction before;

void OnInterrupt(int) { interrupted = 1; }

}  // namespace

TInterruptCatch::TInterruptCatch() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &before);
}

TInterruptCatch::~TInterruptCatch() { sigaction(SIGINT, &before, nullptr); }

bool Interrupted() { return interrupted != 0; }
