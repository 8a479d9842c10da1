/*
 * Checks that JobName gives the expected names in the number, letter and Roman namings, and that
 * no two jobs of the largest exercise share a name. Letters count like a base 26 without a zero:
 * index 26 is AA and 701 is ZZ. Roman names the index plus one, so index 443 is 444, CDXLIV.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/JobNames.h"

namespace {

TEST(JobNames, CountOnInEachNaming) {
  struct TName {
    int index;
    TJobNaming naming;
    const char* name;
  };
  const std::vector<TName> names = {
      {0, TJobNaming::Numbers, "1"},      {499, TJobNaming::Numbers, "500"},   {0, TJobNaming::Letters, "A"},
      {25, TJobNaming::Letters, "Z"},     {26, TJobNaming::Letters, "AA"},     {27, TJobNaming::Letters, "AB"},
      {51, TJobNaming::Letters, "AZ"},    {52, TJobNaming::Letters, "BA"},     {701, TJobNaming::Letters, "ZZ"},
      {702, TJobNaming::Letters, "AAA"},  {0, TJobNaming::Roman, "I"},         {3, TJobNaming::Roman, "IV"},
      {8, TJobNaming::Roman, "IX"},       {13, TJobNaming::Roman, "XIV"},      {39, TJobNaming::Roman, "XL"},
      {89, TJobNaming::Roman, "XC"},      {398, TJobNaming::Roman, "CCCXCIX"}, {443, TJobNaming::Roman, "CDXLIV"},
      {498, TJobNaming::Roman, "CDXCIX"}, {499, TJobNaming::Roman, "D"},
  };
  for (const TName& name : names) EXPECT_EQ(JobName(name.index, name.naming), name.name) << name.index;
}

TEST(JobNames, NameEveryJobOfTheLargestExerciseOnce) {
  for (const TJobNaming naming : {TJobNaming::Numbers, TJobNaming::Letters, TJobNaming::Roman}) {
    std::vector<std::string> seen;
    // Names every index below MaxExerciseJobs. After sorting, any repeated name would sit next to
    // its twin, where adjacent_find reports it.
    for (int index = 0; index < MaxExerciseJobs; ++index) seen.push_back(JobName(index, naming));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
  }
}

}  // namespace
