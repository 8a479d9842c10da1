// The words that tell a table's header and first column: numbers, the word over the job
// names and the labels of machines, in any case.

#include <gtest/gtest.h>

#include "jobtable/TableWords.h"

namespace {

TEST(TableWords, NumbersBeginWithADigit) {
  for (const char* number : {"5", "0.5", "5 h", "-3", "+3", "\u22123", ".5", ",5", "1 000"}) {
    EXPECT_TRUE(LooksLikeNumber(number)) << number;
  }
  for (const char* word : {"", "-", ".", "A1", "M1", "five", "- 3", "№5"}) EXPECT_FALSE(LooksLikeNumber(word)) << word;
}

TEST(TableWords, JobWordsInAnyCase) {
  for (const char* word : {"Job", "JOB", "part", "Деталь", "ДЕТАЛЬ", "работа", "РаБоТа"}) {
    EXPECT_TRUE(IsJobWord(word)) << word;
  }
  for (const char* word : {"", "Jobs", "Job 1", "Детали", "Станок", "M1"}) EXPECT_FALSE(IsJobWord(word)) << word;
}

TEST(TableWords, MachineLabelsInAnyCase) {
  for (const char* label : {"M1", "m1", "M 1", "M12", "MA", "Machine 1", "MACHINE A", "machine12", "Станок 1",
                            "станок Б", "СТАНОК 20", "Ст. 1", "ст.1", "Ст. Ё"}) {
    EXPECT_TRUE(IsMachineLabel(label)) << label;
  }
  for (const char* other : {"", "M", "M123", "M  1", "M-1", "M1a", "Machine", "Machine AB", "Mill", "Ст 1", "Ст.",
                            "Станок", "1", "A1", "Станок 1.5"}) {
    EXPECT_FALSE(IsMachineLabel(other)) << other;
  }
}

}  // namespace
