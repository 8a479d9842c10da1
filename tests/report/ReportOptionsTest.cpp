/*
 * Pins down how ParseReportOptions reads a command line: which arguments give ParseOutcome::Run,
 * Help, Version or Error, what each option stores in ReportOptions, and the exact error text where
 * its wording is compared. Every case goes through Parse, which puts a program name in front so
 * that the arguments begin where a real argv's do. Nearly every parse gets a fresh ReportOptions,
 * so each field comes from that one command line. The error string is often shared between cases,
 * and the cases that compare it whole show that a failing parse writes its message anew.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/ReportOptions.h"

namespace {

// The vector is taken by value, so putting the program name in front never changes the caller's
// list. The count passed is the size after that insertion: {"--json", "times.txt"} becomes three
// entries.
ParseOutcome Parse(std::vector<const char*> arguments, ReportOptions& options, std::string& error) {
  arguments.insert(arguments.begin(), "lumivor-report");
  return ParseReportOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(ReportOptions, AcceptsJsonAndOneFile) {
  ReportOptions options;
  std::string error;
  ASSERT_EQ(Parse({"--json", "times.txt"}, options, error), ParseOutcome::Run);
  EXPECT_TRUE(options.json);
  EXPECT_EQ(options.dataFile, "times.txt");

  ReportOptions dashed;
  // After "--" an argument that starts with a dash is a file name, so "-times.txt" is FILE and not
  // an unknown option.
  ASSERT_EQ(Parse({"--", "-times.txt"}, dashed, error), ParseOutcome::Run);
  EXPECT_EQ(dashed.dataFile, "-times.txt");
}

TEST(ReportOptions, TakesADashAsStandardInput) {
  // A lone "-" maps to StandardInputName in each position tried: alone, after an option, and after
  // "--" as well.
  for (const auto& arguments : std::vector<std::vector<const char*>>{{"-"}, {"--json", "-"}, {"--", "-"}}) {
    ReportOptions options;
    std::string error;
    ASSERT_EQ(Parse(arguments, options, error), ParseOutcome::Run) << error;
    EXPECT_EQ(options.dataFile, StandardInputName);
  }
}

TEST(ReportOptions, HelpAndVersionEndTheParsingWhereTheyStand) {
  // Help and Version win over anything that follows them, even an unknown option or a second file,
  // as in {"a.txt", "-h", "--bogus"} and {"--json", "--version", "a.txt", "b.txt"}. An error met
  // before them ends the parse first, as --bogus does in {"--bogus", "--version"}.
  const std::vector<std::pair<std::vector<const char*>, ParseOutcome>> cases = {
      {{"--help"}, ParseOutcome::Help},
      {{"-h"}, ParseOutcome::Help},
      {{"a.txt", "-h", "--bogus"}, ParseOutcome::Help},
      {{"--version"}, ParseOutcome::Version},
      {{"--json", "--version", "a.txt", "b.txt"}, ParseOutcome::Version},
      {{"--bogus", "--version"}, ParseOutcome::Error},
      {{"--", "--version"}, ParseOutcome::Run},  // a FILE named --version
  };
  for (const auto& [arguments, outcome] : cases) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), outcome) << arguments.back();
  }
}

TEST(ReportOptions, RefusesWrongCommandLines) {
  // In order, these are: no arguments at all, an option with no FILE, an unknown option, two
  // files, a value joined to --json, an unknown short option, and a file followed by "-", which
  // stands where a second FILE would.
  const std::vector<std::vector<const char*>> wrong = {
      {}, {"--json"}, {"--xml", "a.txt"}, {"a.txt", "b.txt"}, {"--json=yes", "a.txt"}, {"-j", "a.txt"}, {"a.txt", "-"},
  };
  for (const auto& arguments : wrong) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error);
    EXPECT_FALSE(error.empty());
  }
  ReportOptions options;
  std::string error;
  // --help after FILE still gives Help, so a file given first does not end the reading of options.
  EXPECT_EQ(Parse({"a.txt", "--help"}, options, error), ParseOutcome::Help);
}

TEST(ReportOptions, ChartOptionsTakeTheirValues) {
  ReportOptions defaults;
  std::string error;
  ASSERT_EQ(Parse({"times.txt"}, defaults, error), ParseOutcome::Run);
  // With only FILE given, the chart is 858 by 457, with no trace and no PNG path.
  EXPECT_EQ(defaults.width, 858);
  EXPECT_EQ(defaults.height, 457);
  EXPECT_FALSE(defaults.trace);
  EXPECT_TRUE(defaults.pngFile.empty());

  ReportOptions options;
  ASSERT_EQ(Parse({"--size", "30x15", "--trace", "--png", "chart.png", "times.txt"}, options, error),
            ParseOutcome::Run);
  EXPECT_EQ(options.width, 30);
  EXPECT_EQ(options.height, 15);
  EXPECT_TRUE(options.trace);
  EXPECT_EQ(options.pngFile, "chart.png");
  EXPECT_EQ(options.dataFile, "times.txt");

  // The joined --name=value form and the split form mix freely and in any order, and both lists
  // give the same fields.
  for (const auto& arguments :
       std::vector<std::vector<const char*>>{{"--size=30x15", "--trace", "--png=chart.png", "times.txt"},
                                             {"--png", "chart.png", "--size=30x15", "--trace", "times.txt"}}) {
    ReportOptions joined;
    ASSERT_EQ(Parse(arguments, joined, error), ParseOutcome::Run) << error;
    EXPECT_EQ(joined.width, 30);
    EXPECT_EQ(joined.height, 15);
    EXPECT_EQ(joined.pngFile, "chart.png");
    EXPECT_EQ(joined.dataFile, "times.txt");
  }

  ReportOptions empty;
  // A zero width passes here with --trace, and 10000 is the largest side allowed, since 10001x5 is
  // refused in RefusesBadChartOptions. That test also refuses the zero size 0x10 once --png is
  // given.
  ASSERT_EQ(Parse({"--trace", "--size", "0x10000", "times.txt"}, empty, error), ParseOutcome::Run);
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 10000);
}

TEST(ReportOptions, ContrastIsNormalUnlessHighIsAsked) {
  // The last --contrast given decides, so high followed by normal leaves highContrast false.
  const std::vector<std::pair<std::vector<const char*>, bool>> cases = {
      {{"a.txt"}, false},
      {{"--contrast=high", "a.txt"}, true},
      {{"--contrast", "high", "a.txt"}, true},
      {{"--contrast=high", "--contrast=normal", "a.txt"}, false},
  };
  for (const auto& [arguments, high] : cases) {
    ReportOptions options;
    std::string error;
    ASSERT_EQ(Parse(arguments, options, error), ParseOutcome::Run) << error;
    EXPECT_EQ(options.highContrast, high) << arguments[0];
  }
}

TEST(ReportOptions, ScaleMultipliesTheDesignedSizeButNotAGivenOne) {
  // Without --size, --scale multiplies the 858x457 default: 2 gives 1716x914 and 8 gives
  // 6864x3656. A given --size stays as written whether it comes before or after --scale, and the
  // scale is stored in every case.
  const std::vector<std::pair<std::vector<const char*>, std::array<int, 3>>> cases = {
      {{"--scale", "2", "a.txt"}, {1716, 914, 2}},
      {{"--scale", "2", "--size", "1281x721", "a.txt"}, {1281, 721, 2}},
      {{"--size", "1281x721", "--scale", "2", "a.txt"}, {1281, 721, 2}},
      {{"--scale", "8", "a.txt"}, {6864, 3656, 8}},
      {{"--scale", "1", "a.txt"}, {858, 457, 1}},
  };
  for (const auto& [arguments, sizeAndScale] : cases) {
    ReportOptions options;
    std::string error;
    ASSERT_EQ(Parse(arguments, options, error), ParseOutcome::Run) << error;
    EXPECT_EQ((std::array<int, 3>{options.width, options.height, options.scale}), sizeAndScale) << arguments[1];
  }
}

TEST(ReportOptions, LanguageAndTsvTakeTheirValues) {
  ReportOptions defaults;
  std::string error;
  ASSERT_EQ(Parse({"times.txt"}, defaults, error), ParseOutcome::Run);
  EXPECT_FALSE(defaults.tsv);
  // With no --lang, language stays std::nullopt rather than taking a default language.
  EXPECT_EQ(defaults.language, std::nullopt);

  // The value may be joined with = or follow as the next argument. Only lowercase ru and en are
  // known: RU and de are refused in RefusesBadChartOptions.
  const std::vector<std::pair<std::vector<const char*>, TLanguage>> cases = {
      {{"--tsv", "--lang=ru", "a.txt"}, TLanguage::Russian},
      {{"--tsv", "--lang", "en", "a.txt"}, TLanguage::English},
      {{"--lang", "en", "--lang=ru", "--tsv", "a.txt"}, TLanguage::Russian},  // the last one counts
  };
  for (const auto& [arguments, language] : cases) {
    ReportOptions options;
    ASSERT_EQ(Parse(arguments, options, error), ParseOutcome::Run) << error;
    EXPECT_TRUE(options.tsv);
    EXPECT_EQ(options.language, language) << arguments[1];
    EXPECT_EQ(options.dataFile, "a.txt");
  }
}

// The forms that print to standard output exclude each other; the error names the two given
// (--tsv with --explain: --tsv's table stands alone, as with --order it holds the given order).
TEST(ReportOptions, RefusesTwoFormsOnStandardOutput) {
  // In these cases the two option names come out in a fixed order, whatever order the command line
  // had: --tsv --json gives "--json and --tsv". Only a substring is compared, so the rest of the
  // message may differ.
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"--json", "--trace", "a.txt"}, "--json and --trace"},
      {{"--tsv", "--json", "a.txt"}, "--json and --tsv"},
      {{"--trace", "--tsv", "a.txt"}, "--trace and --tsv"},
      {{"--tsv", "--explain", "a.txt"}, "--tsv prints the schedule's table alone"},
      {{"--tsv", "--check=1-2", "a.txt"}, "--tsv prints the schedule's table alone"},
      {{"--check=1-2", "--trace", "t.csv"}, "--trace prints the drawing calls alone"},
  };
  for (const auto& [arguments, named] : cases) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error);
    EXPECT_NE(error.find(named), std::string::npos) << error;
  }
}

// An empty argument is never taken for a missing one: it stands where FILE or a value belongs.
TEST(ReportOptions, RefusesEmptyArgumentsSayingWhatBelongsThere) {
  // Each message is compared whole. An empty FILE is refused in any position, even after "--".
  // --lang's empty value gets its own message although --tsv and a.txt follow it.
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"", "a.txt"}, "FILE is an empty argument; give the data file's name"},
      {{"a.txt", ""}, "FILE is an empty argument; give the data file's name"},
      {{"--", ""}, "FILE is an empty argument; give the data file's name"},
      {{"--order=", "a.txt"}, "--order needs part numbers"},
      {{"--order", "", "a.txt"}, "--order needs part numbers"},
      {{"--lang", "", "--tsv", "a.txt"}, "--lang needs ru or en"},
      {{"--svg=", "a.txt"}, "--svg needs a file name"},
      {{"--check=", "a.txt"}, "--check needs an answer"},
      {{"--check=1", "--claim", "", "a.txt"}, "--claim needs figures, such as makespan=42"},
  };
  for (const auto& [arguments, message] : cases) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error) << message;
    EXPECT_EQ(error, message);
  }
}

TEST(ReportOptions, RefusesBadChartOptions) {
  // Each entry breaks one rule. --size needs WIDTHxHEIGHT in plain digits, with no sign and no
  // trailing space, and at most 10000 per side. Option names match only whole, so --sizes is
  // unknown. --scale is a whole number from 1 to 8. The values of --lang and --contrast are case
  // sensitive. An option at the end of the line has no value to take.
  const std::vector<std::vector<const char*>> wrong = {
      {"a.txt", "--size"},
      {"--size", "858", "a.txt"},
      {"--size", "858x", "a.txt"},
      {"--size", "x457", "a.txt"},
      {"--size", "10001x5", "a.txt"},
      {"--size", "-1x5", "a.txt"},
      {"--size", "8x5 ", "a.txt"},
      {"--size", "+8x5", "a.txt"},
      {"a.txt", "--png"},
      {"--json", "--trace", "a.txt"},
      {"--png", "a.png", "--size", "0x10", "a.txt"},
      {"--size=", "a.txt"},
      {"--size=858", "a.txt"},
      {"--size=8x5=", "a.txt"},
      {"--sizes=8x5", "a.txt"},
      {"--png=", "a.txt"},
      {"--png", "", "a.txt"},
      {"a.txt", "--scale"},
      {"--scale", "0", "a.txt"},
      {"--scale", "9", "a.txt"},
      {"--scale", "2x", "a.txt"},
      {"--scale", "-1", "a.txt"},
      {"--scale", "", "a.txt"},
      {"--scale", "1.5", "a.txt"},
      {"--scale=", "a.txt"},
      {"--lang=de", "a.txt"},
      {"--lang", "RU", "a.txt"},
      {"--lang=", "a.txt"},
      {"a.txt", "--lang"},
      {"--contrast=High", "a.txt"},
      {"--contrast", "", "a.txt"},
      {"a.txt", "--contrast"},
  };
  for (const auto& arguments : wrong) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error) << arguments[1];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace

namespace {

TEST(ReportOptions, ExplainAndOrderTakeTheirValues) {
  // A later --order replaces an earlier one instead of adding to it: --order=2 then --order=4,5
  // leaves {4, 5}. None of these forms sets explain.
  const std::vector<std::pair<std::vector<const char*>, std::vector<int>>> cases = {
      {{"--order=3,1,2", "a.txt"}, {3, 1, 2}},
      {{"--order", "3,1,2", "a.txt"}, {3, 1, 2}},
      {{"--order", "7", "a.txt"}, {7}},
      {{"--order=1,1,0", "a.txt"}, {1, 1, 0}},  // a number that is no order is found after the reading
      {{"--order=2", "--order=4,5", "a.txt"}, {4, 5}},
  };
  for (const auto& [arguments, order] : cases) {
    ReportOptions options;
    std::string error;
    ASSERT_EQ(Parse(arguments, options, error), ParseOutcome::Run) << error;
    EXPECT_EQ(options.order, order) << arguments[0];
    EXPECT_FALSE(options.explain);
  }
  ReportOptions options;
  std::string error;
  // --explain combines with --json and leaves order empty, so the two options fill separate
  // fields.
  ASSERT_EQ(Parse({"--explain", "--json", "a.txt"}, options, error), ParseOutcome::Run);
  EXPECT_TRUE(options.explain);
  EXPECT_TRUE(options.order.empty());
}

// The answer's order stays as written for a table, whose jobs it names, and becomes part
// numbers for the data file; --claim adds its figures to the answer's own.
TEST(ReportOptions, CheckTakesAnAnswerAndClaimItsFigures) {
  ReportOptions options;
  std::string error;
  // --claim comes before --check yet still joins the answer. The answer's own "makespan 42" is
  // Claims[0], and the idle figure from --claim follows as Claims[1].
  ASSERT_EQ(Parse({"--claim", "idle=1/6", "--check", "4-1-3; makespan 42", "a.txt"}, options, error), ParseOutcome::Run)
      << error;
  ASSERT_TRUE(options.answer);
  EXPECT_EQ(options.answer->Order, "4-1-3");
  EXPECT_EQ(options.answerParts, (std::vector<int>{4, 1, 3}));
  ASSERT_EQ(options.answer->Claims.size(), 2u);
  EXPECT_EQ(options.answer->Claims[1].Kind, TFigureKind::Idle);

  // options = {} clears the first parse's result inside the call itself, so answer and answerParts
  // here come only from this command line.
  ASSERT_EQ(Parse({"--check=D-A-C", "t.tsv"}, options = {}, error), ParseOutcome::Run) << error;
  EXPECT_EQ(options.answer->Order, "D-A-C");
  EXPECT_TRUE(options.answerParts.empty());
}

TEST(ReportOptions, RefusesBadOrders) {
  // Refused here: --order with no value or an empty one, stray or doubled commas, a space or a
  // semicolon as separator, a minus sign, and 1000. --explain and --order cannot be combined with
  // --trace, and --explain takes no value.
  const std::vector<std::vector<const char*>> wrong = {
      {"a.txt", "--order"},
      {"--order=", "a.txt"},
      {"--order", "1,", "a.txt"},
      {"--order", ",1", "a.txt"},
      {"--order=1,,2", "a.txt"},
      {"--order=1 2", "a.txt"},
      {"--order=-1", "a.txt"},
      {"--order=1000", "a.txt"},
      {"--order=2;1", "a.txt"},
      {"--explain", "--trace", "a.txt"},
      {"--order=1", "--trace", "a.txt"},
      {"--explain=yes", "a.txt"},
  };
  for (const auto& arguments : wrong) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error) << arguments[0] << " " << arguments[1];
    EXPECT_FALSE(error.empty());
  }
}

TEST(ReportOptions, GenerateTakesItsValuesAndNoFile) {
  ReportOptions defaults;
  std::string error;
  // --generate needs no FILE. Left unset, the exercise takes seed 1, times from 1 to 20, any
  // number of optimal orders, and numbers as job names.
  ASSERT_EQ(Parse({"--generate", "6x2"}, defaults, error), ParseOutcome::Run) << error;
  ASSERT_TRUE(defaults.exercise.has_value());
  EXPECT_EQ(defaults.exercise->Jobs, 6);
  EXPECT_EQ(defaults.exercise->Machines, 2);
  EXPECT_EQ(defaults.exercise->Seed, 1u);
  EXPECT_EQ(defaults.exercise->Shortest, 1);
  EXPECT_EQ(defaults.exercise->Longest, 20);
  EXPECT_EQ(defaults.exercise->Optima, TOptimalOrders::Any);
  EXPECT_EQ(defaults.exercise->Naming, TJobNaming::Numbers);

  ReportOptions given;
  // Options given before --generate still shape the exercise. Each limit is reached at once: seed
  // 18446744073709551615, which is the largest 64-bit unsigned value, times up to 99999, and 500
  // jobs on 20 machines.
  ASSERT_EQ(Parse({"--names=roman", "--seed", "18446744073709551615", "--range=3-99999", "--optima", "many",
                   "--generate=500x20"},
                  given, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(given.exercise->Jobs, 500);
  EXPECT_EQ(given.exercise->Machines, 20);
  EXPECT_EQ(given.exercise->Seed, 18446744073709551615u);
  EXPECT_EQ(given.exercise->Shortest, 3);
  EXPECT_EQ(given.exercise->Longest, 99999);
  EXPECT_EQ(given.exercise->Optima, TOptimalOrders::Many);
  EXPECT_EQ(given.exercise->Naming, TJobNaming::Roman);

  ReportOptions one;
  // With --optima=1 and letters as names, the range 5-5 is refused while 5-13 is accepted. The
  // object one is reused after the failed parse, and the checks below read what the second parse
  // gives.
  ASSERT_EQ(Parse({"--generate=8x3", "--optima=1", "--names=letters", "--range=5-5"}, one, error), ParseOutcome::Error);
  ASSERT_EQ(Parse({"--generate=8x3", "--optima=1", "--names=letters", "--range=5-13"}, one, error), ParseOutcome::Run)
      << error;
  EXPECT_EQ(one.exercise->Optima, TOptimalOrders::One);
  EXPECT_EQ(one.exercise->Naming, TJobNaming::Letters);
}

TEST(ReportOptions, RefusesBadExerciseRequests) {
  // A nullptr message means only that some error text is given. The limits shown are 1 to 500
  // jobs, 2 to 20 machines, a seed that fits in 64 unsigned bits (18446744073709551616 is one too
  // many), times from 1 to 99999 with LO not above HI, and for --optima=1 at most 10 jobs on 2
  // machines or 8 on 3.
  const std::vector<std::pair<std::vector<const char*>, const char*>> wrong = {
      {{"--generate"}, "--generate needs JOBSxMACHINES"},
      {{"--generate=0x2"}, "bad exercise size: 0x2 (JOBSxMACHINES, 1 to 500 jobs on 2 to 20 machines, such as 6x2)"},
      {{"--generate=501x2"}, nullptr},
      {{"--generate=5x1"}, nullptr},
      {{"--generate=5x21"}, nullptr},
      {{"--generate=5"}, nullptr},
      {{"--generate=5x2x3"}, nullptr},
      {{"--generate=5x2", "--seed=-1"}, "bad seed: -1 (a whole number from 0 to 18446744073709551615)"},
      {{"--generate=5x2", "--seed=18446744073709551616"}, nullptr},
      {{"--generate=5x2", "--seed=1e3"}, nullptr},
      {{"--generate=5x2", "--range=0-9"},
       "bad range: 0-9 (LO-HI, whole times from 1 to 99999, LO not above HI, such as 1-20)"},
      {{"--generate=5x2", "--range=9-3"}, nullptr},
      {{"--generate=5x2", "--range=1-100000"}, nullptr},
      {{"--generate=5x2", "--range=1..9"}, nullptr},
      {{"--generate=5x2", "--range=5"}, nullptr},
      {{"--generate=5x2", "--optima=2"}, "bad optima: 2 (1 or many)"},
      {{"--generate=5x2", "--names=greek"}, "bad names: greek (letters, roman or numbers)"},
      {{"--generate=11x2", "--optima=1"}, "--optima=1 makes up to 10 jobs on 2 machines or 8 on 3, not 11x2"},
      {{"--generate=5x2", "a.txt"}, "--generate makes the data itself; give it without FILE"},
      {{"--generate=5x2", "--json"}, "--generate prints the exercise alone; give it without --json"},
      {{"--lang=en", "--generate=5x2"}, "--generate prints the exercise alone; give it without --lang=en"},
      {{"--seed=3", "a.txt"}, "--seed is for --generate or a job table's search"},
      {{"--names=letters", "--table", "a.tsv"}, "--names is for --generate"},
  };
  for (const auto& [arguments, message] : wrong) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error) << arguments.back();
    if (message != nullptr) {
      EXPECT_EQ(error, message);
    }
    EXPECT_FALSE(error.empty());
  }
}

// Without --generate, --seed seeds a job table's search, beside its effort and branch and
// bound's nodes; each only where the method runs what it sets.
TEST(ReportOptions, TheSearchTakesItsSeedEffortAndNodes) {
  ReportOptions defaults;
  std::string error;
  ASSERT_EQ(Parse({"a.tsv"}, defaults, error), ParseOutcome::Run) << error;
  // A job table's search defaults to seed 1 and DefaultSearchEffort, and nodes is left unset.
  EXPECT_EQ(defaults.seed, 1u);
  EXPECT_EQ(defaults.effort, DefaultSearchEffort);
  EXPECT_FALSE(defaults.nodes);
  ReportOptions given;
  // Both extremes are accepted: seed UINT64_MAX and effort 0. Effort reaches INT64_MAX with
  // --method=ig, and --grade also takes --nodes and --seed for a table.
  ASSERT_EQ(Parse({"--seed=18446744073709551615", "--effort", "0", "--nodes=12345", "a.tsv"}, given, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(given.seed, UINT64_MAX);
  EXPECT_EQ(given.effort, 0);
  EXPECT_EQ(given.nodes, 12345);
  ReportOptions ig;
  ASSERT_EQ(Parse({"--method=ig", "--seed=4", "--effort=9223372036854775807", "a.tsv"}, ig, error), ParseOutcome::Run)
      << error;
  EXPECT_EQ(ig.effort, INT64_MAX);
  ReportOptions grade;
  EXPECT_EQ(Parse({"--grade", "class.csv", "--nodes=5", "--seed=2", "a.tsv"}, grade, error), ParseOutcome::Run)
      << error;

  // In {"--effort", "a.tsv"} the name a.tsv is taken as the effort's value, which leaves neither a
  // number nor FILE. The messages show which method uses what: --seed and --effort go with best,
  // ig or bnb, and --nodes only with best or bnb. None of the three fits a FILE that is not a job
  // table.
  const std::vector<std::pair<std::vector<const char*>, const char*>> wrong = {
      {{"--effort=-1", "a.tsv"}, "bad effort: -1 (a whole number from 0 to 9223372036854775807)"},
      {{"--effort=9223372036854775808", "a.tsv"}, nullptr},
      {{"--nodes=1e6", "a.tsv"}, "bad nodes: 1e6 (a whole number from 0 to 9223372036854775807)"},
      {{"--effort", "a.tsv"}, nullptr},
      {{"--nodes="}, "--nodes needs a number of nodes"},
      {{"--method=neh", "--effort=10", "a.tsv"},
       "--effort is for the search of --method=best, ig or bnb, not of --method=neh"},
      {{"--seed=3", "--method=palmer", "a.tsv"},
       "--seed is for the search of --method=best, ig or bnb, not of --method=palmer"},
      {{"--method=ig", "--nodes=10", "a.tsv"},
       "--nodes is for the branch and bound of --method=best or bnb, not of --method=ig"},
      {{"--effort=10", "a.txt"}, "--effort is for a job table (--table FILE, or a .tsv, .csv or .tab file)"},
      {{"--nodes=10", "a.txt"}, "--nodes is for a job table (--table FILE, or a .tsv, .csv or .tab file)"},
      {{"--generate=20x5", "--effort=10"}, "--generate prints the exercise alone; give it without --effort=10"},
  };
  for (const auto& [arguments, message] : wrong) {
    ReportOptions options;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error) << arguments.front();
    if (message != nullptr) {
      EXPECT_EQ(error, message);
    }
    EXPECT_FALSE(error.empty());
  }
}

// --grade reads FILE as the report does, and takes no option that prints or draws anything else.
TEST(ReportOptions, GradeTakesTheAnswersAndTheReadingOfFileAlone) {
  ReportOptions table;
  std::string error;
  ASSERT_EQ(
      Parse({"--grade", "class.csv", "--method=neh", "--rows=jobs", "-q", "--lang=ru", "--table", "-"}, table, error),
      ParseOutcome::Run)
      << error;
  EXPECT_EQ(table.answersFile, "class.csv");
  EXPECT_EQ(table.dataFile, "-");
  EXPECT_TRUE(table.table);
  ReportOptions piped;
  ASSERT_EQ(Parse({"--grade=-", "exercise.txt"}, piped, error), ParseOutcome::Run) << error;
  EXPECT_EQ(piped.answersFile, "-");

  // Standard input may be ANSWERS or FILE but not both. Each option that prints or draws is named
  // in the message as it was given, and --generate refuses --grade in its own wording.
  const std::vector<std::pair<std::vector<const char*>, const char*>> wrong = {
      {{"--grade"}, "--grade needs the file of the class's answers"},
      {{"--grade=class.csv"}, "--grade needs FILE, the exercise's data, after ANSWERS"},
      {{"--grade", "-", "-"}, "--grade's ANSWERS and FILE cannot both be standard input"},
      {{"--grade=class.csv", "--check=1-2", "a.txt"},
       "--grade prints the class's grades alone; give it without --check=1-2"},
      {{"--json", "--grade=class.csv", "a.txt"}, "--grade prints the class's grades alone; give it without --json"},
      {{"--grade=class.csv", "--png", "a.png", "a.txt"},
       "--grade prints the class's grades alone; give it without --png"},
      {{"--grade=class.csv", "--generate=5x2"},
       "--generate prints the exercise alone; give it without --grade=class.csv"},
  };
  for (const auto& [arguments, message] : wrong) {
    ReportOptions options;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error) << arguments.back();
    EXPECT_EQ(error, message);
  }
}

}  // namespace
