#pragma once
// The chart of a data file as lumivor-report draws it as PNG, the picture the real window
// must show. LUMIVOR_REPORT is the report program of the test that includes this.

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Picture.h"

// `png` is the scratch file the picture passes through; `options` go to the report too, such
// as "--contrast=high".
inline Picture ReportChart(const std::string& dataFile, int width, int height, const std::string& png,
                           const std::string& options = "") {
  const std::string command = std::string(LUMIVOR_REPORT) + " --size " + std::to_string(width) + "x" +
                              std::to_string(height) + " " + options + (options.empty() ? "" : " ") + "--png " + png +
                              " " + dataFile + " >/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return ReadPng(png);
}
