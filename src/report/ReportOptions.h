#pragma once
// The command line of lumivor-report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "answer/AnswerReading.h"
#include "chart/ChartStyle.h"
#include "exercise/ExerciseRequest.h"
#include "export/Language.h"
#include "flowshop/Solving.h"
#include "jobtable/JobTableReading.h"

// The largest width or height --size takes: the chart's bitmap is held in memory whole.
constexpr int MaxChartSide = 10000;

// The FILE that stands for standard input, as in most command-line tools.
constexpr const char* StandardInputName = "-";

struct ReportOptions {
  bool json = false;
  bool quiet = false;  // no notes of the reading on standard error
  bool trace = false;
  bool explain = false;
  std::vector<int> order;         // the part numbers of --order, as given, for the data file; empty without it
  std::string orderText;          // --order as written, for a job table, whose jobs it names
  std::optional<TAnswer> answer;  // of --check, with the figures of --claim; its order as written
  std::vector<int> answerParts;   // the part numbers of --check's order, for the data file
  bool tsv = false;
  std::optional<TLanguage> language;  // of the texts for people; the user's when not given
  int width = 858;                    // the image, and so the window's client area, at the designed size
  int height = 457;
  int scale = 1;              // of a dense screen: the chart drawn at the size over it, each pixel a block
  bool highContrast = false;  // the chart in black on white instead of the designed colours
  TChartStyle style = TChartStyle::Seed;
  std::string pngFile;
  std::string svgFile;
  std::string dataFile;
  bool table = false;  // FILE is a job table: given by --table, or its name ends in .tsv, .csv or .tab
  TTableRows rows = TTableRows::Detect;
  TFlowShopMethod method = TFlowShopMethod::Best;
  uint64_t seed = 1;                         // of the search, for a job table
  long long effort = DefaultSearchEffort;    // of the search, in job insertions
  std::optional<long long> nodes;            // of branch and bound; the table's DefaultBranchNodes when not given
  std::optional<TExerciseRequest> exercise;  // --generate: an exercise is printed instead of reading FILE
  std::string answersFile;  // --grade's ANSWERS: the class's answers to FILE, graded instead of printing its schedule
};

enum class ParseOutcome { Run, Help, Version, Error };

// Fills `options` from the arguments; on Error, `error` says what is wrong. Options that take
// a value may be written "--size WxH" or "--size=WxH"; "--" ends the options.
ParseOutcome ParseReportOptions(int argc, const char* const* argv, ReportOptions& options, std::string& error);

extern const char* const ReportUsage;

// How the data file's orders are written, as a bad one is told.
extern const char* const PartNumbersForm;
