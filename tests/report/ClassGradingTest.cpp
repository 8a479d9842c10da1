// A class's sheet graded on the six parts whose Johnson order 4-1-3-2-5-6 takes 43: each
// figure given right or wrong, the optimality where it is known, the score and the class's
// counts, and the rows that cannot be judged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ClassGrading.h"

namespace {

const TProcessingTimes SixParts = {{3, 8}, {12, 10}, {5, 9}, {2, 6}, {9, 3}, {11, 1}};

// The six parts' ground for an order of all six, judged against `best`.
TGroundFinder SixPartsGround(TKnownBest best) {
  return [best](const std::string& order, TAnswerGround& ground) {
    std::vector<int> numbers;
    if (!ReadPartNumbers(order, numbers) || numbers.size() != SixParts.size()) return std::string("not six parts");
    ground = {SixParts, {}, best, {{"1", "2", "3", "4", "5", "6"}, {"1", "2"}, 0}, {"1", "2", "3", "4", "5", "6"}};
    for (const int number : numbers) ground.Order.push_back(number - 1);
    return std::string();
  };
}

TClassSheet Sheet(const std::string& text) {
  TClassSheet sheet;
  EXPECT_EQ(ReadClassSheet(text, sheet), "");
  return sheet;
}

TEST(ClassGrading, EachGivenFigureAndTheOptimalityMakeTheScore) {
  const TClassSheet sheet = Sheet(
      "student\tmakespan\tidle2\twaiting5\torder\n"
      "Ann\t43\t6\t4\t4-1-3-2-5-6\n"
      "Bob\t42\t\t\t4 1 3 2 5 6\n"
      "Cy\t44\t5\t\t1-2-3-4-5-6\n"
      "Dee\t\t\t\t4-3-1-2-6-5\n"
      "\"Eve\tLee\"\tforty\t\t\t4-1-3-2-5-6\n"
      "Fay\t43\t\t\t4-1-3\n"
      "Gus\t43.5\t\t\t4-1-3-2-5-6\n");
  EXPECT_EQ(ClassGradesTsv(sheet, SixPartsGround({43, true, 43})),
            "student\tmakespan\tidle2\twaiting5\toptimal\tscore\n"
            "Ann\tright\tright\tright\tyes\t100\n"
            "Bob\twrong\t\t\tyes\t50\n"
            "Cy\tright\twrong\t\tno\t33\n"
            "Dee\t\t\t\tno\t0\n"
            "Eve Lee\tunreadable: bad value of makespan: forty (a number such as 42 or 4.5)\t\t\t\t\n"
            "Fay\tunreadable: not six parts\t\t\t\t\n"
            "Gus\tunreadable: the value 43.5 of makespan has more decimals than the data's 0 or is too large\t\t\t\t\n"
            "class\t2/3\t1/2\t1/1\t2/4\t45\n");
}

// An order as good as the best found, where no optimum is proved, is neither optimal nor not:
// its optimality is not counted, and a row with nothing else to count has no score.
TEST(ClassGrading, AnOptimalityNotKnownIsNotCounted) {
  const TClassSheet sheet = Sheet(
      "student,order,makespan\n"
      "Ann,4-1-3-2-5-6,43\n"
      "Bob,4-1-3-2-5-6,\n"
      "Cy,1-2-3-4-5-6,44\n");
  EXPECT_EQ(ClassGradesTsv(sheet, SixPartsGround({43, false, 40})),
            "student\tmakespan\toptimal\tscore\n"
            "Ann\tright\t\t100\n"
            "Bob\t\t\t\n"
            "Cy\tright\tno\t50\n"
            "class\t2/2\t0/1\t75\n");
  // Without a figure column, a row that cannot be read says so in the column optimal.
  EXPECT_EQ(ClassGradesTsv(Sheet("student,order\nAnn,\n"), SixPartsGround({43, true, 43})),
            "student\toptimal\tscore\n"
            "Ann\tunreadable: the answer gives no order\t\n"
            "class\t0/0\t\n");
}

TEST(ClassGrading, AFigureColumnBeyondTheDataIsAMisfit) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"student,order,idle2,waiting6", ""},
      {"student,order,idle3", "the column idle3 asks for machine 3; the data has 2 machines"},
      {"student,order,waiting7",
       "the column waiting7 asks for place 7 of the order; the data's orders have 6 places at most"},
  };
  for (const auto& [header, misfit] : cases) EXPECT_EQ(SheetMisfit(Sheet(header + "\n"), 2, 6), misfit) << header;
}

}  // namespace
