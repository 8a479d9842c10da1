/*
 * Steps a splitmix64 state and mixes it into 64 output bits. Between maps those bits onto a range
 * by rejection.
 */
#include "flowshop/RandomNumbers.h"

uint64_t TRandomNumbers::Next() {
  state_ += 0x9E3779B97F4A7C15u;
  uint64_t mixed = state_;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  return mixed ^ (mixed >> 31);
}

int64_t TRandomNumbers::Between(int64_t lowest, int64_t highest) {
  const uint64_t span = static_cast<uint64_t>(highest) - static_cast<uint64_t>(lowest) + 1;
  // The draws below `accepted` hold every remainder of `span` equally often.
  const uint64_t accepted = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = Next();
  while (draw >= accepted) draw = Next();
  // The addition is done in unsigned arithmetic, which wraps, so a negative lowest comes back
  // correct through the cast.
  return static_cast<int64_t>(static_cast<uint64_t>(lowest) + draw % span);
}
