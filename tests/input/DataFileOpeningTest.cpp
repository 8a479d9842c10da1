/*
 * Checks both outcomes of OpenDataFile. A regular file, named in ASCII or in Cyrillic, opens and
 * gives back its bytes unchanged. An empty path, a missing file, a folder and a system device or
 * FIFO give null. Each test makes its files in a ScratchFolder and closes any stream that opened.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "TestFiles.h"
#include "input/DataFileOpening.h"

namespace {

// Appends 64-byte chunks until fread returns 0, so the result is everything up to the end of the
// stream.
std::string ReadWhole(std::FILE* file) {
  std::string content;
  char buffer[64];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, read);
  return content;
}

TEST(OpenDataFile, OpensARegularFileForReadingItsBytesAsTheyStand) {
  ScratchFolder folder;
  for (const char* name : {"lumivor.txt", "Мой Lumivor.txt"}) {
    // The content holds "\r\n" and a Ctrl-Z with text after it. Equality below shows that neither
    // is translated or stops the read.
    std::FILE* file = OpenDataFile(folder.Write(name, "3 5\r\n6 2\x1a junk"));
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(ReadWhole(file), "3 5\r\n6 2\x1a junk") << name;
    std::fclose(file);
  }
}

TEST(OpenDataFile, RefusesWhatIsNoRegularFile) {
  ScratchFolder folder;
  // u8path keeps the UTF-8 folder name intact on systems whose narrow paths are not UTF-8.
  std::filesystem::create_directory(std::filesystem::u8path(folder.Path() + "/папка"));
  std::string refused[] = {
      "",
      folder.Path() + "/absent.txt",
      folder.Path() + "/папка",
#ifdef _WIN32
      "NUL",
      "CON",
#else
      "/dev/null",
      folder.Path() + "/fifo",  // with no writer: refused at once, not waited on
#endif
  };
#ifndef _WIN32
  // The array holds only the path. The FIFO must exist before the loop opens it, or that entry
  // would test a missing file instead.
  ASSERT_EQ(mkfifo((folder.Path() + "/fifo").c_str(), 0600), 0);
#endif
  for (const std::string& path : refused) {
    std::FILE* file = OpenDataFile(path);
    EXPECT_EQ(file, nullptr) << "'" << path << "'";
    // Closing an unexpected stream keeps one failing entry from leaking into the next.
    if (file != nullptr) std::fclose(file);
  }
}

}  // namespace
