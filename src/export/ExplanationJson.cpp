/*
 * Builds the JSON text of an explanation and of an order check by joining strings, each helper
 * returning one complete JSON value. Indices in the data are zero-based and each is written plus
 * one, so parts and machines count from 1. Every value taken from the data passes through Number
 * or Boolean, and every key is a fixed literal, so no text needs escaping. Exactly two machines
 * are written wherever machines appear: step actions, idle time and operation lines all read
 * indices 0 and 1.
 */
#include "export/ExplanationJson.h"

namespace {

std::string Number(long value) { return std::to_string(value); }

std::string Boolean(bool value) { return value ? "true" : "false"; }

template <typename Item, typename Write>
std::string Array(const std::vector<Item>& items, Write write) {
  std::string json = "[";
  // The comma goes before every item but the first, because anything after the opening bracket
  // makes the size exceed 1. For example, {3,5} written by Number goes "[" → "[3" → "[3,5" →
  // "[3,5]", and an empty vector gives "[]".
  for (const Item& item : items) json += (json.size() > 1 ? "," : "") + write(item);
  return json + "]";
}

std::string PartNumbers(const std::vector<int>& slots) {
  // Slots are zero-based, so {2,0} is written as [3,1].
  return Array(slots, [](int slot) { return Number(slot + 1); });
}

// One machine's action at a step. Only a start carries the part, its start and finish times and
// the pass that chose it; the other kinds are the machine and a word.
std::string ActionJson(int machine, const TMachineAction& action) {
  const std::string head = "{\"machine\":" + Number(machine + 1) + ",\"action\":";
  switch (action.kind) {
    case TMachineActionKind::Start:
      return head + "\"start\",\"part\":" + Number(action.part + 1) + ",\"start\":" + Number(action.start) +
             ",\"finish\":" + Number(action.finish) + ",\"pass\":" + Number(action.pass) + "}";
    case TMachineActionKind::Busy:
      return head + "\"busy\"}";
    // NothingWaiting leaves the switch and is written as "idle", as is any kind the switch does
    // not list.
    case TMachineActionKind::NothingWaiting:
      break;
  }
  return head + "\"idle\"}";
}

std::string StepJson(const TStep& step) {
  // Each step writes machines[0] and then machines[1]. "released" lists the parts the step freed,
  // each with its machine; when none were freed it is [].
  return "{\"time\":" + Number(step.time) + ",\"machines\":[" + ActionJson(0, step.machines[0]) + "," +
         ActionJson(1, step.machines[1]) + "],\"timeAfter\":" + Number(step.timeAfter) + ",\"released\":" +
         Array(step.released,
               [](const TRelease& release) {
                 return "{\"machine\":" + Number(release.machine + 1) + ",\"part\":" + Number(release.part + 1) + "}";
               }) +
         "}";
}

// One object per machine, each holding its idle periods as [start,finish] pairs and their total.
// The machine index decides the leading comma, so only the second object gets one.
std::string IdleJson(const TTwoMachineSchedule& schedule) {
  std::string json = "[";
  for (int machine = 0; machine < 2; ++machine) {
    const TIdleTime& idle = schedule.idle[machine];
    json +=
        (machine ? ",{\"machine\":" : "{\"machine\":") + Number(machine + 1) + ",\"periods\":" +
        Array(idle.periods,
              [](const TPeriod& period) { return "[" + Number(period.start) + "," + Number(period.finish) + "]"; }) +
        ",\"total\":" + Number(idle.total) + "}";
  }
  return json + "]";
}

std::string WaitingJson(const TTwoMachineSchedule& schedule) {
  return Array(schedule.waiting, [](const TWaiting& part) {
    return "{\"part\":" + Number(part.part + 1) + ",\"time\":" + Number(part.time) + "}";
  });
}

// Each machine's timed operations are written in the order its line holds them.
std::string MachinesJson(const TTwoMachineSchedule& schedule) {
  std::string json = "[";
  for (int machine = 0; machine < 2; ++machine) {
    json += (machine ? ",{\"machine\":" : "{\"machine\":") + Number(machine + 1) + ",\"operations\":" +
            Array(schedule.lines[machine],
                  [](const TTimedOperation& operation) {
                    return "{\"part\":" + Number(operation.part + 1) + ",\"start\":" + Number(operation.start) +
                           ",\"finish\":" + Number(operation.finish) + "}";
                  }) +
            "}";
  }
  return json + "]";
}

std::string BestJson(const TExplanation& explanation) {
  // Without best orders the key holds JSON null rather than being dropped, so the object always
  // has the same keys.
  if (!explanation.best) return "null";
  const TBestOrders& best = *explanation.best;
  // best.first is a list of orders, each written by PartNumbers, so it becomes an array of arrays
  // such as [[1,3,2],[3,1,2]].
  return "{\"makespan\":" + Number(best.length) + ",\"orders\":" + Number(best.count) +
         ",\"first\":" + Array(best.first, PartNumbers) +
         ",\"programOrderIsBest\":" + Boolean(explanation.programOrderIsBest) + "}";
}

}  // namespace

// The program's schedule feeds both "idle" and "waiting". Keys come in a fixed order.
std::string ExplanationJson(const TExplanation& explanation) {
  return "{\"steps\":" + Array(explanation.steps, StepJson) + ",\"order\":" + PartNumbers(explanation.order) +
         ",\"leftOut\":" + PartNumbers(explanation.leftOut) + ",\"idle\":" + IdleJson(explanation.program) +
         ",\"waiting\":" + WaitingJson(explanation.program) + ",\"lowerBound\":" + Number(explanation.lowerBound) +
         ",\"best\":" + BestJson(explanation) + "}";
}

// Here "best" is a plain boolean taken from the check, not the object or null that ExplanationJson
// writes.
std::string OrderCheckJson(const TOrderCheck& check) {
  return "{\"order\":" + PartNumbers(check.order) + ",\"machines\":" + MachinesJson(check.schedule) +
         ",\"makespan\":" + Number(check.schedule.length) + ",\"idle\":" + IdleJson(check.schedule) +
         ",\"waiting\":" + WaitingJson(check.schedule) + ",\"best\":" + Boolean(check.best) + "}";
}
