#pragma once
// Reads an order as people write it: part numbers, each of at most three digits, with
// separators between them. Checks no number against the parts: FindOrderProblem does.

#include <vector>

enum class TOrderSeparators {
  Comma,           // one comma between two numbers and nothing else, as on a command line: 2,4,3
  CommasOrSpaces,  // any run of commas and white space, also before and after, as typed in a field: 2, 4 3
};

// The numbers of `text` in their order; false when it holds no number or anything else.
bool ParseOrder(const char* text, TOrderSeparators separators, std::vector<int>& order);
