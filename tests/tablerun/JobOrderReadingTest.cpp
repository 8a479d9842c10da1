// Orders of a table's jobs as students write them.

#include <gtest/gtest.h>

#include "tablerun/JobOrderReading.h"

namespace {

struct TOrderCase {
  const char* text;
  std::vector<std::string> names;
  TJobOrder order;  // when read
  TJobOrderFault fault;
  const char* job;  // the word a fault names
};

const std::vector<std::string> Letters = {"A", "B", "C", "D", "E"};

const TOrderCase OrderCases[] = {
    {"D,A,C,B,E", Letters, {3, 0, 2, 1, 4}, TJobOrderFault::None, ""},
    {"D-A-C-B-E", Letters, {3, 0, 2, 1, 4}, TJobOrderFault::None, ""},
    {"D–A–C–B–E", Letters, {3, 0, 2, 1, 4}, TJobOrderFault::None, ""},
    {" D — A , C B\tE ", Letters, {3, 0, 2, 1, 4}, TJobOrderFault::None, ""},
    {"4,1,3,2,5", Letters, {3, 0, 2, 1, 4}, TJobOrderFault::None, ""},
    // A name that holds a dash or a space keeps it: only commas separate there.
    {"Job-2,Job-1", {"Job-1", "Job-2"}, {1, 0}, TJobOrderFault::None, ""},
    {"Part two, Part one", {"Part one", "Part two"}, {1, 0}, TJobOrderFault::None, ""},
    // A name that is a number is the job of that name, before the job of that number.
    {"1,2,3", {"3", "1", "2"}, {1, 2, 0}, TJobOrderFault::None, ""},
    {"", Letters, {}, TJobOrderFault::Empty, ""},
    {" - , ", Letters, {}, TJobOrderFault::Empty, ""},
    {"D,A,X,B,E", Letters, {}, TJobOrderFault::Unknown, "X"},
    {"D,A,6,B,E", Letters, {}, TJobOrderFault::Unknown, "6"},
    {"d,a,c,b,e", Letters, {}, TJobOrderFault::Unknown, "d"},
    {"D,A,D,B,E", Letters, {}, TJobOrderFault::Repeated, "D"},
    {"D,4,C,B,E", Letters, {}, TJobOrderFault::Repeated, "4"},
    {"D,A,C,B", Letters, {}, TJobOrderFault::Missing, "E"},
};

TEST(JobOrderReading, ReadsTheOrdersPeopleWrite) {
  for (const TOrderCase& given : OrderCases) {
    SCOPED_TRACE(given.text);
    const TJobOrderReading reading = ReadJobOrder(given.text, given.names);
    EXPECT_EQ(reading.Fault, given.fault);
    EXPECT_EQ(reading.Job, given.job);
    if (given.fault == TJobOrderFault::None) {
      EXPECT_EQ(reading.Order, given.order);
    }
  }
}

}  // namespace
