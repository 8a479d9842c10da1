#pragma once
// Writes a file whole or not at all: into a new file beside the target, under a short name
// of its own, that then replaces the target. A file there keeps its permissions; where the
// target is a symbolic link, the file it names is replaced and the link stays. Defined by the
// file of this system in posix/ or windows/.

#include <string>

#include "export/ContentWriter.h"

// Has `write` fill a new file beside `path`, has the system keep it on disk and renames it
// over `path`. On failure `path` is as it was, nothing is left beside it, and `error` says
// "cannot write PATH: WHY".
bool WriteFileByReplacing(const std::string& path, const TContentWriter& write, std::string& error);
