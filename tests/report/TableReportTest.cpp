// lumivor-report on job tables: what it prints for each output, and how it refuses a table
// or a command line it cannot take.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ReportProcess.h"

// posix_spawn in the interrupt test hands this process's environment to the report explicitly.
extern char** environ;

namespace {

using TableReport = ReportProcess;

// Three machines where the first dominates the second, so Johnson's order on M1+M2 and M2+M3
// is optimal: C (3.0, 5.0), A (5.0, 4.0), B (6.0, 3.5) as the rule orders the sums.
constexpr const char* ThreeMachines = "Job,M1,M2,M3\nA,3,2,2\nB,4,2,1.5\nC,2,1,4\n";

TEST_F(TableReport, TheJsonOfATableNamesItsJobsAndWritesItsTimesAsPrinted) {
  // The default method is best, and every time is a string with the table's one decimal. C runs
  // 0-2 on M1, 2-3 on M2 and 3-7 on M3. A follows from 2 on M1, and B ends on M3 at 12.5, which is
  // the makespan.
  const TReportRun run = Run({"--json", File("three.csv", ThreeMachines)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(
      run.output,
      "{\"ok\":true,\"format\":\"table\",\"decimals\":1,\"machineNames\":[\"M1\",\"M2\",\"M3\"],"
      "\"jobs\":[{\"name\":\"A\",\"times\":[\"3.0\",\"2.0\",\"2.0\"]},"
      "{\"name\":\"B\",\"times\":[\"4.0\",\"2.0\",\"1.5\"]},{\"name\":\"C\",\"times\":[\"2.0\",\"1.0\",\"4.0\"]}],"
      "\"method\":\"best\",\"order\":[\"C\",\"A\",\"B\"],\"makespan\":\"12.5\","
      "\"schedule\":[{\"job\":\"C\",\"start\":[\"0.0\",\"2.0\",\"3.0\"],\"finish\":[\"2.0\",\"3.0\",\"7.0\"]},"
      "{\"job\":\"A\",\"start\":[\"2.0\",\"5.0\",\"7.0\"],\"finish\":[\"5.0\",\"7.0\",\"9.0\"]},"
      "{\"job\":\"B\",\"start\":[\"5.0\",\"9.0\",\"11.0\"],\"finish\":[\"9.0\",\"11.0\",\"12.5\"]}]}\n");
}

TEST_F(TableReport, TheExplanationsJsonTellsTheConditionTheMethodsAndTheOptimum) {
  // With --explain the JSON gains an explanation. Its three-machine condition holds for this
  // table, johnson3 gives the order C, A, B, and the optimum of 12.5 equals the lower bound, so
  // the gap is 0.0 and proved is true.
  const TReportRun run = Run({"--json", "--explain", File("three.csv", ThreeMachines)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find(",\"explanation\":{\"lowerBound\":"), std::string::npos);
  EXPECT_NE(run.output.find("\"threeMachine\":{\"holds\":true,\"condition\":\"min M1 >= max M2\"}"), std::string::npos);
  EXPECT_NE(run.output.find("{\"method\":\"johnson3\",\"order\":[\"C\",\"A\",\"B\"],\"makespan\":\"12.5\"}"),
            std::string::npos);
  EXPECT_NE(run.output.find("\"optimum\":{\"makespan\":\"12.5\",\"proved\":true,\"lowerBound\":\"12.5\","
                            "\"gapPercent\":\"0.0\",\"count\":"),
            std::string::npos);
}

TEST_F(TableReport, DecimalsAreHeldExactly) {
  // Thirty jobs of 0.1 on the first machine and none on the second: 3.0, not 3.0000000000000013.
  std::string table = "Job;M1;M2\n";
  // The cells are separated by semicolons, and each time is written with a decimal comma, as 0,1.
  for (int job = 1; job <= 30; ++job) table += "J" + std::to_string(job) + ";0,1;0\n";
  const TReportRun run = Run({"--json", File("tenths.csv", table)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("\"makespan\":\"3.0\""), std::string::npos) << run.output;
  // Jobs with nothing to do on the second machine go last, in the table's order.
  EXPECT_NE(run.output.find("\"order\":[\"J1\",\"J2\",\"J3\","), std::string::npos) << run.output;
}

TEST_F(TableReport, ATableFromStandardInputOrOfAnyNameIsReadAfterTable) {
  // Two jobs on two machines: A (1, 2) goes first and B (2, 1) last. M1 runs 0-1 and 1-3, and M2
  // runs 1-3 and 3-4, for a makespan of 4. With --table, both standard input and a .txt name are
  // read as a table and print the same report.
  const std::string table = "A\t1\t2\nB\t2\t1\n";
  const TReportRun fromInput = Run({"--table", "-"}, table);
  EXPECT_EQ(fromInput.status, 0) << fromInput.errors;
  EXPECT_EQ(fromInput.output, Run({"--table", File("jobs.txt", table)}).output);
  EXPECT_NE(fromInput.output.find("Makespan: 4"), std::string::npos) << fromInput.output;
}

TEST_F(TableReport, TheTsvGivesEachJobsTimesOnEveryMachineAndItsWaiting) {
  // Each waiting column is a job's start on that machine minus its finish on the machine before.
  // In this schedule every job starts on M2 and M3 the moment it leaves the previous machine, so
  // all are 0.0. --lang=en fixes the wording of the header.
  const TReportRun run = Run({"--tsv", "--lang=en", File("three.csv", ThreeMachines)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "Job\tM1 start\tM1 finish\tM2 start\tM2 finish\tM3 start\tM3 finish\tWaiting before M2\tWaiting before M3\n"
            "C\t0.0\t2.0\t2.0\t3.0\t3.0\t7.0\t0.0\t0.0\n"
            "A\t2.0\t5.0\t5.0\t7.0\t7.0\t9.0\t0.0\t0.0\n"
            "B\t5.0\t9.0\t9.0\t11.0\t11.0\t12.5\t0.0\t0.0\n");
}

TEST_F(TableReport, AnOrderOfNamesIsCheckedAsWritten) {
  const std::string file = File("three.csv", ThreeMachines);
  // B-A-C puts B on M1 at 0-4, A at 4-7 and C at 7-9. C reaches M3 at 11 and ends at 15, above the
  // best 12.5, so best is false.
  const TReportRun run = Run({"--json", "--order=B-A-C", file});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find(",\"check\":{\"order\":[\"B\",\"A\",\"C\"],\"makespan\":"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\"best\":false}"), std::string::npos) << run.output;

  // Names may also be separated by spaces. C A B is the order the report picks by itself, so the
  // TSV is unchanged. An unknown name is a usage error, with status 2 and nothing on standard
  // output.
  const TReportRun tsv = Run({"--tsv", "--order=C A B", file});
  EXPECT_EQ(tsv.output, Run({"--tsv", file}).output);

  const TReportRun unknown = Run({"--order=C,A,X", file});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.errors, "lumivor-report: --order: C,A,X: no job is named X\n");
  EXPECT_EQ(unknown.output, "");
}

TEST_F(TableReport, ABadTableIsToldWithItsLineAndCellAndExitsOne) {
  const std::string file = File("bad.tsv", "Job\tM1\tM2\nA\t1\t2\nB\t-3\t1\n");
  const TReportRun run = Run({"--lang=en", file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("lumivor-report: " + file + ": line 3, column 2: ", 0), 0u) << run.errors;
  EXPECT_EQ(run.output, "");

  const TReportRun json = Run({"--json", "--lang=en", file});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.output.rfind("{\"ok\":false,\"message\":\"line 3, column 2: ", 0), 0u) << json.output;
}

TEST_F(TableReport, OptionsThatDoNotFitTheDataAreUsageErrors) {
  const std::string table = File("three.csv", ThreeMachines);
  const std::string seed = File("seed.txt", "1 2\n3 4\n");
  // A null error means only the status and the empty output are checked, not the wording.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--method=johnson", table}, "lumivor-report: --method=johnson needs a table of two machines; this one has 3\n"},
      {{"--method=fastest", table}, nullptr},
      {{"--style=seed", table}, nullptr},
      {{"--rows=machines", seed}, nullptr},
      {{"--method=neh", seed}, nullptr},
      {{"--rows=columns", table}, nullptr},
  };
  // Each case pairs the data with an option that does not fit it: johnson on three machines, and
  // method, style or rows values that do not suit the file given. All end in status 2 before
  // anything is printed.
  for (const auto& given : cases) {
    SCOPED_TRACE(given.arguments.front());
    const TReportRun run = Run(given.arguments);
    EXPECT_EQ(run.status, 2) << run.errors;
    if (given.error != nullptr) {
      EXPECT_EQ(run.errors, given.error);
    }
    EXPECT_EQ(run.output, "");
  }
}

TEST_F(TableReport, EveryMethodThatAppliesOrdersTheChart) {
  const std::string table = File("three.csv", ThreeMachines);
  // Each method the three-machine table admits is named back in the JSON's method field. johnson,
  // which needs two machines, is left out.
  for (const char* method : {"johnson3", "palmer", "cds", "neh", "best"}) {
    SCOPED_TRACE(method);
    const TReportRun run = Run({"--json", std::string("--method=") + method, table});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find(std::string("\"method\":\"") + method + "\""), std::string::npos);
  }
}

TEST_F(TableReport, AGeneratedExerciseIsTheSameForItsSeedAndReadsAsMade) {
  // With the default seed 1 the exercise is printed as a data file whose comment line repeats the
  // full command. Giving --seed=1 reproduces it byte for byte, and -q with "-" reads it back from
  // standard input.
  const TReportRun dataFile = Run({"--generate", "5x2", "--optima=1"});
  EXPECT_EQ(dataFile.status, 0) << dataFile.errors;
  EXPECT_EQ(dataFile.output,
            "; lumivor-report --generate 5x2 --seed=1 --range=1-20 --optima=1\n"
            "; Machine 1:\n"
            "10 9 13 19 1\n"
            "; Machine 2:\n"
            "13 10 19 20 9\n");
  EXPECT_EQ(Run({"--generate=5x2", "--optima=1", "--seed=1"}).output, dataFile.output);
  const TReportRun read = Run({"--json", "-q", "-"}, dataFile.output);
  EXPECT_EQ(read.status, 0) << read.errors;

  // With letters as names the output is a tab-separated job table with a # header. --table - reads
  // it back, with machines M1 to M3 and A as the first job.
  const TReportRun table = Run({"--generate=4x3", "--seed=9", "--names=letters", "--range=10-30"});
  EXPECT_EQ(table.status, 0) << table.errors;
  EXPECT_EQ(table.output,
            "# lumivor-report --generate 4x3 --seed=9 --range=10-30 --names=letters\n"
            "Job\tM1\tM2\tM3\n"
            "A\t26\t26\t16\n"
            "B\t10\t15\t25\n"
            "C\t16\t20\t11\n"
            "D\t16\t11\t10\n");
  const TReportRun solved = Run({"--json", "--table", "-"}, table.output);
  EXPECT_EQ(solved.status, 0) << solved.errors;
  EXPECT_NE(solved.output.find("\"machineNames\":[\"M1\",\"M2\",\"M3\"],\"jobs\":[{\"name\":\"A\""), std::string::npos)
      << solved.output;
}

TEST_F(TableReport, ABadExerciseRequestIsAUsageError) {
  // Each request breaks a limit from the option tests: 9 jobs on 3 machines is more than
  // --optima=1's 8, the range has no number after the dash, cyrillic is no naming, and 600 jobs is
  // more than 500. Every message ends with the hint to run --help.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--generate=9x3", "--optima=1"},
                                                    {"--generate=5x2", "--range=1-x"},
                                                    {"--generate=5x2", "--names=cyrillic"},
                                                    {"--generate=600x2"}}) {
    SCOPED_TRACE(arguments.front());
    const TReportRun run = Run(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("Try 'lumivor-report --help'."), std::string::npos) << run.errors;
  }
}

