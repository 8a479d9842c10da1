#pragma once
// What every run of lumivor-report writes besides its schedule: its exit statuses, its
// complaints on standard error, standard output checked at every write, and the chart.

#include <string>

#include "export/Language.h"
#include "model/ReadingNotes.h"
#include "model/ScheduleRun.h"
#include "report/ReportOptions.h"

constexpr int ExitDataError = 1;
constexpr int ExitUsageError = 2;
constexpr int ExitOutputError = 3;
constexpr int ExitAnswerWrong = 4;    // the order of --check is not optimal or a figure it claims is wrong
constexpr int ExitInterrupted = 130;  // Ctrl+C stopped the search, as a shell tells SIGINT

// A line on standard error, which nothing can be done about if it cannot be written.
void Complain(const std::string& message);

// Each note of the reading as a line on standard error.
void ComplainOfNotes(const TReadingNotes& notes, TLanguage language);

// Standard output, checked at every write: the first that fails is told on standard error
// and ends the report with ExitOutputError; nothing more is printed after it.
class TStandardOutput {
 public:
  void Print(const std::string& text);
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Draws the chart as the window does when its client area has the given size, at the scale
// given: the image is the client area over the scale; prints the calls with --trace, and
// writes the picture as the window shows it with --png and --svg unless the data were bad,
// so that a failure leaves the files as they were. False when a picture could not be written.
bool ReportChart(const ReportOptions& options, const TScheduleRun& run, TLanguage language, bool dataRead,
                 TStandardOutput& output);
