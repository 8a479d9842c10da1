#include "chart/ChartArithmetic.h"

#include <cmath>
#include <limits>

namespace {

int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

float SingleQuotient(int32_t dividend, int32_t divisor) {
  // The 64-bit quotient lies within 2^-64 of the true one, and a quotient of numbers below
  // 2^31 lies either on a midpoint between singles or at least 2^-55 from every one, so
  // rounding it to single gives what rounding the true quotient would.
  return static_cast<float>(static_cast<Exact>(dividend) / divisor);
}

int32_t Truncated(Exact value) {
  // The whole part lies within 32 bits exactly when the value lies strictly between these.
  constexpr Exact Below = Exact{std::numeric_limits<int32_t>::min()} - 1;
  constexpr Exact Above = Exact{std::numeric_limits<int32_t>::max()} + 1;
  if (!(value > Below && value < Above)) return std::numeric_limits<int32_t>::min();
  // A plain conversion of a long double switches the FPU's rounding mode there and back at
  // every call, a tenth of a redraw; the whole part converts in the mode as it stands.
  return static_cast<int32_t>(std::lrint(std::trunc(value)));
}

int32_t Plus(int32_t a, int32_t b) { return Wrapped(int64_t{a} + b); }

int32_t Minus(int32_t a, int32_t b) { return Wrapped(int64_t{a} - b); }
