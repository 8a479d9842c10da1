#pragma once
// A C stream over a file handle of Windows, so that the programs' writers, which write to a
// std::FILE, fill files that the Windows API opened.

#include <windows.h>

#include <cstdio>
#include <string>

// The stream for writing bytes to `handle`, which it owns from now on; on failure null, the
// handle closed, and the reason in `why`.
std::FILE* StreamOfHandle(HANDLE handle, std::string& why);
