/*
 * Checks the Windows FileFollower on a data file alone in a scratch folder. Each case makes a
 * change to a fresh FollowedFile, then lets WaitForMessages run for a second, counting calls of
 * the report callback. The file written once or in pieces, replaced by a rename, or removed, is
 * each reported once; another file of the folder written is not.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TestFiles.h"
#include "platform/win32/FileFollower.h"

namespace {

const std::string ThreeParts = "4 1 7\n2 8 3\n";

// A data file in a folder of its own, followed and waited on as the message loop does.
class FollowedFile {
 public:
  // path_ is declared after folder_, so the folder exists when Write runs in this initialiser.
  FollowedFile() : path_(folder_.Write("lumivor.txt", "5 3\n2 6\n")) { follower_.Follow(path_); }

  const ScratchFolder& Folder() const { return folder_; }
  const std::string& Path() const { return path_; }

  // The reports of a change that come while the loop waits for this long.
  int ReportsWithin(ULONGLONG milliseconds) {
    // The count starts afresh so only reports of this wait are returned.
    reports_ = 0;
    const ULONGLONG end = GetTickCount64() + milliseconds;
    // WaitForMessages may return before the time is up, so the loop waits again for whatever is
    // left until the end is reached.
    for (ULONGLONG now; (now = GetTickCount64()) < end;) follower_.WaitForMessages(static_cast<DWORD>(end - now));
    return reports_;
  }

 private:
  ScratchFolder folder_;
  std::string path_;
  int reports_ = 0;
  // The callback captures this; declared last, follower_ is destroyed before the counter it
  // updates.
  FileFollower follower_{[this] { ++reports_; }};
};

struct Change {
  const char* name;
  std::function<void(const FollowedFile&)> make;
  int reports;
};

TEST(Win32FileFollower, ReportsEachChangeOfTheFileOnceAndNoChangeOfAnotherFile) {
  const Change changes[] = {
      {"written in place", [](const FollowedFile& file) { file.Folder().Write("lumivor.txt", ThreeParts); }, 1},
      {"written in several pieces",
       [](const FollowedFile& file) {
         // Emptying the file, then two further writes in a row, still counts as a single change.
         file.Folder().Write("lumivor.txt", "");
         file.Folder().Write("lumivor.txt", "4 1");
         file.Folder().Write("lumivor.txt", ThreeParts);
       },
       1},
      {"replaced by a rename",
       [](const FollowedFile& file) {
         std::filesystem::rename(std::filesystem::u8path(file.Folder().Write("lumivor.txt.new", ThreeParts)),
                                 std::filesystem::u8path(file.Path()));
       },
       1},
      {"removed", [](const FollowedFile& file) { std::filesystem::remove(std::filesystem::u8path(file.Path())); }, 1},
      {"another file of the folder written",
       [](const FollowedFile& file) { file.Folder().Write("другой.txt", ThreeParts); }, 0},
  };
  for (const Change& change : changes) {
    FollowedFile file;
    change.make(file);
    EXPECT_EQ(file.ReportsWithin(1000), change.reports) << change.name;
  }
}

// Once the removal is reported, half a second more with the file gone brings nothing. Writing it
// again is reported once more.
TEST(Win32FileFollower, ReportsAFileThatIsBackAfterItWasRemoved) {
  FollowedFile file;
  std::filesystem::remove(std::filesystem::u8path(file.Path()));
  ASSERT_EQ(file.ReportsWithin(1000), 1);
  EXPECT_EQ(file.ReportsWithin(500), 0) << "the file is still away";
  file.Folder().Write("lumivor.txt", ThreeParts);
  EXPECT_EQ(file.ReportsWithin(1000), 1);
}

}  // namespace