// The search and branch and bound as --method=ig and bnb run them on a generated 20 x 5 table.
class TableSearch : public TableReport {
 protected:
  std::string Table(const std::string& size) {
    // Seed 7 fixes the generated times, and the .tsv name makes the report read the file as a job
    // table, which --effort and --nodes require.
    const TReportRun generated = Run({"--generate", size, "--seed=7"});
    EXPECT_EQ(generated.status, 0) << generated.errors;
    return File(size + ".tsv", generated.output);
  }
};

TEST_F(TableSearch, IgAndBnbGiveTheirOutcomesAndTheOptimumsBound) {
  const std::string table = Table("20x5");
  // ig runs without branch and bound, so its explanation lists an ig order but no bnb one. With
  // the optimum not proved, a lower bound and a gap percent are given.
  const TReportRun ig = Run({"--json", "--explain", "--method=ig", "--effort=3000", table});
  EXPECT_EQ(ig.status, 0) << ig.errors;
  EXPECT_NE(ig.output.find("\"method\":\"ig\",\"order\":"), std::string::npos);
  EXPECT_NE(ig.output.find("{\"method\":\"ig\",\"order\":["), std::string::npos);
  EXPECT_EQ(ig.output.find("{\"method\":\"bnb\""), std::string::npos);
  EXPECT_NE(ig.output.find("\"proved\":false,\"lowerBound\":\""), std::string::npos);
  EXPECT_NE(ig.output.find("\"gapPercent\":\""), std::string::npos);
  EXPECT_TRUE(ig.errors.empty()) << ig.errors;  // no progress bar where standard error is no terminal

  // bnb lists both an ig and a bnb order in its explanation, and still writes nothing to standard
  // error.
  const TReportRun bnb = Run({"--json", "--explain", "--method=bnb", "--effort=3000", "--nodes=2000", table});
  EXPECT_EQ(bnb.status, 0) << bnb.errors;
  EXPECT_NE(bnb.output.find("{\"method\":\"ig\",\"order\":["), std::string::npos);
  EXPECT_NE(bnb.output.find("{\"method\":\"bnb\",\"order\":["), std::string::npos);
  EXPECT_NE(bnb.output.find(",\"lowerBound\":\""), std::string::npos);
  EXPECT_TRUE(bnb.errors.empty()) << bnb.errors;

  // NEH alone: the machine bound and its gap.
  const TReportRun neh = Run({"--json", "--explain", "--method=neh", table});
  EXPECT_EQ(neh.output.find("{\"method\":\"ig\""), std::string::npos);
  EXPECT_NE(neh.output.find("\"proved\":false,\"lowerBound\":\""), std::string::npos);
}

