#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "TestFiles.h"
#include "WineRun.h"

namespace {

// The sample, every file of the reader's edge cases (errors, nine parts, long lines, CR
// only, CRLF with Ctrl-Z, NUL bytes, a byte-order mark…) and a file that is not there.
std::vector<std::string> DataFiles() {
  std::vector<std::string> files = {LUMIVOR_SAMPLE_DATA};
  for (const auto& entry : std::filesystem::directory_iterator(LUMIVOR_READER_CASES)) files.push_back(entry.path());
  std::sort(files.begin() + 1, files.end());
  files.push_back(std::string(LUMIVOR_READER_CASES) + "/absent");
  return files;
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
  std::string name = std::filesystem::path(info.param).stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// What the symbolic link at `path` holds; empty where it is no link.
std::filesystem::path LinkTarget(const std::string& path) {
  std::error_code error;
  return std::filesystem::read_symlink(path, error);
}

Output WindowsReport(std::vector<std::string> options, const std::string& file) {
  options.insert(options.begin(), {"wine", WindowsPrograms() + "/lumivor-report.exe"});
  options.push_back(WindowsPath(file));
  return RunCapturing(options);
}

Output LinuxReport(std::vector<std::string> options, const std::string& file) {
  options.insert(options.begin(), LUMIVOR_REPORT);
  options.push_back(file);
  return RunCapturing(options);
}

class ReportOnWindows : public testing::TestWithParam<std::string> {};

TEST_P(ReportOnWindows, PrintsTheSameJsonTsvAndDrawingCallsAsOnLinux) {
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--json"}, {"--tsv", "--lang=en"}, {"--tsv", "--lang=ru"}, {"--trace"}, {"--trace", "--size", "30x15"}}) {
    const Output expected = LinuxReport(options, GetParam());
    // With --tsv bad data print nothing on standard output: the exit status tells them.
    ASSERT_TRUE(!expected.text.empty() || expected.status == 1) << options[0];
    EXPECT_EQ(WindowsReport(options, GetParam()), expected) << options[0] << " " << options.back();
  }
}

INSTANTIATE_TEST_SUITE_P(ReaderCases, ReportOnWindows, testing::ValuesIn(DataFiles()), CaseName);

// The search's random numbers and its chance of keeping a longer order are the program's own,
// in integers: on 20 jobs and 5 machines (lumivor-report --generate 20x5 --seed=7) the search,
// and branch and bound after it, give the same orders as on Linux.
TEST(ReportSearchOnWindows, FindsTheSameOrdersAsOnLinux) {
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{"--json", "--explain", "--method=ig", "--effort=20000"},
                                             {"--json", "--explain", "--method=ig", "--effort=20000", "--seed=12345"},
                                             {"--json", "--method=bnb", "--effort=5000", "--nodes=200000"}}) {
    const Output expected = LinuxReport(options, LUMIVOR_TWENTY_JOBS);
    ASSERT_EQ(expected.status, 0) << options[2];
    EXPECT_EQ(WindowsReport(options, LUMIVOR_TWENTY_JOBS), expected) << options[2] << " " << options.back();
  }
}

// "-", and the file that standard output is, take the picture as it stands instead of the
// schedule; NUL is written in place; and two outputs of one file are refused.
TEST(ReportOutputsOnWindows, GoToStandardOutputToADeviceInPlaceAndNeverTwiceToOneFile) {
  ScratchFolder folder;
  const std::string chart = folder.Path() + "/chart.svg";
  ASSERT_EQ(WindowsReport({"--svg", WindowsPath(chart)}, LUMIVOR_SAMPLE_DATA).status, 0);
  const std::string svg = FileContents(chart);
  std::filesystem::remove(chart);
  EXPECT_EQ(WindowsReport({"--svg=-"}, LUMIVOR_SAMPLE_DATA), (Output{0, svg}));
  EXPECT_EQ(WindowsReport({"--png=NUL"}, LUMIVOR_SAMPLE_DATA).status, 0);

  const std::string log = folder.Write("build.log", "the log before\n");
  const std::string appending = "wine '" + WindowsPrograms() + "/lumivor-report.exe' --svg '" + WindowsPath(log) +
                                "' '" + WindowsPath(LUMIVOR_SAMPLE_DATA) + "' >> '" + log + "'";
  EXPECT_EQ(std::system(appending.c_str()), 0) << appending;
  EXPECT_EQ(FileContents(log), "the log before\n" + svg);

  const std::string data = WindowsPath(LUMIVOR_SAMPLE_DATA);
  EXPECT_EQ(WindowsReport({"--png", WindowsPath(folder.Path() + "/x"), "--svg", WindowsPath(folder.Path() + "/x")},
                          LUMIVOR_SAMPLE_DATA)
                .status,
            2);
  EXPECT_EQ(WindowsReport({"--svg", data}, LUMIVOR_SAMPLE_DATA).status, 2);
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"build.log"});
}

