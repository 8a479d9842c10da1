#pragma once
// Where an output file of the programs goes, by what its name names:
// - "-", or the file that standard output is (as /dev/stdout names it): standard output, as
//   it stands, neither truncated nor renamed;
// - a file that is there and is no regular file, such as a device or a FIFO: written in
//   place, never replaced;
// - any other name: a file replaced whole (see WriteFileByReplacing).

#include <string>

#include "export/FileReplacing.h"

// The name that stands for standard output, as in most command-line tools.
constexpr const char* StandardOutputName = "-";

enum class TOutputKind { StandardOutput, InPlace, Replaced };

// What `path` names at this moment, its symbolic links followed. Defined by the file of this
// system in posix/ or windows/.
TOutputKind OutputKindOf(const std::string& path);

// Writes the content where `path` names; on failure `error` says "cannot write PATH: WHY", or
// "write error: WHY" for standard output.
bool WriteOutputFile(const std::string& path, const TContentWriter& write, std::string& error);

// Opens the file that is there for writing, without truncating or replacing it; a FIFO that
// no program reads from fails at once rather than waiting for one. On failure returns null
// and says why. Defined by the file of this system.
std::FILE* OpenInPlace(const std::string& path, std::string& why);
