#pragma once
// The program's entry functions, which the start-up code calls: first TakeCommandLine with
// the process's arguments, then, if it says so, WinMain. WinMain's arguments stand for the
// process's instance, a previous instance, the command line and the show command; the
// program reads none of them.

using HINSTANCE = void*;
using LPSTR = char*;

constexpr int SW_SHOWNORMAL = 1;

// Returns true when WinMain is to run. Otherwise the program has answered its command line
// (its help or its version printed, or why the line is wrong) and ends with `exitCode`.
bool TakeCommandLine(int argc, const char* const* argv, int& exitCode);

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
