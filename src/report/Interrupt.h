#pragma once
// Ctrl+C while a search runs: instead of ending the program, it asks the search to stop, so
// that what it found so far is printed. Defined by the file of this system in posix/
// (SIGINT) or windows/ (the console's Ctrl+C).

// While one lives, Ctrl+C is caught and Interrupted() tells of it; after, Ctrl+C ends the
// program again as by default. One at a time.
class TInterruptCatch {
 public:
  TInterruptCatch();
  ~TInterruptCatch();
  TInterruptCatch(const TInterruptCatch&) = delete;
  TInterruptCatch& operator=(const TInterruptCatch&) = delete;
};

// Whether Ctrl+C came while a TInterruptCatch lived.
bool Interrupted();
