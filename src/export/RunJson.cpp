/*
 * Builds each JSON object by joining strings: helpers return one member's value, and the exported
 * functions put them into objects. A TTimes made from the run is passed down, so that schedule
 * times are written with the run's decimals, while the times of steps are written as plain
 * integers through JsonNumber. Indices of parts and machines, held from 0, are written from 1.
 */
#include "export/RunJson.h"

#include "export/Json.h"
#include "export/NoteTexts.h"
#include "model/Tables.h"
#include "model/TimeText.h"

namespace {

std::string PartNumber(int part) { return JsonNumber(part + 1); }

std::string PartNumbers(const std::vector<int>& parts) { return JsonArray(parts, PartNumber); }

// Times are written as the run has them: with its decimals, a JSON number either way.
class TTimes {
 public:
  // Only the decimals are kept, so a TTimes can be made again for each call from the same run.
  explicit TTimes(const TScheduleRun& run) : decimals_(run.Decimals) {}
  std::string operator()(int64_t time) const { return TimeText(time, decimals_); }

 private:
  int decimals_;
};

std::string OperationsJson(const TLine& line, const TTimes& time) {
  return JsonArray(line, [&](const TTimedOperation& operation) {
    return "{\"part\":" + PartNumber(operation.part) + ",\"start\":" + time(operation.start) +
           ",\"finish\":" + time(operation.finish) + "}";
  });
}

std::string MachineJson(int machine, const std::string& operations) {
  return "{\"machine\":" + JsonNumber(machine + 1) + ",\"operations\":" + operations + "}";
}

// The data file's part slots: a job holds the times it was read with, and a part that no
// machine took is still waiting for machine 1; a slot without data has times of 0 and is done.
std::string PartSlotsJson(const TScheduleRun& run, const TTimes& time) {
  std::string json = "[";
  // There are always PartCapacity slots, however many jobs were read; slots past the jobs get
  // times of 0 and the group GroupNotLongerOnMachine1.
  for (int slot = 0; slot < PartCapacity; ++slot) {
    const bool hasData = slot < static_cast<int>(run.Jobs.size());
    const TRunJob job = hasData ? run.Jobs[slot] : TRunJob{"", {0, 0}, GroupNotLongerOnMachine1};
    // Only a slot with data whose job is not Scheduled is waiting for machine 1; the rest, empty
    // slots too, are done.
    const bool waiting = hasData && job.Placement != TJobPlacement::Scheduled;
    json += (slot ? "," : "") + std::string("{\"part\":") + PartNumber(slot) + ",\"times\":[" + time(job.Times[0]) +
            "," + time(job.Times[1]) + "],\"group\":" + JsonNumber(job.Group) +
            ",\"stage\":" + JsonNumber(waiting ? StageWaitingForMachine1 : StageDone) + "}";
  }
  return json + "]";
}

std::string MachineLinesJson(const TScheduleRun& run, const TTimes& time) {
  std::string json = "[";
  // There are always MachineCapacity entries; machines past the run's lines get an empty
  // operations array.
  for (int machine = 0; machine < MachineCapacity; ++machine) {
    const bool used = machine < static_cast<int>(run.Lines.size());
    json += (machine ? "," : "") + MachineJson(machine, used ? OperationsJson(run.Lines[machine], time) : "[]");
  }
  return json + "]";
}

std::string ActionJson(int machine, const TMachineAction& action) {
  const std::string head = "{\"machine\":" + JsonNumber(machine + 1) + ",\"action\":";
  // A start carries the part, its times and its pass; Busy and NothingWaiting carry nothing more,
  // NothingWaiting being written as "idle".
  switch (action.kind) {
    case TMachineActionKind::Start:
      return head + "\"start\",\"part\":" + PartNumber(action.part) + ",\"start\":" + JsonNumber(action.start) +
             ",\"finish\":" + JsonNumber(action.finish) + ",\"pass\":" + JsonNumber(action.pass) + "}";
    case TMachineActionKind::Busy:
      return head + "\"busy\"}";
    case TMachineActionKind::NothingWaiting:
      break;
  }
  return head + "\"idle\"}";
}

std::string StepJson(const TStep& step) {
  // A step is read as two machine actions, indices 0 and 1, and its released parts are numbered
  // from 1 like the rest.
  return "{\"time\":" + JsonNumber(step.time) + ",\"machines\":[" + ActionJson(0, step.machines[0]) + "," +
         ActionJson(1, step.machines[1]) + "],\"timeAfter\":" + JsonNumber(step.timeAfter) + ",\"released\":" +
         JsonArray(step.released,
                   [](const TRelease& release) {
                     return "{\"machine\":" + JsonNumber(release.machine + 1) +
                            ",\"part\":" + PartNumber(release.part) + "}";
                   }) +
         "}";
}

std::string IdleJson(const TTwoMachineSchedule& schedule, const TTimes& time) {
  std::string json = "[";
  // Idle time is written for the two machines of the schedule, each with its periods as [start,
  // finish] pairs and its total.
  for (int machine = 0; machine < 2; ++machine) {
    const TIdleTime& idle = schedule.idle[machine];
    json +=
        (machine ? ",{\"machine\":" : "{\"machine\":") + JsonNumber(machine + 1) + ",\"periods\":" +
        JsonArray(idle.periods,
                  [&](const TPeriod& period) { return "[" + time(period.start) + "," + time(period.finish) + "]"; }) +
        ",\"total\":" + time(idle.total) + "}";
  }
  return json + "]";
}

std::string WaitingJson(const TTwoMachineSchedule& schedule, const TTimes& time) {
  return JsonArray(schedule.waiting, [&](const TWaiting& part) {
    return "{\"part\":" + PartNumber(part.part) + ",\"time\":" + time(part.time) + "}";
  });
}

// "makespan":N,"orders":N,"first":[…]
std::string BestOrdersMembers(const TBestOrders& best, const TTimes& time) {
  // Written without braces so that BestJson and AllPartsMember can each wrap these members and add
  // their own.
  return "\"makespan\":" + time(best.length) + ",\"orders\":" + JsonNumber(best.count) +
         ",\"first\":" + JsonArray(best.first, PartNumbers);
}

std::string BestJson(const TExplanation& explanation, const TTimes& time) {
  // Where no best orders were found, "best" is null rather than left out.
  if (!explanation.best) return "null";
  return "{" + BestOrdersMembers(*explanation.best, time) +
         ",\"programOrderIsBest\":" + JsonBoolean(explanation.programOrderIsBest) + "}";
}

std::string AllPartsMember(const TExplanation& explanation, const TTimes& time) {
  // The member and its leading comma are written only where parts were left out, so that it
  // follows the "best" member directly.
  if (!explanation.allParts) return "";
  const TAllPartsFigures& all = *explanation.allParts;
  return ",\"allParts\":{\"lowerBound\":" + time(all.lowerBound) + ",\"best\":{" + BestOrdersMembers(all.best, time) +
         "}}";
}

}  // namespace

