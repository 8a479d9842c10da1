#include "tablerun/JobOrderReading.h"

#include <algorithm>
#include <cctype>

namespace {

// What may stand between two jobs besides a comma: white space and the dashes of a written
// answer, "-", "–" and "—".
const std::vector<std::string> WordSeparators = {" ", "\t", "-", "\u2013", "\u2014"};

// The separators that no job's name holds, the comma always among them.
std::vector<std::string> SeparatorsFor(const std::vector<std::string>& jobNames) {
  std::vector<std::string> separators{","};
  for (const std::string& separator : WordSeparators) {
    const bool inName = std::any_of(jobNames.begin(), jobNames.end(),
                                    [&](const std::string& name) { return name.find(separator) != std::string::npos; });
    if (!inName) separators.push_back(separator);
  }
  return separators;
}

std::string Trimmed(const std::string& word) {
  const std::size_t first = word.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return word.substr(first, word.find_last_not_of(" \t") + 1 - first);
}

// The words of `text` between the separators, trimmed, runs of separators counting as one.
std::vector<std::string> Words(const std::string& text, const std::vector<std::string>& separators) {
  std::vector<std::string> words;
  std::string word;
  const auto endWord = [&] {
    word = Trimmed(word);
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (std::size_t at = 0; at < text.size();) {
    const auto separator = std::find_if(separators.begin(), separators.end(),
                                        [&](const std::string& s) { return text.compare(at, s.size(), s) == 0; });
    if (separator == separators.end()) {
      word += text[at++];
      continue;
    }
    endWord();
    at += separator->size();
  }
  endWord();
  return words;
}

// The job a word names: its name, else its number from 1; -1 for none.
int JobNamed(const std::string& word, const std::vector<std::string>& jobNames) {
  const auto name = std::find(jobNames.begin(), jobNames.end(), word);
  if (name != jobNames.end()) return static_cast<int>(name - jobNames.begin());
  if (word.empty() || word.size() > 3 ||
      !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
    return -1;
  const int number = std::stoi(word);
  return number >= 1 && number <= static_cast<int>(jobNames.size()) ? number - 1 : -1;
}

}  // namespace

TJobOrderReading ReadJobOrder(const std::string& text, const std::vector<std::string>& jobNames) {
  TJobOrderReading reading;
  const std::vector<std::string> words = Words(text, SeparatorsFor(jobNames));
  if (words.empty()) return {{}, TJobOrderFault::Empty, ""};
  std::vector<bool> given(jobNames.size(), false);
  for (const std::string& word : words) {
    const int job = JobNamed(word, jobNames);
    if (job < 0) return {{}, TJobOrderFault::Unknown, word};
    if (given[job]) return {{}, TJobOrderFault::Repeated, word};
    given[job] = true;
    reading.Order.push_back(job);
  }
  const auto missing = std::find(given.begin(), given.end(), false);
  if (missing != given.end()) return {{}, TJobOrderFault::Missing, jobNames[missing - given.begin()]};
  return reading;
}
