// lumivor-report --check on the data file and on a job table: the verdict on each claimed
// figure, the order's optimality and Johnson's rule, its JSON, and the exit statuses.

#include <string>
#include <vector>

#include "ReportProcess.h"

namespace {

// Six parts whose published answer 4-1-3-2-5-6 claims the makespan 42 where it is 43; the
// order is Johnson's and optimal, machine 1 idles 1 and machine 2 6.
constexpr const char* SixParts = "3 12 5 2 9 11\n8 10 9 6 3 1\n";
// The same six parts as a tab-separated table with a header row, jobs A to F standing for parts 1
// to 6, machine-1 times under M1 and machine-2 times under M2.
constexpr const char* SixJobs = "Job\tM1\tM2\nA\t3\t8\nB\t12\t10\nC\t5\t9\nD\t2\t6\nE\t9\t3\nF\t11\t1\n";

// Every run is in English unless told otherwise.
class AnswerReport : public ReportProcess {
 protected:
  TReportRun Run(std::vector<std::string> arguments) {
    // The language switch goes first, so a later --lang, as in the Russian run, is the one that
    // counts.
    arguments.insert(arguments.begin(), "--lang=en");
    return ReportProcess::Run(arguments);
  }
};

TEST_F(AnswerReport, EachClaimedFigureIsJudgedBesideTheTruth) {
  // Traced for 4-1-3-2-5-6: machine 1 ends parts at 2, 5, 10, 22, 31, 42. Machine 2 ends them at
  // 8, 16, 25, 35, 38, 43. So machine 1 idles 43 − 42 = 1, and machine 2 idles 2 at the start plus
  // 42 − 38 = 6. Status 4 marks a wrong claim.
  const TReportRun run = Run({"--check", "4-1-3-2-5-6; makespan 42; idle 1 6", File("six.txt", SixParts)});
  EXPECT_EQ(run.status, 4) << run.errors;
  EXPECT_EQ(run.output,
            "The answer: the order 4-1-3-2-5-6, makespan 43.\n"
            "  makespan: claimed 42, in truth 43: wrong, 1 too low\n"
            "  idle time of machine 1: claimed 1, right\n"
            "  idle time of machine 2: claimed 6, right\n"
            "The order is optimal: its makespan 43 is the least there is.\n"
            "The order is Johnson-consistent: no neighbours break the rule.\n");
  // The Russian run words the same verdict, 42 against 43, in its own language.
  const TReportRun russian = Run({"--lang=ru", "--check", "4-1-3-2-5-6; makespan 42", File("six.txt", SixParts)});
  EXPECT_NE(russian.output.find("  общее время: указано 42, на деле 43 — неверно, на 1 меньше\n"), std::string::npos)
      << russian.output;
}

TEST_F(AnswerReport, TheJsonHoldsTheAnswerWithItsClaimsAsDecimalStrings) {
  // --check= with commas and --claim give the same answer as the text form, and every figure is a
  // decimal string. Waiting figures follow the order's positions, not part numbers: waiting2 is
  // part 1 waiting from 5 to 8, that is 3. johnsonBreak is null when no neighbours break the rule.
  const TReportRun run = Run({"--json", "--check=4,1,3,2,5,6", "--claim", "makespan=42,idle=1/6,waiting=0/3/6/3/4/0",
                              File("six.txt", SixParts)});
  EXPECT_EQ(run.status, 4) << run.errors;
  EXPECT_NE(run.output.find(",\"answer\":{\"order\":[4,1,3,2,5,6],\"optimal\":true,\"shortBy\":\"0\",\"claims\":["
                            "{\"figure\":\"makespan\",\"claimed\":\"42\",\"true\":\"43\",\"right\":false},"
                            "{\"figure\":\"idle1\",\"claimed\":\"1\",\"true\":\"1\",\"right\":true},"
                            "{\"figure\":\"idle2\",\"claimed\":\"6\",\"true\":\"6\",\"right\":true},"
                            "{\"figure\":\"waiting1\",\"claimed\":\"0\",\"true\":\"0\",\"right\":true},"
                            "{\"figure\":\"waiting2\",\"claimed\":\"3\",\"true\":\"3\",\"right\":true},"
                            "{\"figure\":\"waiting3\",\"claimed\":\"6\",\"true\":\"6\",\"right\":true},"
                            "{\"figure\":\"waiting4\",\"claimed\":\"3\",\"true\":\"3\",\"right\":true},"
                            "{\"figure\":\"waiting5\",\"claimed\":\"4\",\"true\":\"4\",\"right\":true},"
                            "{\"figure\":\"waiting6\",\"claimed\":\"0\",\"true\":\"0\",\"right\":true}],"
                            "\"johnsonBreak\":null}"),
            std::string::npos)
      << run.output;
}

TEST_F(AnswerReport, AnOrderShortOfTheBestIsToldWhereItBreaksTheRule) {
  // 1-2-3-4-5-6 ends machine 2 at 44, one above the best 43, so shortBy is 1. Parts 2 and 3 first
  // break the rule, as min(12, 9) = 9 exceeds min(5, 10) = 5. Swapping them gives 43.
  const TReportRun run = Run({"--json", "--check=1-2-3-4-5-6", File("six.txt", SixParts)});
  EXPECT_EQ(run.status, 4) << run.errors;
  EXPECT_NE(run.output.find("\"answer\":{\"order\":[1,2,3,4,5,6],\"optimal\":false,\"shortBy\":\"1\",\"claims\":[],"
                            "\"johnsonBreak\":{\"first\":2,\"second\":3,\"swappedMakespan\":\"43\"}}"),
            std::string::npos)
      << run.output;
  const TReportRun text = Run({"--check=1-2-3-4-5-6", File("six.txt", SixParts)});
  EXPECT_NE(text.output.find("The order is not optimal: its makespan 44 falls short of the best 43 by 1.\n"
                             "The first neighbours that break Johnson's rule: 2 before 3, while min(12, 9) > "
                             "min(5, 10).\nSwapped, they give the makespan 43.\n"),
            std::string::npos)
      << text.output;
}

TEST_F(AnswerReport, ATablesAnswerNamesItsJobs) {
  // For a table the order and its JSON name the jobs, and the wrong makespan again gives status 4.
  const TReportRun wrong = Run({"--json", "--check", "D-A-C-B-E-F; makespan 42", File("six.tsv", SixJobs)});
  EXPECT_EQ(wrong.status, 4) << wrong.errors;
  EXPECT_NE(wrong.output.find(",\"answer\":{\"order\":[\"D\",\"A\",\"C\",\"B\",\"E\",\"F\"],\"optimal\":true,"
                              "\"shortBy\":\"0\",\"claims\":[{\"figure\":\"makespan\",\"claimed\":\"42\",\"true\":"
                              "\"43\",\"right\":false}],\"johnsonBreak\":null}"),
            std::string::npos)
      << wrong.output;

  // C before A breaks the rule, and the order is optimal all the same.
  const TReportRun optimal = Run({"--check", "D C A B E F; makespan 43; idle 1 6", File("six.tsv", SixJobs)});
  // Status 0: every claim is right, and breaking Johnson's rule, min(5, 8) = 5 against min(3, 9) =
  // 3, is no fault while the order is optimal. The machines go by their header names in the text.
  EXPECT_EQ(optimal.status, 0) << optimal.errors;
  EXPECT_NE(optimal.output.find("  idle time of machine M2: claimed 6, right\n"
                                "The order is optimal: its makespan 43 is the least there is.\n"
                                "The first neighbours that break Johnson's rule: C before A, while min(5, 8) > "
                                "min(3, 9).\n"
                                "Swapped, they give the makespan 43: the swap alone gains nothing.\n"
                                "The order breaks Johnson's rule and is still optimal.\n"),
            std::string::npos)
      << optimal.output;
}

// Part 3 has no machine-2 time and is left out: the scheduled parts 2, 4, 1 take 13 at best,
// all four 14.
TEST_F(AnswerReport, WithAPartLeftOutAnOrderOfAllPartsIsJudgedAgainstTheBestOfAll) {
  // Traced for 1-2-3-4: machine 1 ends at 3, 3, 12, 14 and machine 2 at 8, 8, 12, 20. Against the
  // best of all four, 14, that is short by 6, while 4-1-3-2 reaches 14 and 2-4-1 the scheduled
  // parts' 13.
  const std::string file = File("left-out.txt", "3 0 9 2\n5 0 0 6\n");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2-4-1", "\"answer\":{\"order\":[2,4,1],\"optimal\":true,\"shortBy\":\"0\","},
      {"4-1-3-2", "\"answer\":{\"order\":[4,1,3,2],\"optimal\":true,\"shortBy\":\"0\","},
      {"1-2-3-4", "\"answer\":{\"order\":[1,2,3,4],\"optimal\":false,\"shortBy\":\"6\","},
  };
  for (const auto& [order, answer] : cases) {
    const TReportRun run = Run({"-q", "--json", "--check", order, file});
    EXPECT_NE(run.output.find(answer), std::string::npos) << run.output;
  }
  EXPECT_EQ(Run({"--check=1-3-4", file}).status, 2);  // neither the scheduled parts nor all
}

