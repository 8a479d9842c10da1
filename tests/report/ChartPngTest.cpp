/*
 * Checks WritePng by reading its file back with ReadPng. It covers four things: the pixels
 * round-trip exactly, an error names the path, and replacing a file keeps its permissions and
 * follows symbolic links to their target. It also checks that a failed rename or write leaves no
 * extra file and no open descriptor. The fixture ChartPngReplacing gives each test one scratch
 * folder and a 4-by-2 bitmap; its Write fails the test with WritePng's message. The file-size
 * failure runs in a death-test child so that the limit it sets ends with that child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "Picture.h"
#include "TestFiles.h"
#include "canvas/Bitmap.h"
#include "export/ChartPng.h"

namespace {

TEST(ChartPng, HoldsTheBitmapPixelByPixel) {
  TBitmap bitmap(3, 2);
  // Six colours in row-major order: the first three fill row 0 and the last three fill row 1, so
  // the read-back vector must equal this one element for element.
  const std::vector<uint32_t> pixels = {0x808080, 0xFFFFFF, 0xFF00FF, 0x123456, 0x000000, 0xABCDEF};
  // For y = 1 the copy takes elements 3 to 5 and writes them from the start of row 1's scan line.
  for (int y = 0; y < 2; ++y) std::copy(pixels.begin() + 3 * y, pixels.begin() + 3 * y + 3, bitmap.ScanLine(y));
  ScratchFolder folder;
  const std::string path = folder.Path() + "/chart.png";
  std::string error;
  ASSERT_TRUE(WritePng(bitmap, path, error)) << error;

  const Picture picture = ReadPng(path);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, pixels);
}

TEST(ChartPng, SaysWhyAFileCannotBeWritten) {
  TBitmap bitmap(1, 1);
  std::string error;
  // The folder does not exist, so the write must fail; the test asks only that the message contain
  // the path, not any particular wording.
  EXPECT_FALSE(WritePng(bitmap, "/nonexistent/folder/chart.png", error));
  EXPECT_NE(error.find("/nonexistent/folder/chart.png"), std::string::npos) << error;
}

mode_t Permissions(const std::string& path) {
  struct stat status;
  // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
  // sticky bits. A failed stat gives 0, which no expected mode here equals.
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

int OpenDescriptors() {
  // Counts the entries of /proc/self/fd, so it relies on Linux's procfs. The iterator's own
  // descriptor is counted both times, so it cancels out.
  const std::filesystem::directory_iterator open("/proc/self/fd");
  return static_cast<int>(std::distance(open, std::filesystem::directory_iterator()));
}

// Writing the chart over files that are there already, through links, and where it fails.
class ChartPngReplacing : public testing::Test {
 protected:
  bool Write(const std::string& path) {
    std::string error;
    const bool written = WritePng(bitmap_, path, error);
    EXPECT_TRUE(written) << error;
    return written;
  }
  // Compares only the width with the bitmap's 4, enough to tell the written chart from the text
  // placed there before.
  bool IsPicture(const std::string& path) { return ReadPng(path).width == bitmap_.Width(); }

  ScratchFolder folder_;
  TBitmap bitmap_{4, 2};
};

TEST_F(ChartPngReplacing, AFileThereKeepsItsPermissions) {
  // Modes such as 0604 differ from what a umask would give, so a match shows the old file's bits
  // were carried over.
  for (const mode_t permissions : {0600, 0640, 0604}) {
    // folder_.Write puts the text back each pass, so every mode is tried on a file that is there
    // already.
    const std::string path = folder_.Write("chart.png", "the picture before");
    ASSERT_EQ(chmod(path.c_str(), permissions), 0);
    ASSERT_TRUE(Write(path));
    EXPECT_EQ(Permissions(path), permissions) << std::oct << permissions;
    EXPECT_TRUE(IsPicture(path));
  }
}

TEST_F(ChartPngReplacing, ANewFileHasThePermissionsTheUmaskLeaves) {
  // umask returns the previous mask; setting 0 here only captures it so that it can be restored at
  // the end.
  const mode_t saved = umask(0);
  // A new file gets 0666 with the mask's bits cleared: 0666 & ~022 = 0644 and 0666 & ~077 = 0600.
  for (const auto& [mask, permissions] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}}) {
    umask(mask);
    const std::string path = folder_.Path() + "/new.png";
    // Removed so each pass creates the file instead of replacing the one left by the pass before.
    std::filesystem::remove(path);
    ASSERT_TRUE(Write(path));
    EXPECT_EQ(Permissions(path), permissions) << std::oct << mask;
  }
  umask(saved);
}

// A chain of links, one relative and one absolute, to a file there and to one not yet there.
TEST_F(ChartPngReplacing, ThroughSymbolicLinksTheFileTheyNameIsReplacedAndTheLinksStay) {
  const std::string& top = folder_.Path();
  std::filesystem::create_directory(top + "/pictures");
  const std::string there = folder_.Write("pictures/there.png", "the picture before");
  ASSERT_EQ(chmod(there.c_str(), 0600), 0);
  // A relative link resolves against its own folder, so chart.png leads to top/pictures/there.png.
  std::filesystem::create_symlink("pictures/there.png", top + "/chart.png");
  std::filesystem::create_symlink(top + "/chart.png", top + "/latest.png");
  // not-yet.png resolves inside pictures, so writing through next.png must create
  // top/pictures/not-yet.png.
  std::filesystem::create_symlink("not-yet.png", top + "/pictures/next.png");

  // Two hops: latest.png to chart.png to pictures/there.png.
  ASSERT_TRUE(Write(top + "/latest.png"));
  ASSERT_TRUE(Write(top + "/pictures/next.png"));
  EXPECT_EQ(std::filesystem::read_symlink(top + "/latest.png"), top + "/chart.png");
  EXPECT_EQ(std::filesystem::read_symlink(top + "/chart.png"), "pictures/there.png");
  EXPECT_EQ(std::filesystem::read_symlink(top + "/pictures/next.png"), "not-yet.png");
  EXPECT_TRUE(IsPicture(there));
  EXPECT_EQ(Permissions(there), 0600);
  EXPECT_TRUE(IsPicture(top + "/pictures/not-yet.png"));
  // Only the links, the folder and their targets remain, so no scratch file is left beside either.
  EXPECT_EQ(NamesIn(top), (std::vector<std::string>{"chart.png", "latest.png", "pictures"}));
  EXPECT_EQ(NamesIn(top + "/pictures"), (std::vector<std::string>{"next.png", "not-yet.png", "there.png"}));
}

TEST_F(ChartPngReplacing, ANameNearTheLongestTheSystemTakesIsWritten) {
  // The name is 246 + 4 = 250 bytes, five short of the 255 that common Linux file systems allow in
  // one name.
  const std::string name = std::string(246, 'c') + ".png";
  ASSERT_TRUE(Write(folder_.Path() + "/" + name));
  EXPECT_TRUE(IsPicture(folder_.Path() + "/" + name));
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{name});
}

TEST_F(ChartPngReplacing, AFailedRenameLeavesNoScratchFileNorAnOpenDescriptor) {
  // A directory already at the target lets the chart be written first but makes putting it in
  // place fail.
  std::filesystem::create_directory(folder_.Path() + "/chart.png");
  const int open = OpenDescriptors();
  std::string error;
  EXPECT_FALSE(WritePng(bitmap_, folder_.Path() + "/chart.png", error));
  EXPECT_EQ(OpenDescriptors(), open);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"chart.png"});
}

// Where files may hold only a few bytes the writing itself fails: the file there keeps what
// it held, and nothing is left beside it. Run in a child, which the limit then holds alone.
bool FailsAndLeavesTheFolderAsItWas(const TBitmap& bitmap, const std::string& folder, const std::string& path) {
  const std::string before = FileContents(path);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it makes
  // the write report an error instead.
  signal(SIGXFSZ, SIG_IGN);
  rlimit fewBytes;
  // 16 bytes is less than a PNG's signature and header chunk, so the write fails partway through.
  fewBytes.rlim_cur = fewBytes.rlim_max = 16;
  setrlimit(RLIMIT_FSIZE, &fewBytes);
  std::string error;
  // The failure must come with a message, not just a false return.
  const bool failed = !WritePng(bitmap, path, error) && !error.empty();
  return failed && FileContents(path) == before && NamesIn(folder) == std::vector<std::string>{"chart.png"};
}

TEST_F(ChartPngReplacing, AFailedWriteLeavesTheFileAsItWasAndNoScratchFile) {
  const std::string path = folder_.Write("chart.png", "the picture before");
  // EXPECT_EXIT runs this in a child. Exit code 0 means every check held, and the empty pattern
  // accepts any standard error.
  EXPECT_EXIT(std::exit(FailsAndLeavesTheFolderAsItWas(bitmap_, folder_.Path(), path) ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

}  // namespace
