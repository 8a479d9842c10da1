// Exercises written as files: the data file of the program's own format for up to nine
// numbered parts on two machines, else a job table that the table reader reads back whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/ExerciseFile.h"
#include "exercise/JobNames.h"
#include "jobtable/JobTableReading.h"

namespace {

// Sets only size and naming. Seed, range and optima keep the request's defaults, which the
// expected table header shows as seed 1 and range 1-20.
TExerciseRequest Request(int jobs, int machines, TJobNaming naming) {
  TExerciseRequest request;
  request.Jobs = jobs;
  request.Machines = machines;
  request.Naming = naming;
  return request;
}

// Times of the given size that differ from job to job and from machine to machine.
TProcessingTimes CountedTimes(int jobs, int machines) {
  // Each time is 1 + job × machines + machine, so each one differs from all the others. For
  // example, in a 3 × 3 table job 1 on machine 2 gets 1 + 3 + 2 = 6, the last cell of row B. A
  // table read back transposed or shifted cannot compare equal.
  TProcessingTimes times(jobs, std::vector<int64_t>(machines));
  for (int job = 0; job < jobs; ++job) {
    for (int machine = 0; machine < machines; ++machine) times[job][machine] = 1 + job * machines + machine;
  }
  return times;
}

TEST(ExerciseFile, UpToNineNumberedPartsOnTwoMachinesAreADataFile) {
  TExerciseRequest request = Request(5, 2, TJobNaming::Numbers);
  request.Seed = 7;
  request.Shortest = 2;
  request.Longest = 9;
  request.Optima = TOptimalOrders::One;
  // The data file lists one line per machine, with each job's time across it. The first entries 5
  // 3 4 3 9 form machine 1's line, and the seed, range and optima come back in the leading ";"
  // line.
  EXPECT_EQ(ExerciseFileText(request, {{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}}),
            "; lumivor-report --generate 5x2 --seed=7 --range=2-9 --optima=1\n"
            "; Machine 1:\n"
            "5 3 4 3 9\n"
            "; Machine 2:\n"
            "2 6 4 7 3\n");
  // Nine jobs and a single job still count as data-file exercises when they have two machines and
  // numbered names. Ten jobs, letters, or a third machine do not.
  EXPECT_TRUE(IsDataFileExercise(Request(9, 2, TJobNaming::Numbers)));
  EXPECT_TRUE(IsDataFileExercise(Request(1, 2, TJobNaming::Numbers)));
}

TEST(ExerciseFile, OtherExercisesAreJobTablesThatReadBackAsMade) {
  for (const TExerciseRequest& request :
       {Request(10, 2, TJobNaming::Numbers), Request(5, 2, TJobNaming::Letters), Request(3, 3, TJobNaming::Roman),
        Request(30, 4, TJobNaming::Letters), Request(500, 20, TJobNaming::Roman), Request(1, 2, TJobNaming::Letters)}) {
    const std::string described = std::to_string(request.Jobs) + "x" + std::to_string(request.Machines);
    EXPECT_FALSE(IsDataFileExercise(request)) << described;
    const TProcessingTimes times = CountedTimes(request.Jobs, request.Machines);
    // Whatever the size or naming, the text must read back with whole times equal to those
    // written, the names JobName gives, and no reading notes.
    const TTableReading reading = ReadJobTable(ExerciseFileText(request, times), TTableRows::Detect);
    ASSERT_TRUE(reading.Table.has_value()) << described;
    EXPECT_EQ(reading.Table->Decimals, 0);
    EXPECT_EQ(reading.Table->Times, times) << described;
    ASSERT_EQ(static_cast<int>(reading.Table->JobNames.size()), request.Jobs);
    for (int job = 0; job < request.Jobs; ++job)
      EXPECT_EQ(reading.Table->JobNames[job], JobName(job, request.Naming)) << described;
    EXPECT_TRUE(reading.Notes.Empty()) << described;
  }
}

TEST(ExerciseFile, ATableIsTabSeparatedWithAHeader) {
  TExerciseRequest request = Request(3, 3, TJobNaming::Letters);
  request.Optima = TOptimalOrders::Many;
  // A table header starts with "#" and also carries the naming. The columns are separated by tabs
  // under a "Job" heading, with M1, M2 and so on for the machines.
  EXPECT_EQ(ExerciseFileText(request, CountedTimes(3, 3)),
            "# lumivor-report --generate 3x3 --seed=1 --range=1-20 --optima=many --names=letters\n"
            "Job\tM1\tM2\tM3\n"
            "A\t1\t2\t3\n"
            "B\t4\t5\t6\n"
            "C\t7\t8\t9\n");
}

}  // namespace
