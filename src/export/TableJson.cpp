/*
 * Writes a table run as single-line JSON by joining strings. A TTableJsonWriter bound to the table
 * turns job and machine indices into JSON names and each time into a string with the table's
 * decimals. The helpers build the schedule, idle, waiting, three-machine and optimum members from
 * that writer. TableRunJson gives the run object with caller members appended, while
 * TableExplanationJson and TableOrderCheckJson give separate objects.
 */
#include "export/TableJson.h"

#include "export/GapText.h"
#include "export/Json.h"
#include "export/MethodNames.h"
#include "export/RunJson.h"
#include "model/TimeText.h"

namespace {

// The pieces every member is written with: the table's names and decimals.
class TTableJsonWriter {
 public:
  // The writer holds a reference, so the table must outlive it. Each writer here is local to one
  // call.
  explicit TTableJsonWriter(const TJobTable& table) : table_(table) {}

  // Times go out as JSON strings rather than numbers, so the decimals appear exactly as TimeText
  // writes them.
  std::string Time(int64_t time) const { return JsonString(TimeText(time, table_.Decimals)); }
  std::string Times(const std::vector<int64_t>& times) const {
    return JsonArray(times, [this](int64_t time) { return Time(time); });
  }
  std::string Job(int job) const { return JsonString(table_.JobNames[job]); }
  std::string Order(const TJobOrder& order) const {
    return JsonArray(order, [this](int job) { return Job(job); });
  }
  std::string Machine(std::size_t machine) const { return JsonString(table_.MachineNames[machine]); }

 private:
  const TJobTable& table_;
};

std::string JobsJson(const TJobTable& table, const TTableJsonWriter& write) {
  std::string json = "[";
  for (std::size_t job = 0; job < table.JobNames.size(); ++job) {
    // A comma goes before every object except the first. Wrapping the literal in std::string makes
    // the + chain join strings rather than char pointers.
    json += (job ? "," : "") + std::string("{\"name\":") + write.Job(static_cast<int>(job)) +
            ",\"times\":" + write.Times(table.Times[job]) + "}";
  }
  return json + "]";
}

std::string FlowScheduleJson(const TFlowSchedule& schedule, const TTableJsonWriter& write) {
  std::string json = "[";
  for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
    // Start and Finish are indexed by position in the order, not by job number.
    json += (position ? "," : "") + std::string("{\"job\":") + write.Job(schedule.Order[position]) +
            ",\"start\":" + write.Times(schedule.Start[position]) +
            ",\"finish\":" + write.Times(schedule.Finish[position]) + "}";
  }
  return json + "]";
}

// [{"machine":…,"total":…,"periods":[[start,finish],…]},…]
std::string IdleJson(const TFlowSchedule& schedule, const TTableJsonWriter& write) {
  std::string json = "[";
  for (std::size_t machine = 0; machine < schedule.Idle.size(); ++machine) {
    json += (machine ? "," : "") + std::string("{\"machine\":") + write.Machine(machine) +
            ",\"total\":" + write.Time(schedule.IdleTotal[machine]) + ",\"periods\":" +
            JsonArray(schedule.Idle[machine],
                      [&](const TIdlePeriod& idle) {
                        // Each idle period becomes a two-element array, start then finish.
                        return "[" + write.Time(idle.Start) + "," + write.Time(idle.Finish) + "]";
                      }) +
            "}";
  }
  return json + "]";
}

// [{"job":…,"before":[…]},…]: each job's waiting before each machine after the first.
std::string WaitingJson(const TFlowSchedule& schedule, const TTableJsonWriter& write) {
  std::string json = "[";
  for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
    json += (position ? "," : "") + std::string("{\"job\":") + write.Job(schedule.Order[position]) +
            ",\"before\":" + write.Times(schedule.Waiting[position]) + "}";
  }
  return json + "]";
}

