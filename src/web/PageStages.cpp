/*
 * Turns the search's and branch and bound's results into lines of whole numbers separated by
 * spaces, one line for each stage that ran, and reads such text back into stages. StagesOfText
 * takes each stage word at most once, in either order, and fails on any other word, on a line cut
 * short or on an order it cannot read. Empty text gives stages with neither result. An order goes
 * out as its length followed by its jobs, so the reader knows how many numbers to take.
 */
#include "PageStages.h"

#include <sstream>

namespace {

// The length comes first so ReadOrder can size the order before it reads any job; e.g. jobs 2, 0,
// 1 write " 3 2 0 1".
void WriteOrder(std::ostringstream& out, const TJobOrder& order) {
  out << ' ' << order.size();
  for (const int job : order) out << ' ' << job;
}

bool ReadOrder(std::istringstream& in, TJobOrder& order) {
  std::size_t size = 0;
  // Each job needs at least a space and a digit, so a count larger than the whole text cannot be
  // met; e.g. "search 5 1 2 0 999999999" fails here, before resize.
  if (!(in >> size) || size > in.str().size()) return false;
  order.resize(size);
  for (int& job : order) {
    // A job that is missing or not a number fails the whole reading, and the caller drops the
    // half-filled order.
    if (!(in >> job)) return false;
  }
  return true;
}

}  // namespace

// "search MAKESPAN INSERTIONS ITERATIONS STOPPED N JOB…" and "branch MAKESPAN PROVED BOUND
// NODES STOPPED N JOB…", each where it ran, a line each.
std::string StagesText(const TSolvingStages& stages) {
  std::ostringstream out;
  if (const auto& search = stages.Search) {
    out << "search " << search->Makespan << ' ' << search->Insertions << ' ' << search->Iterations << ' '
        << search->Stopped;
    WriteOrder(out, search->Order);
    out << '\n';
  }
  if (const auto& branch = stages.Branch) {
    out << "branch " << branch->Makespan << ' ' << branch->Proved << ' ' << branch->LowerBound << ' ' << branch->Nodes
        << ' ' << branch->Stopped;
    WriteOrder(out, branch->Order);
    out << '\n';
  }
  return out.str();
}

std::optional<TSolvingStages> StagesOfText(const std::string& text) {
  std::istringstream in(text);
  TSolvingStages stages;
  std::string stage;
  // A second "search" or "branch" line fails the `!stages.…` test and falls into the else branch,
  // as an unknown word does.
  while (in >> stage) {
    if (stage == "search" && !stages.Search) {
      TSearchResult search{};
      if (!(in >> search.Makespan >> search.Insertions >> search.Iterations >> search.Stopped) ||
          !ReadOrder(in, search.Order)) {
        return std::nullopt;
      }
      stages.Search = std::move(search);
    } else if (stage == "branch" && !stages.Branch) {
      TBranchResult branch{};
      if (!(in >> branch.Makespan >> branch.Proved >> branch.LowerBound >> branch.Nodes >> branch.Stopped) ||
          !ReadOrder(in, branch.Order)) {
        return std::nullopt;
      }
      stages.Branch = std::move(branch);
    } else {
      return std::nullopt;
    }
  }
  // Text that holds only white space gets here with neither stage set.
  return stages;
}
