#pragma once
// Reads an answer as a student writes it: an order, then the figures it claims, each after a
// semicolon, such as "4-1-3-2-5-6; makespan 42; idle 1 6; waiting 0 3 6 3 4 0"; or the figures
// apart, as on a command line, "makespan=42,idle=1/6,waiting=0/3/6/3/4/0". Holds every value
// as written; checks none against the data: CheckAnswer does.

#include <string>
#include <vector>

enum class TFigureKind { Makespan, Idle, Waiting };

struct TClaim {
  TFigureKind Kind;
  // Decimal numbers as written: one for the makespan, one per machine in machine order for
  // the idle times, one per job in the answer's order for the waiting times. An empty value
  // is not claimed, as where a class's sheet leaves a student's cell empty.
  std::vector<std::string> Values;
};

// The figure's name as an answer writes it: makespan, idle or waiting.
const char* FigureName(TFigureKind kind);

struct TAnswer {
  std::string Order;  // as written, for the reader of the data's format
  std::vector<TClaim> Claims;
};

// "" when `text` is an answer, else what is wrong with it.
std::string ReadAnswer(const std::string& text, TAnswer& answer);

// Adds the figures of `text` to `claims`; "" when read, else what is wrong. A figure claimed
// already is refused.
std::string ReadClaims(const std::string& text, std::vector<TClaim>& claims);

// "" when `value` can be claimed of the figure `name`: a number such as 42 or 4.5; else what
// is wrong with it.
std::string ClaimedValueProblem(const std::string& name, const std::string& value);
// Adds the figure typed in a field of its own, as the page has one per figure: its values
// between spaces, slashes or commas ("1 6", "1/6"). "" when read, and nothing added for a
// blank field; else what is wrong, as ReadClaims says it.
std::string ReadFieldClaim(TFigureKind kind, const std::string& field, std::vector<TClaim>& claims);

// The part numbers of an order written with commas, spaces or dashes between them ("4-1-3",
// "4, 1 3", "4–1–3"), each of at most three digits; false when it holds no number or
// anything else.
bool ReadPartNumbers(const std::string& text, std::vector<int>& numbers);
