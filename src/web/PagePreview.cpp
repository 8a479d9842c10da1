/*
 * Builds the HTML shown under the data box. It gives a sentence with the run's size, jobs by
 * machines, then a table of at most the first PreviewJobs jobs, and a line with the count when
 * there are more. A run with machine names is taken as a table's and labelled by job. One without
 * is the data file's, labelled by part, with two fixed machine columns.
 */
#include "PagePreview.h"

#include <algorithm>
#include <vector>

#include "export/MarkupText.h"
#include "export/Texts.h"
#include "model/TimeText.h"

namespace {

// Enough to see how the rows were read, few enough to leave the box its room.
constexpr std::size_t PreviewJobs = 8;

// A job table names its machines; the data file's are machine 1 and machine 2.
bool OfTable(const TScheduleRun& run) { return !run.MachineNames.empty(); }

std::vector<std::string> MachineNames(const TScheduleRun& run, TLanguage language) {
  if (OfTable(run)) return run.MachineNames;
  return {Text(TTextId::ColumnMachine1, language), Text(TTextId::ColumnMachine2, language)};
}

}  // namespace

std::string JobRowsHtml(const TScheduleRun& run, TLanguage language, std::size_t jobs) {
  std::vector<std::string> header{Text(OfTable(run) ? TTextId::ColumnJob : TTextId::ColumnPart, language)};
  for (const std::string& machine : MachineNames(run, language)) header.push_back(machine);
  std::vector<std::vector<std::string>> rows{header};
  // Asking for more rows than there are jobs just lists them all: with 3 jobs and `jobs` 8, three
  // rows follow the header.
  for (std::size_t job = 0; job < std::min(jobs, run.Jobs.size()); ++job) {
    std::vector<std::string> row{run.Jobs[job].Label};
    for (const int64_t time : run.Jobs[job].Times) row.push_back(TimeText(time, run.Decimals));
    rows.push_back(row);
  }
  return MarkupTable(rows, 1);
}

std::string PreviewHtml(const TScheduleRun& run, TLanguage language) {
  const std::string jobs = std::to_string(run.Jobs.size());
  const std::string machines = std::to_string(MachineNames(run, language).size());
  const std::string size = OfTable(run) ? TextWith<TTextId::PagePreviewJobs>(language, jobs, machines)
                                        : TextWith<TTextId::PagePreviewParts>(language, jobs, machines);
  std::string html = "<p>" + EscapedMarkup(size) + "</p>" + JobRowsHtml(run, language, PreviewJobs);
  // With 12 jobs the table stops at 8, and the line below it gives both 8 and 12.
  if (run.Jobs.size() > PreviewJobs) {
    html += "<p>" + EscapedMarkup(TextWith<TTextId::PagePreviewFirst>(language, std::to_string(PreviewJobs), jobs)) +
            "</p>";
  }
  return html;
}
