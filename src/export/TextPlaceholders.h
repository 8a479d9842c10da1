#pragma once
// The placeholders of the texts that take arguments: "{n}" stands for the n-th argument.

#include <cstddef>

struct TPlaceholder {
  int Argument;        // n
  std::size_t Length;  // of the whole placeholder; 0 where none begins
};

// The placeholder that begins at `text`: a brace, one or more digits, and a closing brace.
constexpr TPlaceholder PlaceholderAt(const char* text) {
  if (text[0] != '{') return {0, 0};
  int argument = 0;
  std::size_t length = 1;
  for (; text[length] >= '0' && text[length] <= '9'; ++length) argument = argument * 10 + (text[length] - '0');
  if (length == 1 || text[length] != '}') return {0, 0};
  return {argument, length + 1};
}
