// The reader's scan of a data file against the floor of a plain fread loop over the same
// file, for a file of 100 MB of long lines of numbers that the reader reads to its end. The
// file is written to the system's temporary folder and removed afterwards.
//
// A file whose lines held plain numbers would end the reading at its third data line, a few
// bytes in. So after the two data lines of the sample, the long lines hold numbers marked as
// "#4711 #1234 …": the scan walks every character of every 78-character input line and looks
// for a number after every space, as for plain numbers, and the mark keeps each from counting
// as a value. The marks are laid out so that every input line the reader cuts from a
// long line begins with one: a cut through a number would make its digits a value.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "SideBySide.h"
#include "input/SourceFile.h"
#include "model/Tables.h"

namespace {

constexpr std::size_t FileSize = 100u << 20;
constexpr char DataLines[] = "5 3 4 3 9\n2 6 4 7 3\n";

constexpr int InputLinesPerLongLine = 13;
constexpr int NumbersPerInputLine = 13;  // "#dddd " 13 times: 78 characters

std::string LongLineOfMarkedNumbers() {
  std::string line;
  for (int i = 0; i < InputLinesPerLongLine * NumbersPerInputLine; ++i)
    line += "#" + std::to_string(1000 + i * 7919 % 9000) + " ";
  line.back() = '\n';
  return line;
}

// The data lines, then `line` again and again up to FileSize.
std::string FileContent(const std::string& line) {
  std::string content = DataLines;
  while (content.size() < FileSize) content += line;
  return content;
}

void ScanFile(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    if (const char* failure = LoadSourceFile(path)) {
      state.SkipWithError(failure);
      break;
    }
  }
  if (Parts[0].Time[0] != 5 || Parts[4].Time[1] != 3) state.SkipWithError("the data lines were not read");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}

void FreadLoop(benchmark::State& state, const std::string& path) {
  static unsigned char buffer[1 << 16];  // large reads: as few calls into the system as is usual
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::size_t total = 0;
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) total += count;
    std::fclose(file);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}

// A file of the benchmark's in the system's temporary folder, removed at the end.
class ScratchFile {
 public:
  ScratchFile(const std::string& name, const std::string& content)
      : path_(std::filesystem::temp_directory_path() /
              ("lumivor-reading-" + name + "-" + std::to_string(std::random_device()()))) {
    std::ofstream(path_, std::ios::binary) << content;
  }
  ~ScratchFile() { std::filesystem::remove(path_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  const ScratchFile file("numbers", FileContent(LongLineOfMarkedNumbers()));
  benchmark::RegisterBenchmark("scan/numbers", ScanFile, file.Path())->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("fread/numbers", FreadLoop, file.Path())->Unit(benchmark::kMillisecond);
  const auto medians = RunSideBySide(argc, argv);
  const auto scan = medians.find("scan/numbers");
  const auto fread = medians.find("fread/numbers");
  if (scan == medians.end() || fread == medians.end()) return 0;  // left out by a filter
  const double megabytes = static_cast<double>(std::filesystem::file_size(file.Path())) / 1e6;
  std::printf("reading numbers: scan %.0f MB/s, fread %.0f MB/s\n", megabytes / scan->second,
              megabytes / fread->second);
  PrintRatio("reading-numbers", fread->second / scan->second, ">=", 0.03);
  return 0;
}
