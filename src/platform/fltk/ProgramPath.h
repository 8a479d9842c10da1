#pragma once

#include <string>

// The full path of the running program file, as Linux tells it; empty if it does not.
std::string RunningProgramPath();
