/*
 * Checks where ReadSourceData looks for its data and how it reports a failed read. Each test runs
 * from a scratch folder that the program's path points into, and the recording backend's shown
 * list records every message box raised. A chosen file set in SourceDataState is read in place of
 * lumivor.txt beside the program. A missing file gives false and one warning box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramBesideScratchFolder.h"
#include "app/ReadSourceData.h"
#include "app/SourceDataState.h"
#include "platform/MessageBoxFlags.h"

namespace {

class ReadSourceDataTest : public ProgramBesideScratchFolder {};

TEST_F(ReadSourceDataTest, ReadsTheFileBesideTheProgram) {
  folder_.Write("lumivor.txt", "3 5\n6 2\n");
  EXPECT_TRUE(ReadSourceData());
  EXPECT_TRUE(backend_.shown.empty());
  // The 2 checked is the second value of the second line; the empty shown list means a successful
  // read raises no box.
  EXPECT_EQ(Parts[1].Time[1], 2);
}

TEST_F(ReadSourceDataTest, ShowsAFailureInAWarningBox) {
  EXPECT_FALSE(ReadSourceData());
  // Nothing was written, so every part is left at stage 4.
  for (const TPart& part : Parts) EXPECT_EQ(part.Stage, 4);
  const std::vector<MessageBoxCall> expected = {
      {"Файл с исходными данными не найден", "Ошибка в исходных данных", 0x30}};  // MB_OK | MB_ICONWARNING
  EXPECT_EQ(backend_.shown, expected);
}

TEST_F(ReadSourceDataTest, ReadsTheFileChosenOnTheCommandLineInsteadOfTheOneBesideTheProgram) {
  folder_.Write("lumivor.txt", "3 5\n6 2\n");
  SourceDataState.ChosenFile = folder_.Write("chosen.txt", "7\n1\n");
  EXPECT_TRUE(ReadSourceData());
  EXPECT_EQ(Parts[0].Time[0], 7);
  // The chosen file has a single column, so the second part is left at stage 4, as after a failed
  // read.
  EXPECT_EQ(Parts[1].Stage, 4);

  // A missing chosen file is not replaced by lumivor.txt, which still lies beside the program. The
  // read fails, and this is the only box of the test, since the first read raised none.
  SourceDataState.ChosenFile = folder_.Path() + "/missing.txt";
  EXPECT_FALSE(ReadSourceData());
  EXPECT_EQ(backend_.shown, (std::vector<MessageBoxCall>{{"Файл с исходными данными не найден",
                                                          "Ошибка в исходных данных", MB_OK | MB_ICONWARNING}}));
}

TEST_F(ReadSourceDataTest, WithoutTheProgramsOwnPathNoFileIsFound) {
  // With ExeName empty, the only file the test offers is a bare ".txt" in the working folder, and
  // the read must still fail.
  Application->ExeName.clear();
  folder_.Write(".txt", "3 5\n6 2\n");
  const std::filesystem::path savedFolder = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());  // where a ".txt" would otherwise be found
  EXPECT_FALSE(ReadSourceData());
  std::filesystem::current_path(savedFolder);
  EXPECT_EQ(backend_.shown, (std::vector<MessageBoxCall>{{"Файл с исходными данными не найден",
                                                          "Ошибка в исходных данных", MB_OK | MB_ICONWARNING}}));
}

}  // namespace
