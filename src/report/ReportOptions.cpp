/*
 * Reads the command line of lumivor-report into ReportOptions in one pass, then checks how the
 * options combine. ArgumentReader reads each option, taking its value after "=" or from the next
 * argument. The loop only notes what was given, in flags and first-seen pointers; anything that
 * depends on another option waits until the loop ends. The checks after the loop choose between
 * three modes, --generate, --grade and a report of FILE, and refuse the options the chosen mode
 * does not take. The number parsers accept plain decimal digits only, bounded while they are read.
 */
#include "report/ReportOptions.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "analysis/OrderParsing.h"
#include "canvas/ScaledPicture.h"
#include "export/MethodNames.h"

// The help text: the usage forms, each option, the shapes of the messages and the exit statuses.
const char* const ReportUsage =
    "Usage: lumivor-report [OPTION]... FILE\n"
    "  or:  lumivor-report [OPTION]... --table FILE\n"
    "  or:  lumivor-report --grade ANSWERS [--table] FILE\n"
    "  or:  lumivor-report --generate JOBSxMACHINES [--seed=N] [--range=LO-HI]\n"
    "                      [--optima=1|many] [--names=letters|roman|numbers]\n"
    "Reads the processing times in FILE as lumivor reads its data file, orders the\n"
    "parts by Johnson's rule and prints the schedule of both machines. With FILE -,\n"
    "reads standard input.\n"
    "A FILE whose name ends in .tsv, .csv or .tab, or any FILE after --table, is a\n"
    "job table instead: a row per job, its name and then its time on each machine\n"
    "(2 to 20 machines, 1 to 500 jobs, up to 6 decimals), cells separated by tabs,\n"
    "semicolons or commas, a header row naming the machines; or a row per machine\n"
    "when every row begins with a machine's name (M1, Machine 1, Станок 1, ...).\n"
    "Its jobs are ordered by the method of --method and its chart is the readable one.\n"
    "\n"
    "      --table FILE     read FILE (- for standard input) as a job table\n"
    "      --rows=R         how the table's rows are read: jobs (a row per job) or\n"
    "                       machines (a row per machine); found from the table when\n"
    "                       not given\n"
    "      --method=M       the job table's order: johnson (two machines), johnson3\n"
    "                       (three machines: Johnson's rule on M1+M2 and M2+M3),\n"
    "                       palmer, cds, neh, ig (NEH, then Ruiz and Stützle's\n"
    "                       iterated greedy search from its order), bnb (ig, then\n"
    "                       branch and bound from the search's best, which proves\n"
    "                       it optimal or gives a lower bound), or best (when not\n"
    "                       given): Johnson's order where it is proved optimal,\n"
    "                       the first optimal order where every order is tried (up\n"
    "                       to 10 jobs), else the best of the others and of bnb\n"
    "      --effort=N       the search's work, in job insertions evaluated (200000\n"
    "                       when not given, about a second for 50 jobs on 20\n"
    "                       machines; a larger table takes longer in proportion)\n"
    "      --nodes=N        branch and bound's work, in nodes bounded (800000000\n"
    "                       over jobs x machines when not given, about a second)\n"
    "                       While the search or branch and bound runs, a progress\n"
    "                       bar on standard error, when it is a terminal, shows\n"
    "                       the stage and the best makespan so far; Ctrl+C ends\n"
    "                       them and prints what they found.\n"
    "      --json           print the parts, the machine lines, the row count and\n"
    "                       the makespan as one line of JSON instead of a table\n"
    "      --tsv            print the schedule as tab-separated text instead, to paste\n"
    "                       into a spreadsheet: a header row, then per part in\n"
    "                       machine 1's order its number, its start and finish on\n"
    "                       machine 1 and on machine 2, and its waiting between\n"
    "                       them; parts left out last, with empty cells\n"
    "      --lang=LANG      the language of the TSV header, the notes, the\n"
    "                       explanation and the check of --order: ru (Russian) or\n"
    "                       en (English); without\n"
    "                       it, Russian when the first non-empty of LC_ALL,\n"
    "                       LC_MESSAGES and LANG is ru or begins with ru_, ru. or\n"
    "                       ru@ (such as ru_RU.UTF-8), else English\n"
    "      --trace          print the Gantt chart's drawing calls instead, one per\n"
    "                       line: \"fill L T R B\" (right and bottom excluded),\n"
    "                       \"move X Y\", \"line X Y\" (end point excluded),\n"
    "                       \"text X Y STRING\" (X Y: the text cell's top-left corner);\n"
    "                       with --style=readable, with their colours:\n"
    "                       \"fill L T R B #RRGGBB\", \"text X Y #RRGGBB STRING\"\n"
    "                       (the glyphs' colour, the cell left as it is) and\n"
    "                       \"hatch L T R B PATTERN SPACING THICKNESS #LINES #BACK\",\n"
    "                       PATTERN one of forward-diagonal, backward-diagonal,\n"
    "                       horizontal, vertical, cross, diagonal-cross, solid,\n"
    "                       blank and dots, anchored at the picture's top left\n"
    "      --explain        print how the schedule was found and how good it is:\n"
    "                       Johnson's rule in words and by hand, each part's time\n"
    "                       in and out, each machine's idle time and utilisation,\n"
    "                       the lower bound and the best of every order, then the\n"
    "                       simulation's steps\n"
    "                       (with --json, adds \"explanation\" to the line)\n"
    "      --order=P,P,...  the schedule of the scheduled parts taken in this order\n"
    "                       (part numbers separated by commas) and its figures,\n"
    "                       beside the program's (with --json, adds \"check\"); for\n"
    "                       a job table, its jobs' names or numbers, separated by\n"
    "                       commas, or by spaces or dashes where no name holds them\n"
    "                       (D-A-C-B-E)\n"
    "      --check=ANSWER   judge an answer as a student writes it: an order, then\n"
    "                       the figures it claims, each after a semicolon, such as\n"
    "                       \"4-1-3-2-5-6; makespan 42; idle 1 6; waiting 0 3 6 3 4 0\"\n"
    "                       (idle times per machine in machine order, waiting\n"
    "                       times per job in the answer's order, parts by their\n"
    "                       numbers, a table's jobs by their names); prints each\n"
    "                       figure claimed beside the true one, whether the order\n"
    "                       is optimal and by how much it falls short, and for two\n"
    "                       machines the first neighbours that break Johnson's\n"
    "                       rule and the makespan with the two swapped (with\n"
    "                       --json, adds \"answer\")\n"
    "      --claim=FIGURES  the figures of --check's answer apart, as\n"
    "                       makespan=42,idle=1/6,waiting=0/3/6/3/4/0\n"
    "      --grade ANSWERS  grade a class's answers to the exercise in FILE instead:\n"
    "                       ANSWERS (- for standard input when FILE is not) is a\n"
    "                       TSV or CSV, a cell in quotes where it holds the\n"
    "                       separator, whose header names the columns, case\n"
    "                       ignored: student and order, and any of makespan,\n"
    "                       idle1, idle2, ... (per machine) and waiting1, ... (per\n"
    "                       place in the order); other columns are passed over.\n"
    "                       Each further row is a student's answer, an empty cell\n"
    "                       a figure not given. Prints a TSV: the header student,\n"
    "                       the figure columns, optimal and score; per student\n"
    "                       the name, each figure given right or wrong, the order\n"
    "                       optimal yes or no (empty where not known) and the\n"
    "                       whole per cent, rounded down, of those that are right;\n"
    "                       \"unreadable: REASON\" after the name of a row that\n"
    "                       cannot be read or judged; last, \"class\" and per\n"
    "                       column the right out of those judged (12/15), then the\n"
    "                       mean score, rounded down\n"
    "      --png=PNGFILE    write the Gantt chart to PNGFILE as the window shows it\n"
    "      --svg=SVGFILE    write the Gantt chart to SVGFILE as SVG: rendered at its\n"
    "                       size, it is the PNG pixel for pixel, texts and all\n"
    "                       A file there is replaced whole; a device or a FIFO is\n"
    "                       written in place; - (or a name of the file standard\n"
    "                       output is) writes the picture to standard output,\n"
    "                       instead of the schedule\n"
    "                       With --order or --check, the chart is that of the\n"
    "                       order given.\n"
    "      --size=WxH       the chart's size in pixels, as the window's client area:\n"
    "                       858x457 (the window's designed size) when not given;\n"
    "                       each side at most 10000\n"
    "      --scale=K        the picture as the window shows it on a screen of K times\n"
    "                       96 dpi (K from 1 to 8): the chart drawn at the size over\n"
    "                       K, each pixel a K x K block, the odd edge grey; the\n"
    "                       designed size becomes 858K x 457K\n"
    "      --contrast=C     the chart's colours: high (black on white) or normal\n"
    "                       (the window's own, when not given)\n"
    "      --style=S        the chart's design: seed (the window's own, when not\n"
    "                       given) or readable (a time axis, machine rows M1, M2,\n"
    "                       ..., parts in colours (hatchings with --contrast=high),\n"
    "                       labels that never overlap, a legend and a caption, its\n"
    "                       words in the language of --lang, drawn at the screen's\n"
    "                       pixels up to --scale=4); --png, --svg and --trace follow it\n"
    "      --generate JOBSxMACHINES\n"
    "                       make up an exercise of 1 to 500 jobs on 2 to 20 machines\n"
    "                       and print its file instead of reading FILE: the data\n"
    "                       file's format for up to 9 numbered parts on 2 machines,\n"
    "                       else a job table (tab-separated, a header row); the\n"
    "                       same options give the same file on every system\n"
    "      --seed=N         the exercise's random numbers (0 to 2^64-1; 1 when not\n"
    "                       given); without --generate, those of a job table's\n"
    "                       search: the same table, seed and effort give the same\n"
    "                       order on every system\n"
    "      --range=LO-HI    the exercise's times, from LO to HI (1 to 99999; 1-20\n"
    "                       when not given)\n"
    "      --optima=O       how many of its orders are optimal: 1 (exactly one, up to\n"
    "                       10 jobs on 2 machines or 8 on 3, with at least one time\n"
    "                       more than jobs in the range) or many (two or more);\n"
    "                       any number when not given\n"
    "      --names=N        its jobs' names: numbers (1, 2, ..., when not given),\n"
    "                       letters (A, ..., Z, AA, AB, ...) or roman (I, II, ...)\n"
    "  -q, --quiet          leave out the notes of what the reading passed over\n"
    "  -h, --help           show this text\n"
    "      --version        show the version\n"
    "      --               end the options: the next argument is FILE, even if it\n"
    "                       begins with -\n"
    "The value of --order, --check, --claim, --png, --svg, --size, --scale,\n"
    "--contrast, --style, --lang, --table, --rows, --method, --effort, --nodes,\n"
    "--generate, --seed, --range, --optima, --names and --grade may also be the\n"
    "next argument.\n"
    "\n"
    "Examples:\n"
    "  lumivor-report --explain lumivor.txt\n"
    "  lumivor-report --order=1,2,3,4,5 lumivor.txt\n"
    "  lumivor-report --tsv --lang=en times.txt > schedule.tsv\n"
    "  lumivor-report --scale=2 --svg=chart.svg times.txt\n"
    "  lumivor-report --explain --method=neh homework.tsv\n"
    "  lumivor-report --order=D-A-C-B-E homework.csv\n"
    "  lumivor-report --check \"4-1-3-2-5-6; makespan 42\" exercise.txt\n"
    "  lumivor-report --grade class.csv exercise.txt > grades.tsv\n"
    "  lumivor-report --generate 7x2 --seed=12 --optima=1 > exercise.txt\n"
    "\n"
    "When FILE holds bad data, the message goes to standard error as\n"
    "\"lumivor-report: FILE: MESSAGE\" (with --json, to standard output as JSON),\n"
    "--trace prints the empty frame the window shows before it ends, and no PNG or\n"
    "SVG file is written.\n"
    "What the reading of FILE passed over or read otherwise than it may look, such\n"
    "as a tab between numbers or a number in 1.5, goes to standard error as\n"
    "\"lumivor-report: note: line L, column C: WHAT WAS DONE\" (with --json, also as\n"
    "\"notes\"), in the language of --lang; it changes no exit status.\n"
    "PNGFILE, SVGFILE and FILE must name different files.\n"
    "A job table that cannot be read is told as \"lumivor-report: FILE: line L, column\n"
    "C: WHAT IS WRONG\", column C being the cell's number in its line.\n"
    "Exit status: 0 when the schedule, the exercise or the grades were printed\n"
    "(whatever the answers graded), 1 when FILE holds bad data, 2 when the command\n"
    "line is wrong, --order or --check is no order of the scheduled parts, --method\n"
    "does not apply to the table's machines or --optima=1 to the exercise's size or\n"
    "range, ANSWERS cannot be read, lacks the column student or order or asks for\n"
    "a machine or place that FILE has not, 3 when PNGFILE, SVGFILE or\n"
    "standard output cannot be written, 4 when the answer of --check is wrong: its\n"
    "order falls short of the best or a figure it claims is wrong (2, 1 and 3 come\n"
    "first); an order as good as the best found, where no optimum is proved, is not\n"
    "wrong; 130 when Ctrl+C stopped the search or branch and bound, after what they\n"
    "found was printed.\n";

