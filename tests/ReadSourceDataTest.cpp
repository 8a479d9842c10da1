/*
 * Runs ReadSourceData with the program placed beside a scratch folder. When lumivor.txt is
 * present, the times load with no message box. When it is missing, every part stays at Stage 4 and
 * exactly one warning box is recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProgramBesideScratchFolder.h"
#include "input/ReadSourceData.h"

namespace {

class ReadSourceDataTest : public ProgramBesideScratchFolder {};

TEST_F(ReadSourceDataTest, ReadsTheFileBesideTheProgram) {
  folder_.Write("lumivor.txt", "3 5\n6 2\n");
  EXPECT_TRUE(ReadSourceData());
  EXPECT_TRUE(backend_.shown.empty());
  // Slot 1's machine-2 time is the second value of the second line, 2.
  EXPECT_EQ(Parts[1].Time[1], 2);
}

TEST_F(ReadSourceDataTest, ShowsAFailureInAWarningBox) {
  EXPECT_FALSE(ReadSourceData());
  for (const TPart& part : Parts) EXPECT_EQ(part.Stage, 4);
  const std::vector<MessageBoxCall> expected = {
      {"Файл с исходными данными не найден", "Ошибка в исходных данных", 0x30}};  // MB_OK | MB_ICONWARNING
  EXPECT_EQ(backend_.shown, expected);
}

}  // namespace
