/*
 * Reads a table's bytes: LoadTableFile opens a regular file by its path and hands it to
 * LoadTableStream, which reads it 64 KiB at a time.
 */
#include "jobtable/TableFile.h"

#include "input/DataFileOpening.h"

TTableFile LoadTableFile(const std::string& path) {
  std::FILE* file = path.empty() ? nullptr : OpenDataFile(path);
  if (file == nullptr) return {TTableFileFault::NotFound, {}};
  TTableFile table = LoadTableStream(file);
  std::fclose(file);
  return table;
}

TTableFile LoadTableStream(std::FILE* file) {
  TTableFile table;
  char buffer[65536];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file)) {
    // Checked before appending, so a file of exactly MaxTableFileBytes still loads and one byte
    // more does not.
    if (table.Bytes.size() + read > MaxTableFileBytes) return {TTableFileFault::TooLarge, {}};
    table.Bytes.append(buffer, read);
  }
  if (std::ferror(file)) return {TTableFileFault::Unreadable, {}};
  return table;
}
