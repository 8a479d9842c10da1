/*
 * Reads test data through the program's own loader, starting from the tables as the program
 * starts, and builds data files with numbers hidden behind an x.
 */
#include "NotedReading.h"

#include "TestFiles.h"
#include "TestTables.h"
#include "input/SourceFile.h"

TReadingNotes ReadNotes(const std::string& content, std::string& failure) {
  const ScratchFolder folder;
  ResetTablesToProgramStart();
  TReadingNotes notes;
  const char* message = LoadSourceFile(folder.Write("data.txt", content), &notes);
  failure = message != nullptr ? message : "";
  return notes;
}

std::string FileOfHiddenNumbers(int count) {
  std::string content = "1 2\n1 2\n";
  for (int i = 0; i < count; ++i) content += "x" + std::to_string(i) + "\n";
  return content;
}
