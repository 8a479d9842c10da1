#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WineRun.h"

namespace {

// The entries of a zip as `zip -sf` lists them, each on a line of its own after two spaces.
std::vector<std::string> ZipEntries(const std::string& zip) {
  const Output listing = RunCapturing({"zip", "-sf", zip});
  std::vector<std::string> entries;
  size_t start = 0;
  for (size_t end; (end = listing.text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = listing.text.substr(start, end - start);
    if (line.rfind("  ", 0) == 0) entries.push_back(line.substr(2));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(WindowsZip, HoldsInItsFolderTheProgramsThePageTheSampleTheReadmeAndTheLicence) {
  EXPECT_EQ(
      ZipEntries(WindowsPrograms() + "/../lumivor-windows.zip"),
      (std::vector<std::string>{"Lumivor/", "Lumivor/LICENSE.txt", "Lumivor/README.txt", "Lumivor/lumivor-report.exe",
                                "Lumivor/lumivor.exe", "Lumivor/lumivor.html", "Lumivor/lumivor.txt"}));
}

}  // namespace