// Named in the complaints about an order of --check or of a graded student. Their part numbers may
// be split by dashes or commas, unlike those of --order, which takes commas only.
const char* const PartNumbersForm = "part numbers separated by dashes or commas, such as 2-4-3-5-1";

namespace {

// One side of a size: decimal digits only, at most MaxChartSide.
const char* ParseSide(const char* text, int& side) {
  // A leading digit is required, so an empty side, a sign or a space is refused. Leading zeros are
  // read: "0858" is 858.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return nullptr;
  side = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    side = side * 10 + (*text - '0');
    // The side is refused as soon as it passes MaxChartSide, before more digits can grow it.
    if (side > MaxChartSide) return nullptr;
  }
  // Returns where the digits end, so the caller decides what may follow: an 'x' in a size, the end
  // in a scale.
  return text;
}

bool ParseSize(const char* text, int& width, int& height) {
  text = ParseSide(text, width);
  // The post-increment steps past the 'x'. "858x457" reads 858, the 'x', then 457 up to the end,
  // while "858x" and "858x457px" fail. A side of 0 passes here ("0x0"); only a picture refuses it,
  // further down.
  if (text == nullptr || *text++ != 'x') return false;
  text = ParseSide(text, height);
  return text != nullptr && *text == '\0';
}

// A seed: decimal digits only, up to 64 bits.
bool ParseSeed(const char* text, uint64_t& seed) {
  // An empty seed is refused, not read as 0.
  if (*text == '\0') return false;
  seed = 0;
  for (; *text != '\0'; ++text) {
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    const uint64_t digit = static_cast<uint64_t>(*text - '0');
    // seed * 10 + digit fits exactly when seed <= (UINT64_MAX - digit) / 10, tested before the
    // multiplication can wrap. 18446744073709551615 passes; 18446744073709551616 fails at its last
    // digit.
    if (seed > (UINT64_MAX - digit) / 10) return false;
    seed = seed * 10 + digit;
  }
  return true;
}

