#pragma once
// What the process was started with, as the start-up code hands it on.

#include <string>
#include <vector>

// The full path of the running program file, UTF-8; empty if the system does not say.
std::string ProgramFilePath();
// The process's arguments, the program first, UTF-8, as Windows splits its wide command line.
std::vector<std::string> ProgramArguments();
// How whoever started the process asked its first window to be shown (SW_… value), such
// as maximised from a shortcut.
int StartShowCommand();
