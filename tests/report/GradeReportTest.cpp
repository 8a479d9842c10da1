// lumivor-report --grade on the data file and on a job table: a class's sheet with right,
// wrong and unreadable answers graded, and the exit statuses.

#include <string>
#include <vector>

#include "ReportProcess.h"

namespace {

// Six parts whose Johnson order 4-1-3-2-5-6 takes 43: machine 1 idles 1, machine 2 6, and
// the parts wait 0, 3, 6, 3, 4 and 0 between the machines.
constexpr const char* SixParts = "3 12 5 2 9 11\n8 10 9 6 3 1\n";

// A class's sheet as a spreadsheet saves it: an e-mail column to pass over, and cells in
// quotes where they hold a comma.
constexpr const char* SixPartsClass =
    "Student,E-mail,Order,Makespan,Idle1,Idle2,Waiting3\n"
    "Ann,ann@school.org,4-1-3-2-5-6,43,1,6,6\n"
    "Bob,bob@school.org,\"4,1,3,2,5,6\",42,,,\n"
    "\"Smith, Carl\",carl@school.org,1-2-3-4-5-6,44,,,\n"
    "Dan,dan@school.org,4-1-3-2-5,43,,,\n"
    "Eve,eve@school.org,4-1-3-2-5-6,forty,,,\n"
    "Fay,fay@school.org,4-3-1-2-6-5,,,,\n"
    "Gus,gus@school.org,4-1-3-2-5-6\n";

constexpr const char* SixPartsGrades =
    "student\tmakespan\tidle1\tidle2\twaiting3\toptimal\tscore\n"
    "Ann\tright\tright\tright\tright\tyes\t100\n"
    "Bob\twrong\t\t\t\tyes\t50\n"
    "Smith, Carl\tright\t\t\t\tno\t50\n"
    "Dan\tunreadable: part 6 is missing (the scheduled parts are 4,1,3,2,5,6)\t\t\t\t\t\n"
    "Eve\tunreadable: bad value of makespan: forty (a number such as 42 or 4.5)\t\t\t\t\t\n"
    "Fay\t\t\t\t\tno\t0\n"
    "Gus\tunreadable: the row has 3 cells where the header has 7\t\t\t\t\t\n"
    "class\t2/3\t1/1\t1/1\t1/1\t2/4\t50\n";

// Three jobs on three machines: C-A-B takes 12 at best, machine M3 then idling 5; B-A-C
// takes 15, M3 idling 8.
constexpr const char* ThreeJobs = "Job\tM1\tM2\tM3\nA\t3\t2\t2\nB\t4\t2\t1\nC\t2\t1\t4\n";

class GradeReport : public ReportProcess {};

TEST_F(GradeReport, JudgesEachStudentOfTheDataFile) {
  const TReportRun run = Run({"--grade", File("class.csv", SixPartsClass), File("six.txt", SixParts)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, SixPartsGrades);
  EXPECT_EQ(run.errors, "");
  // The sheet may come on standard input.
  EXPECT_EQ(Run({"--grade=-", File("six.txt", SixParts)}, SixPartsClass).output, SixPartsGrades);
}

TEST_F(GradeReport, JudgesEachStudentOfAJobTableByItsJobsNames) {
  const TReportRun run = Run({"--grade",
                              File("class.tsv",
                                   "student\torder\tmakespan\tidle3\n"
                                   "Ann\tC-A-B\t12\t5\n"
                                   "Bob\tB A C\t15\t8\n"
                                   "Cy\tC,A\t\t\n"
                                   "Dee\tC-A-X\t12\t\n"),
                              File("three.tsv", ThreeJobs)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "student\tmakespan\tidle3\toptimal\tscore\n"
            "Ann\tright\tright\tyes\t100\n"
            "Bob\tright\tright\tno\t66\n"
            "Cy\tunreadable: C,A: job B is missing\t\t\t\n"
            "Dee\tunreadable: C-A-X: no job is named X\t\t\t\n"
            "class\t2/2\t2/2\t1/2\t83\n");
}

// Wrong answers are what a grading finds; only files that cannot be read, or do not fit,
// fail it, with nothing printed.
TEST_F(GradeReport, FailsOnlyOnFilesThatCannotBeGraded) {
  const std::string six = File("six.txt", SixParts);
  const std::string table = File("three.tsv", ThreeJobs);
  const std::string answers = File("class.csv", SixPartsClass);
  const std::string missing = folder_.Path() + "/missing.csv";
  struct TCase {
    std::vector<std::string> arguments;
    int status;
    std::string error;  // the first line on standard error
  };
  const std::vector<TCase> cases = {
      {{"--grade", missing, six}, 2, "lumivor-report: --grade: " + missing + ": no such file"},
      {{"--grade", File("empty.csv", ""), six},
       2,
       "lumivor-report: --grade: " + folder_.Path() +
           "/empty.csv: the file holds no header (its first row names the columns student and order)"},
      {{"--grade", File("no-order.csv", "student,answer\nAnn,4-1-3-2-5-6\n"), six},
       2,
       "lumivor-report: --grade: " + folder_.Path() +
           "/no-order.csv: line 1: the header has no column order (it needs student and order)"},
      {{"--grade", File("idle3.csv", "student,order,idle3\n"), six},
       2,
       "lumivor-report: --grade: the column idle3 asks for machine 3; the data has 2 machines"},
      {{"--grade", answers, "--svg=chart.svg", six},
       2,
       "lumivor-report: --grade prints the class's grades alone; give it without --svg=chart.svg"},
      {{"--grade", "-", "-"}, 2, "lumivor-report: --grade's ANSWERS and FILE cannot both be standard input"},
      {{"--grade", answers, File("negative.txt", "-3 12\n8 10\n")}, 1, "lumivor-report: "},
      {{"--grade", answers, File("negative.tsv", "Job\tM1\tM2\nA\t-1\t2\n")},
       1,
       "lumivor-report: " + folder_.Path() + "/negative.tsv: line 2, column 2: “-1” is negative; a time is 0 or more"},
      {{"--grade", answers, table}, 0, ""},
  };
  for (const TCase& test : cases) {
    const TReportRun run = Run(test.arguments);
    EXPECT_EQ(run.status, test.status) << test.arguments[1] << "\n" << run.errors;
    EXPECT_EQ(run.output.empty(), test.status != 0) << run.output;
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')).rfind(test.error, 0), 0u) << run.errors;
  }
}

}  // namespace