// A count of --effort or --nodes: decimal digits only, up to the largest long long.
bool ParseCount(const char* text, long long& count) {
  uint64_t digits = 0;
  // Read as an unsigned 64-bit number, then kept to INT64_MAX so it fits a long long;
  // 9223372036854775808 is refused.
  if (!ParseSeed(text, digits) || digits > static_cast<uint64_t>(INT64_MAX)) return false;
  count = static_cast<long long>(digits);
  return true;
}

// A time of --range: decimal digits only, at most MaxExerciseTime.
const char* ParseExerciseTime(const char* text, int64_t& time) {
  // As ParseSide, with a leading digit required; "-5" and "" are refused.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return nullptr;
  time = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    time = time * 10 + (*text - '0');
    // Refused as soon as the time passes MaxExerciseTime, so no digit can overflow it.
    if (time > MaxExerciseTime) return nullptr;
  }
  return text;
}

bool ParseRange(const char* text, int64_t& shortest, int64_t& longest) {
  text = ParseExerciseTime(text, shortest);
  if (text == nullptr || *text++ != '-') return false;
  text = ParseExerciseTime(text, longest);
  // LO must be at least 1 and no more than HI: "1-20" passes, while "0-5", "20-1" and "1-" fail.
  return text != nullptr && *text == '\0' && shortest >= 1 && shortest <= longest;
}