// The chart of --check and --order draws the order given: the program's own where they
// coincide, another where they do not, in either style, for the data file and a table.
TEST_F(AnswerReport, TheChartDrawsTheOrderGiven) {
  const std::string six = File("six.txt", SixParts);
  const std::string table = File("six.tsv", SixJobs);
  const std::string svg = folder_.Path() + "/chart.svg";
  // Runs the report with the chart written to one SVG file and returns its contents, so charts
  // compare byte for byte. A status of up to 4 lets a wrong claim through.
  const auto chart = [&](std::vector<std::string> arguments) {
    arguments.push_back("--svg=" + svg);
    EXPECT_LE(Run(arguments).status, 4);
    return FileContents(svg);
  };
  for (const char* style : {"--style=seed", "--style=readable"}) {
    // Labels any failure inside the loop with the style it used.
    SCOPED_TRACE(style);
    const std::string program = chart({style, six});
    // 4-1-3-2-5-6 is the program's own order, so its chart matches; another order, given by
    // --check or by --order, gives one other chart.
    EXPECT_EQ(chart({style, "--check=4-1-3-2-5-6", six}), program);
    const std::string other = chart({style, "--check=1-2-3-4-5-6; makespan 44", six});
    EXPECT_NE(other, program);
    EXPECT_EQ(chart({style, "--order=1,2,3,4,5,6", six}), other);
  }
  // The table is charted in the default style only.
  const std::string program = chart({table});
  EXPECT_EQ(chart({"--check=D-A-C-B-E-F", table}), program);
  const std::string other = chart({"--check=A-B-C-D-E-F", table});
  EXPECT_NE(other, program);
  EXPECT_EQ(chart({"--order=A,B,C,D,E,F", table}), other);
}

