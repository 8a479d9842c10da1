#include "report/ReportOptions.h"

#include <cctype>
#include <cstring>

#include "canvas/ScaledPicture.h"

const char* const ReportUsage =
    "Usage: lumivor-report [--json | --trace] [--size WxH] [--scale K] [--png PNGFILE] FILE\n"
    "Reads the processing times in FILE as lumivor reads its data file, orders the parts\n"
    "by Johnson's rule and prints the schedule of both machines.\n"
    "\n"
    "  --json         print the parts, the machine lines, the row count and the makespan as\n"
    "                 one line of JSON instead of a table\n"
    "  --trace        print the Gantt chart's drawing calls instead, one per line, in order:\n"
    "                 \"fill L T R B\" (right and bottom excluded), \"move X Y\", \"line X Y\"\n"
    "                 (end point excluded), \"text X Y STRING\" (X Y: the text cell's corner)\n"
    "  --png PNGFILE  write the Gantt chart to PNGFILE as the window shows it\n"
    "  --size WxH     the chart's size in pixels, as the window's client area; 858x457 when\n"
    "                 not given (the window's designed size); each side at most 10000\n"
    "  --scale K      the picture as the window shows it on a screen of K times 96 dpi (K\n"
    "                 from 1 to 8): the chart drawn at the size over K, each pixel a K x K\n"
    "                 block, the odd edge grey; the designed size becomes 858K x 457K\n"
    "  --help         show this text\n"
    "\n"
    "When FILE holds bad data, the chart is the empty frame the window shows before it ends.\n"
    "Exit status: 0 when the schedule was printed, 1 when FILE holds bad data (the message\n"
    "is printed), 2 when the command line is wrong, 3 when PNGFILE cannot be written.\n";

namespace {

// One side of a size: decimal digits only, at most MaxChartSide.
const char* ParseSide(const char* text, int& side) {
  if (!std::isdigit(static_cast<unsigned char>(*text))) return nullptr;
  side = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    side = side * 10 + (*text - '0');
    if (side > MaxChartSide) return nullptr;
  }
  return text;
}

bool ParseSize(const char* text, int& width, int& height) {
  text = ParseSide(text, width);
  if (text == nullptr || *text++ != 'x') return false;
  text = ParseSide(text, height);
  return text != nullptr && *text == '\0';
}

ParseOutcome Refuse(std::string& error, const std::string& message) {
  error = message;
  return ParseOutcome::Error;
}

}  // namespace

ParseOutcome ParseReportOptions(int argc, const char* const* argv, ReportOptions& options, std::string& error) {
  bool optionsEnded = false;
  bool sizeGiven = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    const auto is = [&](const char* option) { return !optionsEnded && std::strcmp(argument, option) == 0; };
    if (is("--")) {
      optionsEnded = true;
    } else if (is("--help")) {
      return ParseOutcome::Help;
    } else if (is("--json")) {
      options.json = true;
    } else if (is("--trace")) {
      options.trace = true;
    } else if (is("--size")) {
      if (++i == argc) return Refuse(error, "--size needs WxH");
      if (!ParseSize(argv[i], options.width, options.height)) {
        return Refuse(error, std::string("bad size: ") + argv[i] + " (WxH, each side from 0 to " +
                                 std::to_string(MaxChartSide) + ", such as 858x457)");
      }
      sizeGiven = true;
    } else if (is("--scale")) {
      if (++i == argc) return Refuse(error, "--scale needs K");
      const char* end = ParseSide(argv[i], options.scale);
      if (end == nullptr || *end != '\0' || options.scale < 1 || options.scale > MaxPictureScale) {
        return Refuse(error, std::string("bad scale: ") + argv[i] + " (a whole number from 1 to " +
                                 std::to_string(MaxPictureScale) + ")");
      }
    } else if (is("--png")) {
      if (++i == argc) return Refuse(error, "--png needs a file name");
      options.pngFile = argv[i];
    } else if (!optionsEnded && argument[0] == '-' && argument[1] != '\0') {
      return Refuse(error, std::string("unknown option: ") + argument);
    } else if (options.dataFile.empty()) {
      options.dataFile = argument;
    } else {
      return Refuse(error, std::string("only one FILE may be given, not also ") + argument);
    }
  }
  if (options.dataFile.empty()) return Refuse(error, "no FILE given");
  if (!sizeGiven) {
    options.width *= options.scale;
    options.height *= options.scale;
  }
  if (options.json && options.trace) return Refuse(error, "--json and --trace both print to standard output; give one");
  if (!options.pngFile.empty() && (options.width == 0 || options.height == 0)) {
    return Refuse(error, "a PNG needs a size of at least 1x1");
  }
  return ParseOutcome::Run;
}
