/*
 * Checks FirstDroppedFile and PendingDrop. FirstDroppedFile picks the first local file named by
 * dropped text, either a URI list or plain paths. It decodes percent escapes and accepts localhost
 * or this machine's name as host. It skips comments, other schemes, other hosts and entries with
 * bad escapes. PendingDrop keeps the file of the latest drop that names one and hands it over
 * once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/fltk/DroppedFiles.h"

namespace {

std::string ThisMachine() {
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

// An escape cut short or decoding to NUL rules its entry out, while %25 decodes to a percent sign,
// so the third entry of the last case wins.
TEST(DroppedFiles, TheFirstLocalFileOfAUriListOrOfPlainPaths) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"file:///home/ann/times.txt\r\n", "/home/ann/times.txt"},
      {"file:///home/ann/my%20times%E2%84%96.txt", "/home/ann/my times№.txt"},
      {"FILE://localhost/tmp/a.txt\r\n", "/tmp/a.txt"},
      {"file://LocalHost/tmp/a.txt\r\n", "/tmp/a.txt"},
      {"file://" + ThisMachine() + "/tmp/here.txt\r\n", "/tmp/here.txt"},
      {"file:/tmp/a.txt\n", "/tmp/a.txt"},
      {"# dragged from a browser\r\nhttp://example.org/a.txt\r\nfile:///tmp/b.txt\r\nfile:///tmp/c.txt\r\n",
       "/tmp/b.txt"},
      {"file://otherhost/tmp/a.txt\r\nfile:///tmp/local.txt\r\n", "/tmp/local.txt"},
      {"/tmp/plain path.txt\n/tmp/second.txt\n", "/tmp/plain path.txt"},
      {"file:///tmp/broken%2.txt\nfile:///tmp/nul%00.txt\nfile:///tmp/ok%25.txt\n", "/tmp/ok%.txt"},
  };
  for (const auto& [text, path] : cases) EXPECT_EQ(FirstDroppedFile(text), path) << text;
}

TEST(DroppedFiles, TextThatNamesNoLocalFileGivesNothing) {
  using namespace std::string_literals;
  // The s suffix keeps the raw NUL inside the string; a single NUL anywhere rules out the whole
  // text, even after a good entry.
  const std::vector<std::string> cases = {
      "",
      "\r\n",
      "some dragged words",
      "file:",
      "file://",
      "file://host-only",
      "file:relative/a.txt",
      "https://example.org/times.txt\r\n",
      "file://otherhost/tmp/a.txt",
      "file://" + ThisMachine() + "x/tmp/a.txt",
      "file:///%zz",
      // A raw NUL byte: no list of files holds one, and a path would end at it.
      "/tmp/a\0b.txt\n"s,
      "file:///tmp/a.txt\r\n\0"s,
  };
  for (const std::string& text : cases) EXPECT_EQ(FirstDroppedFile(text), "") << text;
}

// Take keeps only the latest file, and HandOver returns it and empties the drop.
TEST(PendingDrop, HandsTheFileOfTheLaterOfTwoDropsOverOnce) {
  PendingDrop drop;
  drop.Take("file:///tmp/a.txt\r\n");
  drop.Take("file:///tmp/b.txt\r\n");
  EXPECT_EQ(drop.HandOver(), "/tmp/b.txt");
  EXPECT_EQ(drop.HandOver(), "");
}

// A drop that names no file leaves the earlier file pending rather than clearing it.
TEST(PendingDrop, ADropThatNamesNoFileChangesNothing) {
  PendingDrop drop;
  drop.Take("file:///tmp/a.txt\r\n");
  drop.Take("some dragged words");
  EXPECT_EQ(drop.HandOver(), "/tmp/a.txt");
  drop.Take("https://example.org/times.txt\r\n");
  EXPECT_EQ(drop.HandOver(), "");
}

}  // namespace
