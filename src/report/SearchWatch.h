#pragma once
// The report's watch over a job table's search and branch and bound: a progress bar on
// standard error, where it is a terminal, with the stage, how far it is and the best makespan
// so far; and Ctrl+C, caught from the stage's first report on, stopping the stage so that
// what it found is printed.

#include <optional>
#include <string>

#include "flowshop/Solving.h"
#include "report/Interrupt.h"

class TSearchWatch {
 public:
  // `decimals`: the table's, which the makespan is written with.
  TSearchWatch(bool showBar, int decimals) : showBar_(showBar), decimals_(decimals) {}
  ~TSearchWatch();  // the bar erased; Ctrl+C ends the program again
  TSearchWatch(const TSearchWatch&) = delete;
  TSearchWatch& operator=(const TSearchWatch&) = delete;

  // As TSolvingOptions::Progress: false once Ctrl+C came.
  bool Report(const TSolvingProgress& progress);

 private:
  void Draw(const std::string& line);

  const bool showBar_;
  const int decimals_;
  std::optional<TInterruptCatch> catch_;
  std::string shown_;  // the bar's text on the terminal, "" when none
};