// Whether the argument is one of the options, alone or with its value after "=".
bool IsOptionAmong(const char* argument, std::initializer_list<const char*> options) {
  for (const char* option : options) {
    const std::size_t length = std::strlen(option);
    // The option must be followed by the end or by '='. So "--seed=5" is --seed but "--seeds" is
    // not; a value given as the next argument is not looked at.
    if (std::strncmp(argument, option, length) == 0 && (argument[length] == '\0' || argument[length] == '='))
      return true;
  }
  return false;
}

// The options that shape an exercise of --generate, which takes no other.
bool IsExerciseOption(const char* argument) {
  // Used to find the first option that --generate cannot take.
  return IsOptionAmong(argument, {"--generate", "--seed", "--range", "--optima", "--names"});
}

// The options that --grade takes besides it: those of reading FILE and solving its table, by
// whose optimum the answers are judged.
bool IsGradeOption(const char* argument) {
  return IsOptionAmong(argument, {"--grade", "--table", "--rows", "--method", "--seed", "--effort", "--nodes", "--lang",
                                  "--quiet", "-q"});
}

// Whether the method runs the search, and branch and bound after it (Best only beyond the
// tables it proves otherwise).
bool MethodSearches(TFlowShopMethod method) {
  // Used only to refuse --seed, --effort and --nodes for a method that would not use them.
  return method == TFlowShopMethod::Best || method == TFlowShopMethod::Ig || method == TFlowShopMethod::Bnb;
}
bool MethodBranches(TFlowShopMethod method) {
  return method == TFlowShopMethod::Best || method == TFlowShopMethod::Bnb;
}

// Sets the message and returns Error, so each refusal is a single return statement.
ParseOutcome Refuse(std::string& error, const std::string& message) {
  error = message;
  return ParseOutcome::Error;
}

