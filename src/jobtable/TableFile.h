#pragma once
// The bytes of a job table: from a regular file by its path, or from standard input, up to
// a size no table of 500 jobs on 20 machines comes near.

#include <cstddef>
#include <cstdio>
#include <string>

constexpr std::size_t MaxTableFileBytes = 4 * 1024 * 1024;

enum class TTableFileFault {
  None,
  NotFound,  // no regular file at the path, or it does not open
  TooLarge,  // more than MaxTableFileBytes
  Unreadable,
};

struct TTableFile {
  TTableFileFault Fault = TTableFileFault::None;
  std::string Bytes;  // when read
};

TTableFile LoadTableFile(const std::string& path);

// Reads an open file from its position to its end, and leaves it open.
TTableFile LoadTableStream(std::FILE* file);
