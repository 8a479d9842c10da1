#pragma once
// Runs the registered benchmarks with their repetitions interleaved at random, so that the
// two sides of a ratio meet the same moods of a shared, noisy machine, and hands back each
// one's median. Prints Google Benchmark's table of medians as it goes.
//
// Times are the process's CPU time (user and system), which the other load of a shared
// machine disturbs far less than the time on the clock.

#include <map>
#include <string>

// Median CPU time per iteration, in seconds, of each benchmark by its name.
std::map<std::string, double> RunSideBySide(int argc, char** argv);

// The line that bench/run judges: "ratio NAME VALUE <= TARGET" (or ">=").
void PrintRatio(const std::string& name, double value, const char* comparison, double target);
