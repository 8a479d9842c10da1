#pragma once
// The Windows programs of one build, run under Wine from the tests.

#include <string>
#include <vector>

// The folder that holds lumivor.exe and lumivor-report.exe: LUMIVOR_WINDOWS_BIN.
std::string WindowsPrograms();

// The Windows form of a Linux path, on the drive Z: that Wine gives the root folder.
std::string WindowsPath(const std::string& path);

struct Output {
  int status = -1;
  std::string text;  // the standard output, byte for byte
  bool operator==(const Output& other) const { return status == other.status && text == other.text; }
};

// Runs the command (the program first) and takes its standard output; its errors are dropped.
Output RunCapturing(const std::vector<std::string>& command);
