// Ctrl+C on Windows: the console's control handler, which runs on a thread of its own, sets
// a flag that the search's progress callback reads. Other events (closing the console, logging
// off) go on to the default handler, which ends the program.

#include "report/Interrupt.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<bool> interrupted{false};

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT) return FALSE;
  interrupted = true;
  return TRUE;
}

}  // namespace

TInterruptCatch::TInterruptCatch() { SetConsoleCtrlHandler(OnControl, TRUE); }

TInterruptCatch::~TInterruptCatch() { SetConsoleCtrlHandler(OnControl, FALSE); }

bool Interrupted() { return interrupted; }
