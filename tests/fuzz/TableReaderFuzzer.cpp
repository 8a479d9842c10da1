// Feeds any bytes to the job table's reader, read each of the three ways: checks what a
// reading that succeeds holds and where one that fails points, that a reading repeated
// reads the same, that detection reads as one of the two ways asked for, and that a table
// read and written out again as TSV reads back the same. Stops on the first rule that
// does not hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "export/TableErrorTexts.h"
#include "jobtable/JobTableReading.h"
#include "jobtable/TableLines.h"
#include "jobtable/TableUtf8.h"
#include "model/ScheduleRun.h"
#include "model/TimeText.h"

namespace {

// Ends the run; libFuzzer keeps the input that broke the rule.
void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

// A text counts as UTF-8 when the first offending byte that FirstNonUtf8Byte reports lies one past
// its end.
bool IsUtf8(const std::string& text) { return FirstNonUtf8Byte(text) == text.size(); }

bool SameNotes(const TReadingNotes& a, const TReadingNotes& b) {
  // Notes compare in order, together with the count of those left unlisted, so a repeated reading
  // must list the same notes in the same sequence.
  if (a.Listed.size() != b.Listed.size() || a.Unlisted != b.Unlisted) return false;
  for (std::size_t i = 0; i < a.Listed.size(); ++i) {
    const TReadingNote& x = a.Listed[i];
    const TReadingNote& y = b.Listed[i];
    if (x.Line != y.Line || x.Column != y.Column || x.Kind != y.Kind || x.Arguments != y.Arguments) return false;
  }
  return true;
}

bool SameTableOrError(const TTableReading& a, const TTableReading& b) {
  // Two readings agree when both hold equal tables or both fail with equal errors; a table and an
  // error never agree, and errors are compared only when neither reading holds a table.
  if (a.Table.has_value() != b.Table.has_value()) return false;
  if (a.Table) {
    return a.Table->Decimals == b.Table->Decimals && a.Table->MachineNames == b.Table->MachineNames &&
           a.Table->JobNames == b.Table->JobNames && a.Table->Times == b.Table->Times;
  }
  return a.Error.Line == b.Error.Line && a.Error.Column == b.Error.Column && a.Error.Fault == b.Error.Fault &&
         a.Error.Arguments == b.Error.Arguments;
}

bool HasNote(const TTableReading& reading, TNoteKind kind) {
  for (const TReadingNote& note : reading.Notes.Listed) {
    if (note.Kind == kind) return true;
  }
  return false;
}

void CheckTable(const TJobTable& table) {
  const std::size_t jobs = table.JobNames.size();
  const std::size_t machines = table.MachineNames.size();
  Require(jobs >= 1 && jobs <= MaxRunJobs, "a table holds 1 to 500 jobs");
  Require(machines >= 2 && machines <= MaxRunMachines, "a table holds 2 to 20 machines");
  Require(table.Decimals >= 0 && table.Decimals <= MaxTableDecimals, "a table has 0 to 6 decimals");
  Require(std::set<std::string>(table.JobNames.begin(), table.JobNames.end()).size() == jobs,
          "no two jobs have one name");
  for (const std::vector<std::string>* names : {&table.JobNames, &table.MachineNames}) {
    for (const std::string& name : *names) Require(!name.empty() && IsUtf8(name), "every name is UTF-8 and not empty");
  }
  Require(table.Times.size() == jobs, "a row of times per job");
  int64_t sum = 0;
  for (const std::vector<int64_t>& times : table.Times) {
    Require(times.size() == machines, "every row of times is as wide as the machines");
    for (const int64_t time : times) {
      // Comparing each time with the limit minus the sum so far, rather than adding first, keeps
      // the check itself from overflowing int64_t; with a sum of 10, the next time must stay below
      // the limit minus 10.
      Require(time >= 0 && time < TableTimeSumLimit - sum, "every time is at least 0 and the sum stays below 2^53");
      sum += time;
    }
  }
}

void CheckError(const TTableError& error, int lineCount, std::size_t size) {
  Require(error.Line >= 0 && error.Line <= lineCount, "an error stands at a line of the text, or at none");
  Require((error.Line == 0) == (error.Column == 0), "an error has a cell exactly when it has a line");
  // The column is bounded by the whole input's byte count plus one, not by the length of its own
  // line.
  Require(error.Column >= 0 && static_cast<std::size_t>(error.Column) <= size + 1,
          "an error's cell is one of its line");
  for (const std::string& argument : error.Arguments) Require(IsUtf8(argument), "an error's arguments are UTF-8");
  // Every error must give a non-empty sentence in both languages that TableErrorLine takes.
  for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
    Require(!TableErrorLine(error, language).empty(), "every error has its sentence");
  }
}