// A data file and a picture in a folder whose name the system's code page cannot spell.
TEST(ReportFilesOnWindows, ReadsAndWritesFilesInAFolderWithCyrillicLettersAndASpace) {
  ScratchFolder scratch;
  const std::string folder = scratch.Path() + "/Мой Lumivor";
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder + "/lumivor.txt");
  const std::string picture = folder + "/диаграмма.png";
  const std::string svg = folder + "/диаграмма.svg";
  EXPECT_EQ(
      WindowsReport({"--json", "--png", WindowsPath(picture), "--svg", WindowsPath(svg)}, folder + "/lumivor.txt"),
      LinuxReport({"--json"}, LUMIVOR_SAMPLE_DATA));
  EXPECT_TRUE(std::filesystem::exists(picture));
  EXPECT_TRUE(std::filesystem::exists(svg));
  // A picture that cannot be written: exit status 3, and nothing left beside it.
  EXPECT_EQ(WindowsReport({"--png", WindowsPath(folder + "/нет папки/chart.png")}, folder + "/lumivor.txt").status, 3);
  EXPECT_EQ(WindowsReport({"--svg", WindowsPath(folder + "/нет папки/chart.svg")}, folder + "/lumivor.txt").status, 3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 3);
}

// The picture is written beside its file under a short name of its own, so that a name as
// long as the system takes is written too; one that cannot replace its file leaves nothing.
TEST(ReportFilesOnWindows, WritesAPictureWhoseNameIsNearTheLongestAndLeavesNothingBesideAFailedOne) {
  ScratchFolder folder;
  const std::string name = std::string(246, 'c') + ".png";
  std::filesystem::create_directory(folder.Path() + "/chart.png");
  EXPECT_EQ(WindowsReport({"--png", WindowsPath(folder.Path() + "/" + name)}, LUMIVOR_SAMPLE_DATA).status, 0);
  EXPECT_EQ(WindowsReport({"--png", WindowsPath(folder.Path() + "/chart.png")}, LUMIVOR_SAMPLE_DATA).status, 3);
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{name, "chart.png"}));
}

// Through symbolic links, one relative and one absolute, the file they name is replaced beside
// itself, and the links stay.
TEST(ReportFilesOnWindows, ThroughSymbolicLinksTheFileTheyNameIsReplacedAndTheLinksStay) {
  ScratchFolder scratch;
  const std::string& top = scratch.Path();
  std::filesystem::create_directory(top + "/pictures");
  const std::string there = scratch.Write("pictures/there.png", "the picture before");
  std::filesystem::create_symlink("pictures/there.png", top + "/chart.png");
  std::filesystem::create_symlink(top + "/chart.png", top + "/latest.png");
  const std::string plain = top + "/plain.png";

  ASSERT_EQ(WindowsReport({"--png", WindowsPath(plain)}, LUMIVOR_SAMPLE_DATA).status, 0);
  ASSERT_EQ(WindowsReport({"--png", WindowsPath(top + "/latest.png")}, LUMIVOR_SAMPLE_DATA).status, 0);
  EXPECT_EQ(LinkTarget(top + "/latest.png"), top + "/chart.png");
  EXPECT_EQ(LinkTarget(top + "/chart.png"), "pictures/there.png");
  EXPECT_EQ(FileContents(there), FileContents(plain));
  EXPECT_EQ(NamesIn(top), (std::vector<std::string>{"chart.png", "latest.png", "pictures", "plain.png"}));
  EXPECT_EQ(NamesIn(top + "/pictures"), std::vector<std::string>{"there.png"});
}

}  // namespace
