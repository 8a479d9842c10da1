#pragma once
// The start-up sequence that the start-up code of every system runs: it hands the command
// line to the program, tells the application object where the program file lies, puts the
// window system's backend behind it, runs WinMain and destroys the forms once it has
// returned. The backend is made only when the window is to be shown: help, version and a
// wrong command line need no display.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBackend;

// `arguments`: the program first, UTF-8. Returns the exit status of the process. An
// exception that is not the program's own (such as memory running out) ends the program
// with status 1, with a word on why on the standard error stream and in a box.
int RunProgram(const std::vector<std::string>& arguments, const std::string& exeName, int showCommand,
               const std::function<std::unique_ptr<TBackend>()>& makeBackend);
