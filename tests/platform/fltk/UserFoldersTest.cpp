#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScopedVariable.h"
#include "TestFiles.h"
#include "platform/fltk/UserFolders.h"

namespace {

// Root may write in any folder whatever its permissions, so the folders closed here are
// closed to root too: a file, a path under a file, a folder that is not there.
TEST(UserFolders, TheUserMayWriteInAFolderOfTheirsButNotWhereThereIsNoFolder) {
  ScratchFolder folder;
  const std::string file = folder.Write("lumivor.txt", "");
  const std::vector<std::pair<std::string, bool>> cases = {
      {folder.Path(), true},
      {file, false},
      {file + "/pictures", false},
      {folder.Path() + "/missing", false},
  };
  for (const auto& [path, writable] : cases) EXPECT_EQ(UserMayWriteIn(path), writable) << path;
}

// xdg-user-dir stands in as a script of the test's on the search path, which answers only
// when asked for PICTURES, and the home folder is the test's own.
class UserPictures : public testing::Test {
 protected:
  void FakeXdgUserDir(const std::string& body) {
    const std::string program = bin_ + "/xdg-user-dir";
    folder_.Write("bin/xdg-user-dir", "#!/bin/sh\n[ \"$*\" = PICTURES ] || exit 2\n" + body);
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  }

  ScratchFolder folder_;
  const std::string home_ = folder_.Path() + "/home";
  const std::string bin_ = folder_.Path() + "/bin";
  const std::string pictures_ = home_ + "/Изображения";
  ScopedVariable homeVariable_{"HOME", home_};
  ScopedVariable searchPath_{"PATH", bin_};
};

TEST_F(UserPictures, IsTheFolderXdgUserDirNamesElseTheHomeFolder) {
  std::filesystem::create_directories(pictures_);
  std::filesystem::create_directory(bin_);
  EXPECT_EQ(UserPicturesFolder(), home_) << "no xdg-user-dir on the search path";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"echo '" + pictures_ + "'\n", pictures_},
      {"echo '" + home_ + "/Pictures'\n", home_},  // not there
      {"echo '" + pictures_ + "'\nexit 1\n", home_},
      {"", home_},
  };
  for (const auto& [body, folder] : cases) {
    FakeXdgUserDir(body);
    EXPECT_EQ(UserPicturesFolder(), folder) << body;
  }
}

}  // namespace
