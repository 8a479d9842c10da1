#pragma once
// lumivor-report run as a user runs it, for the tests of what it prints: its exit status and
// everything it wrote to standard output and standard error.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestFiles.h"

struct TReportRun {
  int status;  // -1 when it did not exit
  std::string output;
  std::string errors;
};

class ReportProcess : public testing::Test {
 protected:
  // Runs lumivor-report with the arguments, each quoted for the shell, and standard input
  // from `input`.
  TReportRun Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::string command = LUMIVOR_REPORT;
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    const std::string in = folder_.Write("stdin", input);
    const std::string out = folder_.Path() + "/stdout";
    const std::string err = folder_.Path() + "/stderr";
    const int status = std::system((command + " <" + in + " >" + out + " 2>" + err).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileContents(out), FileContents(err)};
  }

  // A file of the scratch folder with the content, by its path.
  std::string File(const std::string& name, const std::string& content) { return folder_.Write(name, content); }

  ScratchFolder folder_;
};