// The arguments, read one at a time, each option with the value it takes.
class ArgumentReader {
 public:
  ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

  // index_ starts at 0, so the first Next passes over argv[0]. Next also passes over the value
  // that IsOptionWithValue takes from the next argument, so the loop never sees that value as
  // FILE.
  bool Next() { return ++index_ < argc_; }
  const char* Current() const { return argv_[index_]; }

  // Whether the current argument is the option `name` with a value, as "NAME=VALUE" or as
  // "NAME" and the next argument; `value` is then nullptr when the value is missing or empty.
  bool IsOptionWithValue(const char* name, const char*& value) {
    const std::size_t length = std::strlen(name);
    const char* argument = Current();
    // A matching prefix is not enough: the next lines require '=' or the end, so "--orders" is not
    // --order.
    if (std::strncmp(argument, name, length) != 0) return false;
    if (argument[length] == '=') {
      value = argument + length + 1;
    } else if (argument[length] == '\0') {
      // The next argument is taken whatever it holds, even one beginning with '-': "--png -" gives
      // the value "-". At the end of the arguments the value is missing.
      value = Next() ? Current() : nullptr;
    } else {
      return false;
    }
    if (value != nullptr && *value == '\0') value = nullptr;  // an empty value is none
    return true;
  }

 private:
  int argc_;
  const char* const* argv_;
  int index_ = 0;
};

}  // namespace

