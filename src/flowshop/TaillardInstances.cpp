/*
 * Rebuilds Taillard's instances from their time seeds with his generator. The generator is a
 * multiplicative congruential step computed by Schrage's method, and each draw is scaled to a
 * whole time from 1 to 99. The table holds each instance's name, size, time seed and published
 * optimum, and is read by name rather than computed.
 */
#include "flowshop/TaillardInstances.h"

namespace {

constexpr int64_t Modulus = 2147483647;  // 2^31 − 1
constexpr int64_t Multiplier = 16807;

// The next seed, 16807 · s mod (2^31 − 1), by Schrage's method as the paper gives it: the
// modulus as Multiplier · Quotient + Remainder, so that no product exceeds 31 bits.
int64_t NextSeed(int64_t seed) {
  constexpr int64_t Quotient = Modulus / Multiplier;   // 127773
  constexpr int64_t Remainder = Modulus % Multiplier;  // 2836
  const int64_t high = seed / Quotient;
  // Both products stay below the modulus, so their difference lies strictly between −Modulus and
  // Modulus.
  seed = Multiplier * (seed % Quotient) - Remainder * high;
  // A single addition of the modulus is then enough to bring a negative result back into range.
  return seed < 0 ? seed + Modulus : seed;
}

}  // namespace

const std::vector<TTaillardInstance>& TaillardTwentyByFive() {
  // The table is built once, on the first call, and the returned reference stays valid for the
  // rest of the program.
  static const std::vector<TTaillardInstance> instances = {
      {"ta001", 20, 5, 873654221, 1278},  {"ta002", 20, 5, 379008056, 1359},  {"ta003", 20, 5, 1866992158, 1081},
      {"ta004", 20, 5, 216771124, 1293},  {"ta005", 20, 5, 495070989, 1235},  {"ta006", 20, 5, 402959317, 1195},
      {"ta007", 20, 5, 1369363414, 1234}, {"ta008", 20, 5, 2021925980, 1206}, {"ta009", 20, 5, 573109518, 1230},
      {"ta010", 20, 5, 88325120, 1108}};
  return instances;
}

TProcessingTimes TaillardTimes(int jobs, int machines, int64_t timeSeed) {
  TProcessingTimes times(jobs, std::vector<int64_t>(machines));
  int64_t seed = timeSeed;
  // Machines form the outer loop and jobs the inner one, which is the generator's draw order.
  // Swapping the two loops gives different instances.
  for (int machine = 0; machine < machines; ++machine) {
    for (int job = 0; job < jobs; ++job) {
      seed = NextSeed(seed);
      // seed stays below Modulus, so 99 · seed / Modulus lies from 0 to 98 and the time from 1 to
      // 99. The product 99 · seed fits easily in int64.
      times[job][machine] = 1 + 99 * seed / Modulus;
    }
  }
  return times;
}
