#pragma once
// The program's own random numbers: splitmix64 and uniform whole numbers drawn from it by
// rejection, in integers alone, so that a seed gives the same numbers on every system and in
// the page, whatever its standard library.

#include <cstdint>

class TRandomNumbers {
 public:
  explicit TRandomNumbers(uint64_t seed) : state_(seed) {}

  // The next 64 bits of splitmix64.
  uint64_t Next();

  // A whole number from `lowest` to `highest`, each as likely: draws that would favour the
  // low numbers are refused and drawn again. Needs lowest <= highest, short of the whole
  // range of 64 bits.
  int64_t Between(int64_t lowest, int64_t highest);

 private:
  uint64_t state_;
};
