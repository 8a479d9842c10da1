#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Picture.h"
#include "TestFiles.h"
#include "WindowRun.h"
#include "WindowTestTexts.h"
#include "WineRun.h"
#include "XDisplay.h"

namespace {

constexpr double Patience = 60;  // seconds; an installer under Wine on a loaded machine is slow
const std::string UninstallKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumivor";

// The first line of the output, without its line end ("\r\n" from a Windows program).
std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// A folder of the Wine prefix's user, named by its environment variable, as a Windows path.
std::string UserFolder(const std::string& variable) {
  return FirstLine(RunCapturing({"wine", "cmd", "/c", "echo %" + variable + "%"}).text);
}

std::string LinuxPath(const std::string& windowsPath) {
  return FirstLine(RunCapturing({"winepath", "-u", windowsPath}).text);
}

// The values of a registry key as `reg query` prints them: name → "TYPE value"; empty when
// the key is not there.
std::map<std::string, std::string> RegistryValues(const std::string& key) {
  std::map<std::string, std::string> values;
  const Output output = RunCapturing({"wine", "reg", "query", key});
  if (output.status != 0) return values;
  const std::string gap = "    ";
  size_t start = 0;
  for (size_t end; (end = output.text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = FirstLine(output.text.substr(start, end - start));
    if (line.rfind(gap, 0) != 0) continue;  // the key's own name, or an empty line
    const size_t nameEnd = line.find(gap, gap.size());
    const size_t typeEnd = line.find(gap, nameEnd + gap.size());
    if (typeEnd == std::string::npos) continue;
    values[line.substr(gap.size(), nameEnd - gap.size())] =
        line.substr(nameEnd + gap.size(), typeEnd - nameEnd - gap.size()) + " " + line.substr(typeEnd + gap.size());
  }
  return values;
}

// The text with every line feed after a carriage return, as Notepad of every version shows it.
std::string WindowsLineEnds(const std::string& text) {
  std::string windows;
  for (const char c : text) windows += c == '\n' ? "\r\n" : std::string(1, c);
  return windows;
}

// The files the installer puts in its folder.
const std::vector<std::string> InstalledFiles = {"LICENSE.txt", "README.txt",   "Uninstall.exe", "lumivor-report.exe",
                                                 "lumivor.exe", "lumivor.html", "lumivor.txt"};

// Runs the installer silently, with the options given after /S; its exit status.
int Install(std::vector<std::string> options = {}) {
  const std::string installer = WindowsPrograms() + "/../lumivor-setup-" LUMIVOR_VERSION ".exe";
  options.insert(options.begin(), {"wine", WindowsPath(std::filesystem::canonical(installer)), "/S"});
  return RunCapturing(options).status;
}

// Runs the uninstaller in the folder silently, as the list of installed apps runs it: without
// "_?=DIR" it runs from a copy of itself in the temporary folder, which may remove
// Uninstall.exe, and is not waited for.
int Uninstall(const std::string& folder) { return RunCapturing({"wine", folder + "\\Uninstall.exe", "/S"}).status; }

bool WaitUntilGone(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Patience);
  while (std::filesystem::exists(std::filesystem::u8path(path))) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// The installer run silently, the installed program, and the uninstaller run as the list of
// installed apps runs it, in Wine's prefix for this user.
TEST(WindowsInstaller, InstallsForTheUserShowsTheSamplesChartAndUninstallsLeavingNothing) {
  const std::string folder = UserFolder("LOCALAPPDATA") + "\\Programs\\Lumivor";
  const std::string linuxFolder = LinuxPath(folder);
  const std::string shortcut =
      LinuxPath(UserFolder("APPDATA") + "\\Microsoft\\Windows\\Start Menu\\Programs") + "/Lumivor.lnk";

  ASSERT_EQ(Install(), 0);
  EXPECT_EQ(NamesIn(linuxFolder), InstalledFiles);
  EXPECT_EQ(FileContents(linuxFolder + "/LICENSE.txt"), WindowsLineEnds(FileContents(LUMIVOR_LICENSE)));
  // The link's target is held as the ANSI path the shortcut starts.
  EXPECT_NE(FileContents(shortcut).find(folder + "\\lumivor.exe"), std::string::npos) << shortcut;
  const std::map<std::string, std::string> expectedValues = {
      {"DisplayName", "REG_SZ Lumivor"},
      {"DisplayVersion", std::string("REG_SZ ") + LUMIVOR_VERSION},
      {"Publisher", "REG_SZ Lumivor"},
      {"DisplayIcon", "REG_SZ " + folder + "\\lumivor.exe"},
      {"InstallLocation", "REG_SZ " + folder},
      {"UninstallString", "REG_SZ \"" + folder + "\\Uninstall.exe\""},
      {"QuietUninstallString", "REG_SZ \"" + folder + "\\Uninstall.exe\" /S"},
      {"NoModify", "REG_DWORD 0x1"},
      {"NoRepair", "REG_DWORD 0x1"},
  };
  EXPECT_EQ(RegistryValues(UninstallKey), expectedValues);

  {
    ScratchFolder expected;
    const std::string png = expected.Path() + "/chart.png";
    ASSERT_EQ(RunCapturing({"wine", WindowsPrograms() + "/lumivor-report.exe", "--png", WindowsPath(png),
                            WindowsPath(LUMIVOR_SAMPLE_DATA)})
                  .status,
              0);
    XDisplay display;
    // Started by wine itself, whose end is the program's end: its file must no longer be in
    // use when the uninstaller removes it.
    WindowRun run(display, Patience, {"wine", folder + "\\lumivor.exe"});
    const Window window = run.WaitForWindow(MainCaption);
    ASSERT_NE(window, 0u) << "no main window";
    EXPECT_TRUE(display.WaitForPicture(window, ReadPng(png), Patience)) << "not the sample's chart";
    EXPECT_EQ(run.Close(window), 0);
  }

  // The folder goes last.
  ASSERT_EQ(Uninstall(folder), 0);
  EXPECT_TRUE(WaitUntilGone(linuxFolder)) << "left: " << testing::PrintToString(NamesIn(linuxFolder));
  EXPECT_FALSE(std::filesystem::exists(shortcut));
  EXPECT_EQ(RegistryValues(UninstallKey), (std::map<std::string, std::string>{}));
}

// The installed sample with a digit changed, cut short and lengthened: each is the user's,
// and stays with its folder when Lumivor is removed.
TEST(WindowsInstaller, UninstallingKeepsADataFileTheUserHasChangedAndItsFolder) {
  const std::vector<std::function<std::string(std::string)>> changes = {
      [](std::string times) { return times.replace(times.find_first_of("123456789"), 1, "0"); },
      [](std::string times) { return times.substr(0, times.size() / 2); },
      [](std::string times) { return times + "; mine\r\n"; },
  };
  for (const auto& change : changes) {
    ScratchFolder scratch;
    const std::string linuxFolder = scratch.Path() + "/Lumivor";
    ASSERT_EQ(Install({"/D=" + WindowsPath(linuxFolder)}), 0);
    const std::string times = change(FileContents(linuxFolder + "/lumivor.txt"));
    scratch.Write("Lumivor/lumivor.txt", times);
    ASSERT_EQ(Uninstall(WindowsPath(linuxFolder)), 0);
    EXPECT_TRUE(WaitUntilGone(linuxFolder + "/Uninstall.exe"));
    ASSERT_TRUE(std::filesystem::exists(linuxFolder + "/lumivor.txt")) << "the user's times are gone";
    EXPECT_EQ(NamesIn(linuxFolder), std::vector<std::string>{"lumivor.txt"});
    EXPECT_EQ(FileContents(linuxFolder + "/lumivor.txt"), times);
    EXPECT_EQ(RegistryValues(UninstallKey), (std::map<std::string, std::string>{}));
  }
}

// An update goes to the folder of the installed copy, wherever /D= put it, and the list of
// installed apps goes on naming that folder, where the user's data file is.
TEST(WindowsInstaller, InstallingAgainGoesToTheFolderOfTheInstalledCopy) {
  ScratchFolder scratch;
  const std::string linuxFolder = scratch.Path() + "/Lumivor";
  const std::string folder = WindowsPath(linuxFolder);
  const std::string defaultFolder = LinuxPath(UserFolder("LOCALAPPDATA") + "\\Programs\\Lumivor");
  ASSERT_EQ(Install({"/D=" + folder}), 0);
  ASSERT_EQ(Install(), 0);
  EXPECT_FALSE(std::filesystem::exists(defaultFolder));
  EXPECT_EQ(NamesIn(linuxFolder), InstalledFiles);
  EXPECT_EQ(RegistryValues(UninstallKey)["InstallLocation"], "REG_SZ " + folder);
  ASSERT_EQ(Uninstall(folder), 0);
  EXPECT_TRUE(WaitUntilGone(linuxFolder)) << "left: " << testing::PrintToString(NamesIn(linuxFolder));
}

}  // namespace
