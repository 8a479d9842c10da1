#pragma once
// The program's entry function, which the start-up code calls. Its arguments stand for the
// process's instance, a previous instance, the command line and the show command; the
// program reads none of them.

using HINSTANCE = void*;
using LPSTR = char*;

constexpr int SW_SHOWNORMAL = 1;

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
