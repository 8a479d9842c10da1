#pragma once
// Whether a stream is shown to a person, for what only a person reads: a progress bar is
// drawn only on a terminal, never into a file or a pipe. Defined by the file of this system
// in posix/ or windows/.

#include <cstdio>

bool IsTerminal(std::FILE* stream);
