// lumivor-report on Windows: the arguments are taken in UTF-16, whatever the system's code
// page, and handed on as UTF-8, so that a file in a folder such as "Мой Lumivor" is found.
// Redirected, what it prints are the same bytes as elsewhere: UTF-8, lines ending in a line
// feed alone; a console is given its characters (report/StreamText.h).

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "report/ReportRun.h"

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(std::filesystem::path(argv[i]).u8string());
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return RunReport(argc, pointers.data());
}
