/*
 * Writes what a report adds to its schedule: complaints on standard error, standard output that
 * stops after its first failed write, and the chart. ReportChart draws only when --trace, --png or
 * --svg asks, and writes picture files only after a good read.
 */
#include "report/ReportOutput.h"

#include <cstdio>

#include "canvas/Bitmap.h"
#include "canvas/CanvasTrace.h"
#include "export/ChartFiles.h"
#include "export/NoteTexts.h"
#include "report/StreamText.h"

// The reason a complaint could not be written is dropped, since standard error is the only place
// left to tell it.
void Complain(const std::string& message) {
  std::string why;
  WriteStreamText(stderr, "lumivor-report: " + message + "\n", why);
}

void ComplainOfNotes(const TReadingNotes& notes, TLanguage language) {
  for (const TReadingNote& note : notes.Listed) Complain("note: " + NoteLine(note, language));
  if (notes.Unlisted > 0) Complain("note: " + MoreNotesLine(notes.Unlisted, language));
}

void TStandardOutput::Print(const std::string& text) {
  std::string why;
  // Once a write has failed, later texts are skipped without a word, so only the first failure is
  // complained of.
  if (failed_ || WriteStreamText(stdout, text, why)) return;
  failed_ = true;
  Complain("write error: " + why);
}

bool ReportChart(const ReportOptions& options, const TScheduleRun& run, TLanguage language, bool dataRead,
                 TStandardOutput& output) {
  const bool drawn = options.trace || !options.pngFile.empty() || !options.svgFile.empty();
  if (!drawn) return true;
  const TChartView view{options.width, options.height, options.scale, options.style, options.highContrast, language};
  if (options.trace) {
    // The trace draws into an empty bitmap; the recorded calls are printed together as one text
    // through `output`.
    TBitmap picture(0, 0);
    TCanvasTrace trace(options.style == TChartStyle::Readable);
    DrawChartView(view, run, picture, &trace);
    std::string lines;
    for (const std::string& line : trace.Lines) lines += line + "\n";
    output.Print(lines);
  }

  // After a failed read no file is touched, so pictures already on disk stay as they were.
  if (!dataRead) return true;
  std::string error;
  // The && stops at a failed PNG, so the SVG is then not attempted and `error` holds the PNG's
  // reason.
  if ((options.pngFile.empty() || WriteChartPng(view, run, options.pngFile, error)) &&
      (options.svgFile.empty() || WriteChartSvg(view, run, options.svgFile, error))) {
    return true;
  }
  Complain(error);
  return false;
}
