#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "platform/win32/UserFolders.h"

namespace {

// Wine runs the tests as root, who may write in any folder: the folders closed here are closed
// to everyone, a file, a path under a file, a folder that is not there.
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

// The Pictures known folder is found, not the profile that stands in where it is not.
TEST(UserFolders, ThePicturesFolderIsTheUsersOwnFolderOfPictures) {
  const std::filesystem::path pictures = std::filesystem::u8path(UserPicturesFolder());
  EXPECT_TRUE(pictures.is_absolute()) << pictures;
  EXPECT_TRUE(std::filesystem::is_directory(pictures)) << pictures;
  EXPECT_NE(pictures, std::filesystem::path(_wgetenv(L"USERPROFILE")));
}

}  // namespace
