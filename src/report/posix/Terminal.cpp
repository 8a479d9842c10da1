// A terminal on POSIX systems: a stream whose descriptor isatty.

#include "report/Terminal.h"

#include <unistd.h>

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }
