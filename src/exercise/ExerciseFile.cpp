/*
 * Writes a generated exercise as text in one of two layouts, picked by IsDataFileExercise. Both
 * begin with a comment line holding the command that makes the same exercise again. The data file
 * writes one line of times per machine, each time belonging to one job and separated by spaces.
 * The table writes a header of machine columns and then one row per job, led by its name.
 */
#include "exercise/ExerciseFile.h"

#include "exercise/JobNames.h"

namespace {

// The data file holds at most nine parts.
constexpr int MaxDataFileParts = 9;

// Only options that differ from the defaults are added: 5 jobs, 2 machines, seed 7 and times 1–20
// give "… --generate 5x2 --seed=7 --range=1-20". Any optima and numbered jobs add nothing.
std::string CommandOf(const TExerciseRequest& request) {
  std::string command = "lumivor-report --generate " + std::to_string(request.Jobs) + "x" +
                        std::to_string(request.Machines) + " --seed=" + std::to_string(request.Seed) +
                        " --range=" + std::to_string(request.Shortest) + "-" + std::to_string(request.Longest);
  if (request.Optima == TOptimalOrders::One) command += " --optima=1";
  if (request.Optima == TOptimalOrders::Many) command += " --optima=many";
  if (request.Naming == TJobNaming::Letters) command += " --names=letters";
  if (request.Naming == TJobNaming::Roman) command += " --names=roman";
  return command;
}

std::string DataFileText(const TExerciseRequest& request, const TProcessingTimes& times) {
  std::string text = "; " + CommandOf(request) + "\n";
  // Only two machine lines are written, since no other machine count reaches this layout; the
  // times are transposed so that machines are rows and jobs are columns.
  for (int machine = 0; machine < 2; ++machine) {
    text += "; Machine " + std::to_string(machine + 1) + ":\n";
    for (int job = 0; job < JobCountOf(times); ++job)
      text += (job == 0 ? "" : " ") + std::to_string(times[job][machine]);
    text += "\n";
  }
  return text;
}

std::string TableText(const TExerciseRequest& request, const TProcessingTimes& times) {
  // The table's comment starts with "#", the data file's with ";".
  std::string text = "# " + CommandOf(request) + "\nJob";
  for (int machine = 0; machine < MachineCountOf(times); ++machine) text += "\tM" + std::to_string(machine + 1);
  text += "\n";
  for (int job = 0; job < JobCountOf(times); ++job) {
    text += JobName(job, request.Naming);
    for (const int64_t time : times[job]) text += "\t" + std::to_string(time);
    text += "\n";
  }
  return text;
}

}  // namespace

bool IsDataFileExercise(const TExerciseRequest& request) {
  // All three must hold: nine jobs on two machines named by letters still go to a table.
  return request.Jobs <= MaxDataFileParts && request.Machines == 2 && request.Naming == TJobNaming::Numbers;
}

std::string ExerciseFileText(const TExerciseRequest& request, const TProcessingTimes& times) {
  return IsDataFileExercise(request) ? DataFileText(request, times) : TableText(request, times);
}
