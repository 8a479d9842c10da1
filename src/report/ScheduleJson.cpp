/*
 * Builds the schedule as JSON from the global tables: every part slot up to PartCapacity with its
 * two times, group and stage, then every machine up to MachineCapacity with its operations, taken
 * by following the linked list from First. Parts and machines are numbered from 1, so slot 0 is
 * written as part 1. FailureJson gives the object for a failed read, with "ok" false.
 */
#include <string>

#include "model/Tables.h"
#include "report/ScheduleFormats.h"

namespace {

std::string Number(int value) { return std::to_string(value); }

std::string PartJson(int slot) {
  const TPart& part = Parts[slot];
  return "{\"part\":" + Number(slot + 1) + ",\"times\":[" + Number(part.Time[0]) + "," + Number(part.Time[1]) +
         "],\"group\":" + Number(part.Group) + ",\"stage\":" + Number(part.Stage) + "}";
}

std::string MachineJson(int machine) {
  std::string json = "{\"machine\":" + Number(machine + 1) + ",\"operations\":[";
  for (const TOperation* operation = Machines[machine].First; operation != nullptr; operation = operation->Next) {
    // The comma goes before every operation but the first, so a machine with no operations gives
    // "operations":[].
    if (operation != Machines[machine].First) json += ",";
    json += "{\"part\":" + Number(operation->Part + 1) + ",\"start\":" + Number(operation->Start) +
            ",\"finish\":" + Number(operation->Finish) + "}";
  }
  return json + "]}";
}

// The messages are fixed texts without quotes, backslashes or control characters.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string ScheduleJson(const std::string& moreMembers) {
  std::string json = "{\"ok\":true,\"parts\":[";
  // Each slot up to PartCapacity is written, whatever it holds.
  for (int slot = 0; slot < PartCapacity; ++slot) json += (slot ? "," : "") + PartJson(slot);
  json += "],\"machines\":[";
  for (int machine = 0; machine < MachineCapacity; ++machine) json += (machine ? "," : "") + MachineJson(machine);
  // `moreMembers` is added unchanged before the closing brace, so it must begin with its own
  // comma.
  return json + "],\"rowCount\":" + Number(RowCount) + ",\"makespan\":" + Number(Makespan) + moreMembers + "}";
}

std::string FailureJson(const std::string& message) { return "{\"ok\":false,\"message\":" + Quoted(message) + "}"; }
