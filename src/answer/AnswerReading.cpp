/*
 * Reads an answer's text and its claimed figures in three forms. A whole answer is an order
 * followed by semicolon-separated figures; a FIGURE=VALUE list is split at commas, with its values
 * split at slashes; a single field gives one figure's values. Each path splits the text with Words
 * and passes every figure through AddClaim, which checks the name, the number of values, their
 * form and duplicates, in that order. ReadPartNumbers reads the order's numbers, with hyphens and
 * dashes as separators.
 */
#include "answer/AnswerReading.h"

#include <cctype>
#include <optional>
#include <utility>

namespace {

bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }
bool IsSpace(char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; }

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string Lowered(std::string text) {
  for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return text;
}

// Digits, then optionally a point and more digits: "42", "4.5".
bool IsDecimal(const std::string& text) {
  std::size_t index = 0;
  while (index < text.size() && IsDigit(text[index])) ++index;
  if (index == 0) return false;
  if (index == text.size()) return true;
  // A point must be followed by a digit, so 4. and .5 are rejected, as are signs and exponents.
  if (text[index++] != '.' || index == text.size()) return false;
  while (index < text.size() && IsDigit(text[index])) ++index;
  return index == text.size();
}

std::optional<TFigureKind> FigureNamed(const std::string& name) {
  const std::string lowered = Lowered(name);
  if (lowered == "makespan") return TFigureKind::Makespan;
  if (lowered == "idle") return TFigureKind::Idle;
  if (lowered == "waiting") return TFigureKind::Waiting;
  return std::nullopt;
}

// The words of `text` between runs of the separators.
std::vector<std::string> Words(const std::string& text, const std::string& separators) {
  std::vector<std::string> words;
  std::string word;
  // Appending one separator flushes the last word, so separators must not be empty; runs of
  // separators yield no empty words, so a,,b gives a and b.
  for (const char character : text + separators.front()) {
    if (separators.find(character) == std::string::npos) {
      word += character;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  return words;
}

// Adds one figure and its values, as written; "" when it is one, else why not.
std::string AddClaim(const std::string& name, std::vector<std::string> values, std::vector<TClaim>& claims) {
  // Names are matched without regard to case, but errors quote them as written.
  const std::optional<TFigureKind> kind = FigureNamed(name);
  if (!kind) return "unknown figure: " + name + " (makespan, idle or waiting)";
  if (values.empty()) return name + " needs a value";
  if (*kind == TFigureKind::Makespan && values.size() > 1) return "makespan takes one value";
  for (const std::string& value : values) {
    const std::string problem = ClaimedValueProblem(name, value);
    if (!problem.empty()) return problem;
  }
  // A figure may be claimed only once: a second idle is an error and is not merged.
  for (const TClaim& claim : claims) {
    if (claim.Kind == *kind) return name + " is claimed twice";
  }
  claims.push_back({*kind, std::move(values)});
  return "";
}

}  // namespace

const char* FigureName(TFigureKind kind) {
  switch (kind) {
    case TFigureKind::Makespan:
      return "makespan";
    case TFigureKind::Idle:
      return "idle";
    case TFigureKind::Waiting:
      break;
  }
  // Waiting, and any value the switch does not list, gives waiting.
  return "waiting";
}

std::string ReadAnswer(const std::string& text, TAnswer& answer) {
  const std::vector<std::string> pieces = Words(text, ";");
  answer = {};
  // The first piece is the order, trimmed; an answer of spaces alone gives no order.
  if (pieces.empty() || Trimmed(pieces.front()).empty()) return "the answer gives no order";
  answer.Order = Trimmed(pieces.front());
  for (std::size_t index = 1; index < pieces.size(); ++index) {
    // A figure's name, then its values; an equals sign or a colon may stand after the name.
    std::vector<std::string> words = Words(pieces[index], " \t\r\n=:");
    // So makespan=42, makespan: 42 and makespan 42 all give the name followed by 42; a piece made
    // only of separators is skipped.
    if (words.empty()) continue;
    const std::string name = words.front();
    words.erase(words.begin());
    const std::string error = AddClaim(name, std::move(words), answer.Claims);
    if (!error.empty()) return error;
  }
  return "";
}

std::string ReadClaims(const std::string& text, std::vector<TClaim>& claims) {
  const std::vector<std::string> items = Words(text, ",");
  if (items.empty()) return "no figure claimed";
  for (const std::string& item : items) {
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) return "bad claim: " + item + " (FIGURE=VALUE, such as makespan=42)";
    // makespan=42,idle=3/5 gives one makespan value and two idle values, 3 and 5.
    const std::string error = AddClaim(Trimmed(item.substr(0, equals)), Words(item.substr(equals + 1), "/"), claims);
    if (!error.empty()) return error;
  }
  return "";
}

std::string ClaimedValueProblem(const std::string& name, const std::string& value) {
  return IsDecimal(value) ? "" : "bad value of " + name + ": " + value + " (a number such as 42 or 4.5)";
}

std::string ReadFieldClaim(TFigureKind kind, const std::string& field, std::vector<TClaim>& claims) {
  std::vector<std::string> values = Words(field, " \t\r\n/,");
  // An empty field claims nothing and is no error.
  if (values.empty()) return "";
  return AddClaim(FigureName(kind), std::move(values), claims);
}

bool ReadPartNumbers(const std::string& text, std::vector<int>& numbers) {
  // The dashes of a written answer, the en dash and the em dash, stand as a hyphen does.
  std::string plain = text;
  for (const std::string dash : {"\u2013", "\u2014"}) {
    for (std::size_t at = plain.find(dash); at != std::string::npos; at = plain.find(dash))
      plain.replace(at, dash.size(), "-");
  }
  numbers.clear();
  for (const std::string& word : Words(plain, ", \t-")) {
    // Words over three characters are rejected before stoi, which therefore reads at most 999;
    // 2–4-3 gives 2, 4 and 3, since a hyphen is a separator and not a range.
    if (word.size() > 3) return false;
    for (const char character : word) {
      if (!IsDigit(character)) return false;
    }
    numbers.push_back(std::stoi(word));
  }
  // Also false when no number is found.
  return !numbers.empty();
}