TEST_F(TableSearch, TheSameSeedGivesTheSameJson) {
  // With seed and effort fixed, two runs must print identical JSON.
  const std::string table = Table("20x5");
  const std::vector<std::string> seven = {"--json", "--explain", "--method=ig", "--effort=3000", "--seed=7", table};
  const TReportRun first = Run(seven);
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(Run(seven).output, first.output);
}

// Ctrl+C in the search ends it: what it found is printed as always, and the status is 130.
TEST_F(TableSearch, AnInterruptedSearchPrintsItsBestAndExitsWith130) {
  // A 50 by 10 table and an effort of 1000000000000 keep the search running well past the
  // one-second wait below.
  const std::string table = Table("50x10");
  const std::string out = folder_.Path() + "/interrupted.out";
  const std::string err = folder_.Path() + "/interrupted.err";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Standard input is /dev/null and both outputs go to files, so the report never waits on input
  // and what it printed can be read after it exits.
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> arguments = {LUMIVOR_REPORT, "--method=ig", "--effort=1000000000000", table};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t report = 0;
  ASSERT_EQ(posix_spawn(&report, LUMIVOR_REPORT, &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // NEH done, the search under way
  // SIGINT goes to the report's pid alone, not to this test process.
  kill(report, SIGINT);
  int status = 0;
  ASSERT_EQ(waitpid(report, &status, 0), report);
  // The report must exit normally with status 130 rather than die of the signal, and its standard
  // output must still hold a makespan.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 130) << FileContents(err);
  EXPECT_NE(FileContents(out).find("Makespan: "), std::string::npos) << FileContents(out);
}

}  // namespace
