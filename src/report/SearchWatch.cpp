#include "report/SearchWatch.h"

#include <algorithm>

#include "model/TimeText.h"
#include "report/StreamText.h"

namespace {

constexpr long long BarCells = 20;

// "search [#########...........] 45%  best makespan 1284".
std::string BarText(const TSolvingProgress& progress, int decimals) {
  const long long percent = progress.Of > 0 ? std::min<long long>(100, progress.Done * 100 / progress.Of) : 100;
  const long long filled = percent * BarCells / 100;
  const char* stage = progress.Stage == TSolvingStage::Search ? "search" : "branch and bound";
  return std::string("lumivor-report: ") + stage + " [" + std::string(filled, '#') +
         std::string(BarCells - filled, '.') + "] " + std::to_string(percent) + "%  best makespan " +
         TimeText(progress.BestMakespan, decimals);
}

}  // namespace

TSearchWatch::~TSearchWatch() {
  if (!shown_.empty()) Draw("");
}

bool TSearchWatch::Report(const TSolvingProgress& progress) {
  if (!catch_) catch_.emplace();
  // Drawn again only when its text changes: the stages report hundreds of times a second.
  if (showBar_) {
    const std::string bar = BarText(progress, decimals_);
    if (bar != shown_) Draw(bar);
  }
  return !Interrupted();
}

// The line over the one shown, the rest of that blanked: a carriage return keeps to the line.
void TSearchWatch::Draw(const std::string& line) {
  const std::string blank(shown_.size() > line.size() ? shown_.size() - line.size() : 0, ' ');
  std::string why;  // a bar that cannot be drawn is left, as a complaint could not be told either
  WriteStreamText(stderr, "\r" + line + blank + (line.empty() ? "\r" : ""), why);
  shown_ = line;
}