std::string ThreeMachineJson(const TFlowShopSolution& solution) {
  // Without a three-machine analysis the member is JSON null rather than an object.
  if (!solution.JohnsonThree) return "null";
  const TJohnsonThree& three = *solution.JohnsonThree;
  std::string condition = "null";
  // The condition names whichever dominance holds, and both when both do. With neither it stays
  // null, while holds is still written.
  if (three.FirstDominates && three.ThirdDominates) {
    condition = JsonString("min M1 >= max M2 and min M3 >= max M2");
  } else if (three.FirstDominates) {
    condition = JsonString("min M1 >= max M2");
  } else if (three.ThirdDominates) {
    condition = JsonString("min M3 >= max M2");
  }
  return "{\"holds\":" + JsonBoolean(three.Holds()) + ",\"condition\":" + condition + "}";
}

std::string OptimumJson(const TFlowShopSolution& solution, const TTableJsonWriter& write) {
  const TOptimum& optimum = solution.Optimum;
  const bool proved = OptimumIsKnown(solution);
  // "proved" follows OptimumIsKnown, which also sets the fixed "0.0" gap. Count and first are both
  // null unless Count is present.
  return "{\"makespan\":" + write.Time(optimum.Makespan) + ",\"proved\":" + JsonBoolean(proved) +
         ",\"lowerBound\":" + write.Time(optimum.LowerBound) +
         ",\"gapPercent\":" + JsonString(proved ? "0.0" : GapPercentText(optimum.Makespan, optimum.LowerBound)) +
         ",\"count\":" + (optimum.Count ? JsonNumber(*optimum.Count) : "null") + ",\"first\":" +
         (optimum.Count ? JsonArray(optimum.First, [&](const TJobOrder& order) { return write.Order(order); })
                        : "null") +
         "}";
}

}  // namespace

std::string TableRunJson(const TTableRun& run, TLanguage language, const std::string& moreMembers) {
  const TJobTable& table = run.Table;
  const TFlowSchedule& schedule = run.Solution.Schedule;
  const TTableJsonWriter write(table);
  // moreMembers is spliced in verbatim after the notes, so it must be empty or start with a comma
  // and hold complete members.
  return "{\"ok\":true,\"format\":\"table\",\"decimals\":" + JsonNumber(table.Decimals) +
         ",\"machineNames\":" + JsonArray(table.MachineNames, JsonString) + ",\"jobs\":" + JobsJson(table, write) +
         ",\"method\":" + JsonString(MethodName(run.Solution.Method)) + ",\"order\":" + write.Order(schedule.Order) +
         ",\"makespan\":" + write.Time(schedule.Makespan) + ",\"schedule\":" + FlowScheduleJson(schedule, write) +
         NotesMembers(run.Run.Notes, language) + moreMembers + "}";
}

std::string TableExplanationJson(const TTableRun& run) {
  const TFlowShopSolution& solution = run.Solution;
  const TTableJsonWriter write(run.Table);
  // Idle and waiting here come from the chart's schedule, never from a given order.
  return "{\"lowerBound\":" + write.Time(solution.LowerBound) + ",\"threeMachine\":" + ThreeMachineJson(solution) +
         ",\"methods\":" +
         JsonArray(solution.Methods,
                   [&](const TMethodOutcome& outcome) {
                     return "{\"method\":" + JsonString(MethodName(outcome.Method)) +
                            ",\"order\":" + write.Order(outcome.Order) +
                            ",\"makespan\":" + write.Time(outcome.Makespan) + "}";
                   }) +
         ",\"optimum\":" + OptimumJson(solution, write) + ",\"idle\":" + IdleJson(solution.Schedule, write) +
         ",\"waiting\":" + WaitingJson(solution.Schedule, write) + "}";
}

std::string TableOrderCheckJson(const TTableRun& run, const TFlowSchedule& given) {
  const TTableJsonWriter write(run.Table);
  std::string best = "null";
  // An order longer than the best found is never best. Otherwise "best" is true only when the
  // optimum is known; if not, an order at or below the best found stays null, because its
  // optimality is not proved.
  if (given.Makespan > run.Solution.Optimum.Makespan) {
    best = "false";
  } else if (OptimumIsKnown(run.Solution)) {
    best = "true";
  }
  return "{\"order\":" + write.Order(given.Order) + ",\"makespan\":" + write.Time(given.Makespan) +
         ",\"schedule\":" + FlowScheduleJson(given, write) + ",\"idle\":" + IdleJson(given, write) +
         ",\"waiting\":" + WaitingJson(given, write) + ",\"best\":" + best + "}";
}
