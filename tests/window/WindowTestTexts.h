#pragma once
// What the real-window tests on Linux and under Wine look for and write: the windows' titles
// as the user sees them, data files of two and three parts and one refused, the data that
// end the program after its box, the screens and sizes the readable chart is shown at, and
// an edit of a job table.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

inline const std::string MainCaption = "Минимизация времени обработки - алгоритм 1";
inline const std::string ErrorCaption = "Ошибка в исходных данных";
inline const std::string ThreeParts = "4 1 7\n2 8 3\n";
inline const std::string TwoParts = "3 5\n6 2\n";
inline const std::string TenParts = "1 2 3 4 5 6 7 8 9 10\n";

// A job table of three machines saved with one job more, as a user's edit changes it.
inline std::string WithAnotherJob(std::string table) {
  if (!table.empty() && table.back() != '\n') table += '\n';
  return table + "Z\t2.5\t1.0\t4.2\n";
}

// The data that end the program after its box: no data file at all, and one refused.
struct DataErrorCase {
  const char* name;
  std::optional<std::string> content;  // of the data file; nothing: no file
};
inline void PrintTo(const DataErrorCase& c, std::ostream* out) { *out << c.name; }
inline const DataErrorCase DataErrorCases[] = {{"NoFile", std::nullopt}, {"TenParts", TenParts}};
inline std::string DataErrorCaseName(const testing::TestParamInfo<DataErrorCase>& info) { return info.param.name; }

// The readable chart, chosen by Ctrl+R at the window's first size on a screen of the scale,
// then shown at another size. On the dense screen the window grows by one pixel each way:
// the screen's pixels change, and the window's own size, in blocks of two, stays.
struct ReadableChartCase {
  const char* name;
  int scale;
  int width, height;  // of the client area after the resize
};
inline void PrintTo(const ReadableChartCase& c, std::ostream* out) { *out << c.name; }
inline const ReadableChartCase ReadableChartCases[] = {{"Resized", 1, 1280, 720},
                                                       {"DenseResizedByOnePixel", 2, 1717, 915}};
inline std::string ReadableChartCaseName(const testing::TestParamInfo<ReadableChartCase>& info) {
  return info.param.name;
}