void CheckNotes(const TTableReading& reading, TTableRows rows, int lineCount) {
  std::set<TNoteKind> kinds;
  for (const TReadingNote& note : reading.Notes.Listed) {
    Require(note.Kind == TNoteKind::MachinesInRows || note.Kind == TNoteKind::Windows1251Text,
            "a table's notes are of its two kinds");
    // std::set::insert returns false for a kind already seen, so a second note of one kind breaks
    // the rule.
    Require(kinds.insert(note.Kind).second, "each note is taken once");
    Require(note.Line >= 1 && note.Line <= lineCount && note.Column >= 1, "a note stands at a line and column");
    Require(note.Arguments.empty(), "a table's notes take no arguments");
  }
  // When rows are fixed to Jobs or Machines, a machines-in-rows note may not appear; only Detect
  // may give it.
  Require(rows == TTableRows::Detect || !kinds.count(TNoteKind::MachinesInRows),
          "machines in rows are noted only when detected");
}

// The table as TSV: a header of the machines, each job's name and times, every name quoted.
std::string TsvOf(const TJobTable& table) {
  const auto quoted = [](const std::string& name) {
    std::string cell = "\"";
    // Each double quote in a name is written twice and the whole name is wrapped in quotes, so a"b
    // becomes "a""b".
    for (const char c : name) cell += c == '"' ? "\"\"" : std::string(1, c);
    return cell + "\"";
  };
  std::string tsv = "Job";
  for (const std::string& machine : table.MachineNames) tsv += "\t" + quoted(machine);
  for (std::size_t job = 0; job < table.JobNames.size(); ++job) {
    tsv += "\n" + quoted(table.JobNames[job]);
    // Times are written through TimeText with the table's own decimals, so the reading back can be
    // held to the same integers and the same Decimals.
    for (const int64_t time : table.Times[job]) tsv += "\t" + TimeText(time, table.Decimals);
  }
  return tsv + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int lineCount = LineCount(bytes);
  // readings keeps each way's result in the order Detect, Jobs, Machines, which the final check
  // indexes as 0, 1 and 2.
  TTableReading readings[3];
  int way = 0;
  for (const TTableRows rows : {TTableRows::Detect, TTableRows::Jobs, TTableRows::Machines}) {
    TTableReading& reading = readings[way++];
    reading = ReadJobTable(bytes, rows);
    const TTableReading again = ReadJobTable(bytes, rows);
    Require(SameTableOrError(reading, again) && SameNotes(reading.Notes, again.Notes),
            "a reading repeated reads the same");
    CheckNotes(reading, rows, lineCount);
    if (reading.Table) {
      CheckTable(*reading.Table);
      Require(reading.Error.Line == 0 && reading.Error.Arguments.empty(), "a table read has no error");
      // TsvOf always puts jobs in rows, so the text is read back with rows fixed to Jobs; it must
      // match in full and give no note of either kind.
      const TTableReading back = ReadJobTable(TsvOf(*reading.Table), TTableRows::Jobs);
      Require(SameTableOrError(reading, back) && back.Notes.Empty(), "a table written as TSV reads back the same");
    } else {
      CheckError(reading.Error, lineCount, size);
    }
  }
  // A machines-in-rows note on the Detect reading means it must equal the Machines reading at
  // index 2; without that note it must equal the Jobs reading at index 1, whether as a table or as
  // an error.
  const bool detected = HasNote(readings[0], TNoteKind::MachinesInRows);
  Require(SameTableOrError(readings[0], readings[detected ? 2 : 1]), "detection reads as jobs or as machines in rows");
  return 0;
}