ParseOutcome ParseReportOptions(int argc, const char* const* argv, ReportOptions& options, std::string& error) {
  ArgumentReader arguments(argc, argv);
  bool optionsEnded = false;
  bool sizeGiven = false;
  bool styleGiven = false;
  const char* tableOptionGiven = nullptr;  // an option only a job table takes
  bool generate = false;
  TExerciseRequest exercise;
  const char* exerciseOptionGiven = nullptr;  // an option only --generate takes
  const char* reportOptionGiven = nullptr;    // an option --generate does not take
  const char* gradeClash = nullptr;           // an option --grade does not take
  const char* checkText = nullptr;
  const char* claimText = nullptr;
  bool seedGiven = false;  // for --generate, or else for the search
  bool effortGiven = false;
  bool nodesGiven = false;
  while (arguments.Next()) {
    const char* argument = arguments.Current();
    const char* value = nullptr;
    const auto is = [&](const char* option) { return std::strcmp(argument, option) == 0; };
    // An argument is an option unless "--" came before it or it is StandardInputName, which names
    // standard input as FILE.
    const bool isOption = !optionsEnded && argument[0] == '-' && !is(StandardInputName);
    // The first option that --generate does not take is kept before the option is even checked,
    // for the refusal after the loop; "--" is not counted.
    if (isOption && reportOptionGiven == nullptr && !is("--") && !IsExerciseOption(argument))
      reportOptionGiven = argument;
    // Likewise, the first option that --grade does not take.
    if (isOption && gradeClash == nullptr && !is("--") && !IsGradeOption(argument)) gradeClash = argument;
    if (!isOption) {
      // An empty argument is no file name.
      if (*argument == '\0') return Refuse(error, "FILE is an empty argument; give the data file's name");
      if (!options.dataFile.empty())
        return Refuse(error, std::string("only one FILE may be given, not also ") + argument);
      options.dataFile = argument;
    } else if (is("--")) {
      optionsEnded = true;
    } else if (is("--help") || is("-h")) {
      // Help and version return at once, so an option after them is not read; an option before
      // them that is refused still wins.
      return ParseOutcome::Help;
    } else if (is("--version")) {
      return ParseOutcome::Version;
    } else if (is("--json")) {
      options.json = true;
    } else if (is("--quiet") || is("-q")) {
      options.quiet = true;
    } else if (is("--trace")) {
      options.trace = true;
    } else if (is("--explain")) {
      options.explain = true;
    } else if (arguments.IsOptionWithValue("--order", value)) {
      if (value == nullptr) return Refuse(error, "--order needs part numbers");
      options.orderText = value;
    } else if (arguments.IsOptionWithValue("--check", value)) {
      if (value == nullptr) return Refuse(error, "--check needs an answer");
      // Kept as text: the answer is read only after the loop, once --claim may also have come.
      checkText = value;
    } else if (arguments.IsOptionWithValue("--claim", value)) {
      if (value == nullptr) return Refuse(error, "--claim needs figures, such as makespan=42");
      claimText = value;
    } else if (arguments.IsOptionWithValue("--table", value)) {
      if (value == nullptr) return Refuse(error, "--table needs the table's file name");
      // --table names FILE itself, so a FILE given before or after it is a second one.
      if (!options.dataFile.empty()) return Refuse(error, std::string("only one FILE may be given, not also ") + value);
      options.dataFile = value;
      options.table = true;
    } else if (arguments.IsOptionWithValue("--rows", value)) {
      if (value == nullptr) return Refuse(error, "--rows needs jobs or machines");
      if (std::strcmp(value, "jobs") != 0 && std::strcmp(value, "machines") != 0)
        return Refuse(error, std::string("bad rows: ") + value + " (jobs or machines)");
      options.rows = std::strcmp(value, "jobs") == 0 ? TTableRows::Jobs : TTableRows::Machines;
      // Remembered so that it can be refused once FILE turns out not to be a job table; a later
      // table option overwrites it, and the last one given is named.
      tableOptionGiven = "--rows";
    } else if (arguments.IsOptionWithValue("--method", value)) {
      if (value == nullptr) return Refuse(error, "--method needs a method's name");
      const std::optional<TFlowShopMethod> method = MethodNamed(value);
      if (!method) return Refuse(error, std::string("bad method: ") + value + " (" + MethodNames + ")");
      options.method = *method;
      tableOptionGiven = "--method";
    } else if (is("--tsv")) {
      options.tsv = true;
    } else if (arguments.IsOptionWithValue("--lang", value)) {
      if (value == nullptr) return Refuse(error, "--lang needs ru or en");
      // A name that LanguageNamed does not know leaves options.language empty, which the next line
      // refuses.
      options.language = LanguageNamed(value);
      if (!options.language) return Refuse(error, std::string("bad language: ") + value + " (ru or en)");
    } else if (arguments.IsOptionWithValue("--size", value)) {
      if (value == nullptr) return Refuse(error, "--size needs WxH");
      if (!ParseSize(value, options.width, options.height)) {
        return Refuse(error, std::string("bad size: ") + value + " (WxH, each side from 0 to " +
                                 std::to_string(MaxChartSide) + ", such as 858x457)");
      }
      // Remembered so that --scale does not multiply a size given outright.
      sizeGiven = true;
    } else if (arguments.IsOptionWithValue("--scale", value)) {
      if (value == nullptr) return Refuse(error, "--scale needs K");
      // The scale shares ParseSide's digits and its MaxChartSide bound, then is held to 1 through
      // MaxPictureScale; "0" and "2x" are refused.
      const char* end = ParseSide(value, options.scale);
      if (end == nullptr || *end != '\0' || options.scale < 1 || options.scale > MaxPictureScale) {
        return Refuse(error, std::string("bad scale: ") + value + " (a whole number from 1 to " +
                                 std::to_string(MaxPictureScale) + ")");
      }
    } else if (arguments.IsOptionWithValue("--contrast", value)) {
      if (value == nullptr) return Refuse(error, "--contrast needs high or normal");
      if (std::strcmp(value, "high") != 0 && std::strcmp(value, "normal") != 0)
        return Refuse(error, std::string("bad contrast: ") + value + " (high or normal)");
      options.highContrast = std::strcmp(value, "high") == 0;
    } else if (arguments.IsOptionWithValue("--style", value)) {
      if (value == nullptr) return Refuse(error, "--style needs readable or seed");
      if (std::strcmp(value, "readable") != 0 && std::strcmp(value, "seed") != 0)
        return Refuse(error, std::string("bad style: ") + value + " (readable or seed)");
      options.style = std::strcmp(value, "readable") == 0 ? TChartStyle::Readable : TChartStyle::Seed;
      // Remembered so that a job table can refuse an explicit --style=seed.
      styleGiven = true;
    } else if (arguments.IsOptionWithValue("--png", value)) {
      if (value == nullptr) return Refuse(error, "--png needs a file name");
      options.pngFile = value;
    } else if (arguments.IsOptionWithValue("--svg", value)) {
      if (value == nullptr) return Refuse(error, "--svg needs a file name");
      options.svgFile = value;
    } else if (arguments.IsOptionWithValue("--grade", value)) {
      if (value == nullptr) return Refuse(error, "--grade needs the file of the class's answers");
      options.answersFile = value;
    } else if (arguments.IsOptionWithValue("--generate", value)) {
      if (value == nullptr) return Refuse(error, "--generate needs JOBSxMACHINES");
      // JOBSxMACHINES reuses the size parser, so each number is bounded first by MaxChartSide and
      // then by the exercise's limits: "7x2" is 7 jobs on 2 machines.
      if (!ParseSize(value, exercise.Jobs, exercise.Machines) || exercise.Jobs < MinExerciseJobs ||
          exercise.Jobs > MaxExerciseJobs || exercise.Machines < MinExerciseMachines ||
          exercise.Machines > MaxExerciseMachines) {
        return Refuse(error, std::string("bad exercise size: ") + value + " (JOBSxMACHINES, " +
                                 std::to_string(MinExerciseJobs) + " to " + std::to_string(MaxExerciseJobs) +
                                 " jobs on " + std::to_string(MinExerciseMachines) + " to " +
                                 std::to_string(MaxExerciseMachines) + " machines, such as 6x2)");
      }
      generate = true;
    } else if (arguments.IsOptionWithValue("--seed", value)) {
      if (value == nullptr) return Refuse(error, "--seed needs a number");
      if (!ParseSeed(value, exercise.Seed))
        return Refuse(error, std::string("bad seed: ") + value + " (a whole number from 0 to 18446744073709551615)");
      // The seed goes both to the exercise and to the search, because which one it serves is known
      // only after the loop. For that reason it sets neither tableOptionGiven nor
      // exerciseOptionGiven.
      options.seed = exercise.Seed;
      seedGiven = true;
    } else if (arguments.IsOptionWithValue("--effort", value)) {
      if (value == nullptr) return Refuse(error, "--effort needs a number of job insertions");
      if (!ParseCount(value, options.effort))
        return Refuse(error, std::string("bad effort: ") + value + " (a whole number from 0 to 9223372036854775807)");
      effortGiven = true;
      tableOptionGiven = "--effort";
    } else if (arguments.IsOptionWithValue("--nodes", value)) {
      if (value == nullptr) return Refuse(error, "--nodes needs a number of nodes");
      long long nodes = 0;
      if (!ParseCount(value, nodes))
        return Refuse(error, std::string("bad nodes: ") + value + " (a whole number from 0 to 9223372036854775807)");
      options.nodes = nodes;
      nodesGiven = true;
      tableOptionGiven = "--nodes";
    } else if (arguments.IsOptionWithValue("--range", value)) {
      if (value == nullptr) return Refuse(error, "--range needs LO-HI");
      if (!ParseRange(value, exercise.Shortest, exercise.Longest)) {
        return Refuse(error, std::string("bad range: ") + value + " (LO-HI, whole times from 1 to " +
                                 std::to_string(MaxExerciseTime) + ", LO not above HI, such as 1-20)");
      }
      exerciseOptionGiven = "--range";
    } else if (arguments.IsOptionWithValue("--optima", value)) {
      if (value == nullptr) return Refuse(error, "--optima needs 1 or many");
      if (std::strcmp(value, "1") != 0 && std::strcmp(value, "many") != 0)
        return Refuse(error, std::string("bad optima: ") + value + " (1 or many)");
      exercise.Optima = std::strcmp(value, "1") == 0 ? TOptimalOrders::One : TOptimalOrders::Many;
      exerciseOptionGiven = "--optima";
    } else if (arguments.IsOptionWithValue("--names", value)) {
      if (value == nullptr) return Refuse(error, "--names needs letters, roman or numbers");
      if (std::strcmp(value, "letters") == 0) {
        exercise.Naming = TJobNaming::Letters;
      } else if (std::strcmp(value, "roman") == 0) {
        exercise.Naming = TJobNaming::Roman;
      } else if (std::strcmp(value, "numbers") == 0) {
        exercise.Naming = TJobNaming::Numbers;
      } else {
        return Refuse(error, std::string("bad names: ") + value + " (letters, roman or numbers)");
      }
      exerciseOptionGiven = "--names";
    } else {
      // Any other argument beginning with '-' is refused, including one-letter forms other than -h
      // and -q.
      return Refuse(error, std::string("unknown option: ") + argument);
    }
  }
  // --generate goes before every other mode: FILE and any report option are refused.
  // ExerciseRequestFault then judges the request's values together and gives "" when they fit.
  if (generate) {
    if (!options.dataFile.empty()) return Refuse(error, "--generate makes the data itself; give it without FILE");
    if (reportOptionGiven != nullptr) {
      return Refuse(error, std::string("--generate prints the exercise alone; give it without ") + reportOptionGiven);
    }
    error = ExerciseRequestFault(exercise);
    if (!error.empty()) return ParseOutcome::Error;
    options.exercise = exercise;
    return ParseOutcome::Run;
  }
  // Without --generate, the exercise's own options are refused; --seed is not among them, since it
  // also seeds a table's search.
  if (exerciseOptionGiven != nullptr) return Refuse(error, std::string(exerciseOptionGiven) + " is for --generate");
  // Checked on the method as given or left, before FILE is known to be a table; when both options
  // are given, the message names --effort.
  if ((seedGiven || effortGiven) && !MethodSearches(options.method)) {
    return Refuse(error, std::string(effortGiven ? "--effort" : "--seed") + " is for the search of --method=" +
                             "best, ig or bnb, not of --method=" + MethodName(options.method));
  }
  if (nodesGiven && !MethodBranches(options.method)) {
    return Refuse(error, std::string("--nodes is for the branch and bound of --method=best or bnb, not of --method=") +
                             MethodName(options.method));
  }
  if (!options.answersFile.empty()) {
    // --grade prints the grades alone, so the first option outside its list is refused.
    if (gradeClash != nullptr)
      return Refuse(error, std::string("--grade prints the class's grades alone; give it without ") + gradeClash);
    if (options.dataFile.empty()) return Refuse(error, "--grade needs FILE, the exercise's data, after ANSWERS");
    // ANSWERS and FILE cannot both be read from the one standard input.
    if (options.answersFile == StandardInputName && options.dataFile == StandardInputName)
      return Refuse(error, "--grade's ANSWERS and FILE cannot both be standard input");
  }
  // Every mode left from here reads FILE.
  if (options.dataFile.empty()) return Refuse(error, "no FILE given");
  if (checkText != nullptr) {
    // --check brings its own order, so --order beside it is refused.
    if (!options.orderText.empty()) return Refuse(error, "--check and --order both give an order; give one");
    // emplace gives options.answer a fresh answer for ReadAnswer to fill; --claim's figures are
    // added to its claims only when the answer itself was read.
    std::string why = ReadAnswer(checkText, options.answer.emplace());
    if (why.empty() && claimText != nullptr) why = ReadClaims(claimText, options.answer->Claims);
    if (!why.empty()) return Refuse(error, std::string("bad answer: ") + why);
  } else if (claimText != nullptr) {
    return Refuse(error, "--claim needs the answer's order in --check");
  }
  // FILE is a table either by --table or by its name, as IsTableFileName judges it.
  options.table = options.table || IsTableFileName(options.dataFile);
  if (options.table) {
    // A table has more machines than the seed's chart has rows.
    if (styleGiven && options.style == TChartStyle::Seed)
      return Refuse(error, "a job table's chart is the readable one; give it without --style=seed");
    // Forced to Readable, whether --style=readable was given or no --style at all.
    options.style = TChartStyle::Readable;
  } else {
    // On a data file, --seed has no search to seed.
    if (seedGiven) return Refuse(error, "--seed is for --generate or a job table's search");
    if (tableOptionGiven != nullptr)
      return Refuse(error,
                    std::string(tableOptionGiven) + " is for a job table (--table FILE, or a .tsv, .csv or .tab file)");
    // The data file's parts are numbers: --check's order may split them by dashes or commas, while
    // --order's below takes commas only.
    if (options.answer && !ReadPartNumbers(options.answer->Order, options.answerParts)) {
      return Refuse(error, "bad order in --check: " + options.answer->Order + " (" + PartNumbersForm + ")");
    }
    if (!options.orderText.empty() && !ParseOrder(options.orderText.c_str(), TOrderSeparators::Comma, options.order)) {
      return Refuse(error,
                    "bad order: " + options.orderText + " (part numbers separated by commas, such as 2,4,3,5,1)");
    }
  }
  if (!sizeGiven) {
    // The scale multiplies only the size left as it was; an explicit --size is the final pixel
    // size. With 858x457, --scale=2 gives 1716x914.
    options.width *= options.scale;
    options.height *= options.scale;
  }
  std::vector<const char*> printers;
  for (const auto& [given, name] :
       {std::pair{options.json, "--json"}, {options.trace, "--trace"}, {options.tsv, "--tsv"}}) {
    if (given) printers.push_back(name);
  }
  // --json, --trace and --tsv each take the place of the schedule's table on standard output, so
  // only one may be given, and the first two found are named.
  if (printers.size() > 1) {
    return Refuse(error, std::string(printers[0]) + " and " + printers[1] + " both print to standard output; give one");
  }
  // --trace prints the drawing calls alone, so nothing that adds text may go with it.
  if (options.trace && (options.explain || !options.orderText.empty() || options.answer)) {
    return Refuse(error, "--trace prints the drawing calls alone; give it without --explain, --order and --check");
  }
  if (options.tsv && (options.explain || options.answer)) {
    return Refuse(error, "--tsv prints the schedule's table alone; give it without --explain and --check");
  }
  // A zero side passes --size and is refused only when a PNG or an SVG would be written; other
  // outputs take it.
  if (options.width == 0 || options.height == 0) {
    if (!options.pngFile.empty()) return Refuse(error, "a PNG needs a size of at least 1x1");
    if (!options.svgFile.empty()) return Refuse(error, "an SVG needs a size of at least 1x1");
  }
  return ParseOutcome::Run;
}
