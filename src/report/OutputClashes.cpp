/*
 * Checks the outputs of one run against each other before anything is written. When a picture goes
 * to standard output, nothing else may print there. No two of --png, --svg and the data file may
 * name one file, whether as the same file or by names that normalize alike.
 */
#include "report/OutputClashes.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "export/OutputFile.h"

namespace {

bool GoesToStandardOutput(const std::string& path) {
  // An empty path is an output not asked for.
  return !path.empty() && OutputKindOf(path) == TOutputKind::StandardOutput;
}

// Compared as files where both are there, else as names, however written.
bool NameOneFile(const std::string& one, const std::string& other) {
  const std::filesystem::path first = std::filesystem::u8path(one), second = std::filesystem::u8path(other);
  std::error_code error;
  // equivalent succeeds only when both files exist; a missing one sets error, and the names are
  // compared instead. So out.png and ./out.png match even before either file is made.
  if (std::filesystem::equivalent(first, second, error)) return true;
  const std::filesystem::path firstName = std::filesystem::absolute(first, error).lexically_normal();
  // Each absolute call resets error, so each !error checks the call just before it.
  return !error && firstName == std::filesystem::absolute(second, error).lexically_normal() && !error;
}

}  // namespace

bool PictureGoesToStandardOutput(const ReportOptions& options) {
  return GoesToStandardOutput(options.pngFile) || GoesToStandardOutput(options.svgFile);
}

std::string OutputClash(const ReportOptions& options) {
  std::vector<const char*> printers;
  for (const auto& [given, name] : {std::pair{GoesToStandardOutput(options.pngFile), "--png"},
                                    {GoesToStandardOutput(options.svgFile), "--svg"},
                                    {options.json, "--json"},
                                    {options.tsv, "--tsv"},
                                    {options.explain, "--explain"},
                                    {options.trace, "--trace"},
                                    {!options.orderText.empty(), "--order"}}) {
    if (given) printers.push_back(name);
  }
  // The picture counts itself among the printers, so more than one means something else prints
  // too: --svg=- with --json gives "--svg and --json both print to standard output".
  if (PictureGoesToStandardOutput(options) && printers.size() > 1) {
    return std::string(printers[0]) + " and " + printers[1] + " both print to standard output; give one";
  }

  std::vector<std::pair<const char*, const std::string*>> files;
  if (!options.pngFile.empty()) files.emplace_back("--png", &options.pngFile);
  if (!options.svgFile.empty()) files.emplace_back("--svg", &options.svgFile);
  // Standard input as FILE is no file that an output could write over.
  if (options.dataFile != StandardInputName) files.emplace_back("FILE", &options.dataFile);
  for (std::size_t one = 0; one < files.size(); ++one) {
    for (std::size_t other = one + 1; other < files.size(); ++other) {
      // Only the first clashing pair is told, naming the later option's file.
      if (NameOneFile(*files[one].second, *files[other].second)) {
        return std::string(files[one].first) + " and " + files[other].first +
               " name the same file: " + *files[other].second;
      }
    }
  }
  return "";
}
