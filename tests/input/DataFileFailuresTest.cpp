// What fails the reading of the data file, and with which text: a file that is none, too
// many values on a line, a third data line, and times the schedule cannot take.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "DataFileContent.h"
#include "TestFiles.h"
#include "TestTables.h"
#include "input/SourceFile.h"
#include "schedule/Schedule.h"

namespace {

const std::string NotFound = "Файл с исходными данными не найден";
const std::string TooManyParts = "Слишком много деталей";
const std::string TooManyMachines = "Слишком много станков";
const std::string Negative = "Отрицательное время обработки";
const std::string TooLarge = "Слишком большое время обработки";

std::string Failure(const char* message) { return message != nullptr ? message : "(none)"; }

struct FailureCase {
  const char* name;
  std::string content;
  std::string message;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class DataFileFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(DataFileFailures, ReportTheirText) { EXPECT_EQ(Failure(LoadContent(GetParam().content)), GetParam().message); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileFailures,
    testing::Values(
        FailureCase{"TenValues", "1 2 3 4 5 6 7 8 9 10\n", TooManyParts},
        FailureCase{"TenValuesOnTheSecondLine", "1 2\n1 2 3 4 5 6 7 8 9 10\n", TooManyParts},
        // The tenth value fails at once, before the line counts as a third data line.
        FailureCase{"TenValuesOnAThirdLine", "1\n2\n1 2 3 4 5 6 7 8 9 10\n", TooManyParts},
        FailureCase{"ThirdDataLine", "1\n2\n3\n", TooManyMachines},
        FailureCase{"ThirdDataLineAfterComments", "1 2\n; more\n3 4\n\n5\n", TooManyMachines},
        // A long first line makes the real second line a third data line.
        FailureCase{"LongFirstLineMakesAThird", std::string(76, ' ') + "1 2\n3\n", TooManyMachines},
        FailureCase{"NegativeOnTheFirstLine", "-1\n", Negative},
        FailureCase{"NegativeAmongOthers", "3 -1\n4 4\n", Negative},
        FailureCase{"SmallestInt32", "3 4\n4 -2147483648\n", Negative},
        FailureCase{"WrittenBelow32Bits", "-4294967296 1\n1 1\n", Negative},
        FailureCase{"OverflowingWithMinus", "-99999999999999999999 1\n1 1\n", Negative},
        FailureCase{"SumReachesTheLimit", "500000000\n500000000\n", TooLarge},
        FailureCase{"SumOfTheFirstLineReachesTheLimit", "999999999 1\n", TooLarge},
        FailureCase{"LargestInt32ThroughTheSum", "2147483647 1\n", TooLarge},
        FailureCase{"LargestInt32Twice", "2147483647 2147483647\n", TooLarge},
        FailureCase{"JustAbove32Bits", "2147483648 1\n1 1\n", TooLarge},
        FailureCase{"Above32BitsWithSmallLowBits", "4294967301 2\n3 4\n", TooLarge},
        FailureCase{"Above32BitsOnTheSecondLine", "1 2\n3 4294967301\n", TooLarge},
        FailureCase{"Overflowing", "99999999999999999999 1\n1 1\n", TooLarge},
        // The reading's own failures come before the checks of the times, and of those a
        // negative time before a time too large.
        FailureCase{"ThirdDataLineBeforeNegative", "-1\n2\n3\n", TooManyMachines},
        FailureCase{"ThirdDataLineAbove32BitsIsNotStored", "1\n2\n4294967301\n", TooManyMachines},
        FailureCase{"NegativeBeforeAbove32Bits", "4294967301 1\n1 -1\n", Negative},
        FailureCase{"WrittenBelowBeforeAbove32Bits", "4294967301 1\n1 -4294967296\n", Negative},
        FailureCase{"NegativeBeforeTheSum", "999999999 -1\n5 5\n", Negative}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(DataFileOpening, AMissingFileAFolderOrAnEmptyPathIsNotFound) {
  const ScratchFolder folder;
  for (const std::string& path : {folder.Path() + "/absent.txt", folder.Path(), std::string()}) {
    ResetTablesToProgramStart();
    EXPECT_EQ(Failure(LoadSourceFile(path)), NotFound) << "'" << path << "'";
    for (const TPart& part : Parts) EXPECT_EQ(part.Stage, 4);
  }
}

TEST(DataFileAfterAFailure, TheValuesStoredBeforeItStay) {
  ASSERT_EQ(Failure(LoadContent("1 2\n3 4\n5\n")), TooManyMachines);
  EXPECT_EQ(StoredTimes(0), (Times{1, 2}));
  EXPECT_EQ(StoredTimes(1), (Times{3, 4}));
}

TEST(DataFileTimes, JustBelowTheLimitStillSchedule) {
  ASSERT_EQ(LoadContent("499999999\n500000000\n"), nullptr);
  RowCount = Makespan = 1;
  BuildSchedule();
  EXPECT_EQ(Makespan, 999999999);
}

}  // namespace
