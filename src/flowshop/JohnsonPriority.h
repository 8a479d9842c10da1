#pragma once
// Johnson's priority for two machines, the one comparison that orders jobs by his rule: the
// two-machine order, the three-machine and CDS orders built on it, and the data file's
// simulation all rank their jobs with it.

#include <cstdint>

// Front: first time <= second time, the jobs that go first; Back: the rest.
enum class TJohnsonSide { Front, Back };

TJohnsonSide JohnsonSideOf(int64_t first, int64_t second);

struct TJohnsonJob {
  TJohnsonSide Side;
  int64_t First;   // its time on the first machine
  int64_t Second;  // its time on the second machine
  int Index;
};

// Whether Johnson's rule puts x before y: Front before Back; Front by ascending First, Back by
// descending Second; ties to the lower Index.
bool JohnsonComesFirst(const TJohnsonJob& x, const TJohnsonJob& y);