// Usage faults give 2, an unreadable data file 1, an unwritable chart 3, and a wrong claim 4 only
// when nothing else went wrong. The last two cases show a false makespan still ending with 1 or 3.
TEST_F(AnswerReport, TheExitStatusTellsAWrongAnswerAfterEveryOtherFault) {
  const std::string six = File("six.txt", SixParts);
  const std::string table = File("six.tsv", SixJobs);
  const std::string missing = folder_.Path() + "/missing.txt";
  const std::string folder = folder_.Path() + "/none/chart.png";
  struct TCase {
    std::vector<std::string> arguments;
    int status;
    const char* error;  // the start of the complaint, "" for none
  };
  const std::vector<TCase> cases = {
      {{"--check", "4-1-3-2-5-6; makespan 43; idle 1 6", six}, 0, ""},
      {{"--check", "D-A-C-B-E-F", "--claim=idle=1/6", table}, 0, ""},
      {{"--check", "4-1-3-2-5-6; idle 1 5", six}, 4, ""},
      {{"--check", "4-3-1-2-6-5", six}, 4, ""},
      {{"--check", "4-1-3-2-5", six}, 2, "lumivor-report: --check: part 6 is missing"},
      {{"--check", "D-A-C-B-E", table}, 2, "lumivor-report: --check: D-A-C-B-E: job F is missing"},
      {{"--check", "4-1-3-2-5-6; idle 1", six}, 2, "lumivor-report: --check: idle needs 2 values, not 1"},
      {{"--check", "4-1-3-2-5-6; length 43", six}, 2, "lumivor-report: bad answer: unknown figure: length"},
      {{"--check", "4/1/3/2/5/6", six}, 2, "lumivor-report: bad order in --check: 4/1/3/2/5/6"},
      {{"--claim=makespan=42", six}, 2, "lumivor-report: --claim needs the answer's order in --check"},
      {{"--check=4-1-3-2-5-6", "--order=4,1,3,2,5,6", six}, 2, "lumivor-report: --check and --order both"},
      {{"--check=4-1-3-2-5-6; makespan 1", "--png", folder, missing}, 1, ""},
      {{"--check=4-1-3-2-5-6; makespan 1", "--png", folder, six}, 3, ""},
  };
  for (const TCase& test : cases) {
    const TReportRun run = Run(test.arguments);
    // The second argument labels a failing case.
    EXPECT_EQ(run.status, test.status) << test.arguments[1] << "\n" << run.errors;
    // rfind at 0 checks that the errors start with the expected complaint; an empty one skips the
    // check rather than demanding no errors.
    if (*test.error != '\0') {
      EXPECT_EQ(run.errors.rfind(test.error, 0), 0u) << run.errors;
    }
  }
}

}  // namespace