std::string NotesMembers(const TReadingNotes& notes, TLanguage language) {
  // Without notes nothing is written; otherwise the text starts with a comma so that it can follow
  // other members, and moreNotes appears only where some notes were just counted.
  if (notes.Empty()) return "";
  std::string json = ",\"notes\":" + JsonArray(notes.Listed, [&](const TReadingNote& note) {
                       return "{\"line\":" + JsonNumber(note.Line) + ",\"column\":" + JsonNumber(note.Column) +
                              ",\"text\":" + JsonString(NoteText(note, language)) + "}";
                     });
  if (notes.Unlisted > 0) json += ",\"moreNotes\":" + JsonNumber(notes.Unlisted);
  return json;
}

std::string ScheduleJson(const TScheduleRun& run, TLanguage language, const std::string& moreMembers) {
  const TTimes time(run);
  // `moreMembers` is appended as it stands, so it must start with a comma, as NotesMembers does.
  return "{\"ok\":true,\"parts\":" + PartSlotsJson(run, time) + ",\"machines\":" + MachineLinesJson(run, time) +
         ",\"rowCount\":" + JsonNumber(run.RowCount) + ",\"makespan\":" + time(run.Makespan) +
         NotesMembers(run.Notes, language) + moreMembers + "}";
}

std::string FailureJson(const std::string& message, const TReadingNotes& notes, TLanguage language) {
  return "{\"ok\":false,\"message\":" + JsonString(message) + NotesMembers(notes, language) + "}";
}

std::string ExplanationJson(const TScheduleRun& run, const TExplanation& explanation) {
  const TTimes time(run);
  // Idle and waiting come from the program's own schedule, while "allParts" is added only where
  // the explanation holds it.
  return "{\"steps\":" + JsonArray(run.Steps, StepJson) + ",\"order\":" + PartNumbers(explanation.order) +
         ",\"leftOut\":" + PartNumbers(explanation.leftOut) + ",\"idle\":" + IdleJson(explanation.program, time) +
         ",\"waiting\":" + WaitingJson(explanation.program, time) + ",\"lowerBound\":" + time(explanation.lowerBound) +
         ",\"best\":" + BestJson(explanation, time) + AllPartsMember(explanation, time) + "}";
}

std::string OrderCheckJson(const TScheduleRun& run, const TOrderCheck& check) {
  const TTimes time(run);
  std::string machines = "[";
  // The machines array is opened here and closed in the return; each of the two lines of the
  // checked order's schedule is written.
  for (int machine = 0; machine < 2; ++machine) {
    machines += (machine ? "," : "") + MachineJson(machine, OperationsJson(check.schedule.lines[machine], time));
  }
  return "{\"order\":" + PartNumbers(check.order) + ",\"machines\":" + machines + "]" +
         ",\"makespan\":" + time(check.schedule.length) + ",\"idle\":" + IdleJson(check.schedule, time) +
         ",\"waiting\":" + WaitingJson(check.schedule, time) + ",\"best\":" + JsonBoolean(check.best) + "}";
}
