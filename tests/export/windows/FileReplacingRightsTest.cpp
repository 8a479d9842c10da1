// Who may do what with a file replaced on Windows: the new file takes the access rights of the
// file it replaces, not those its folder gives a new file.

#include <gtest/gtest.h>
#include <windows.h>
// need the declarations of windows.h before them
#include <aclapi.h>
#include <sddl.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "export/FileReplacing.h"

namespace {

std::wstring WidePath(const std::string& path) { return std::filesystem::u8path(path).wstring(); }

// The file's access control list, as the system writes it out.
std::wstring AccessRights(const std::string& path) {
  PSECURITY_DESCRIPTOR security = nullptr;
  if (GetNamedSecurityInfoW(WidePath(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            nullptr, nullptr, &security) != ERROR_SUCCESS) {
    return L"(unreadable)";
  }
  LPWSTR text = nullptr;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(security, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text,
                                                       nullptr);
  const std::wstring rights = text != nullptr ? text : L"(none)";
  LocalFree(text);
  LocalFree(security);
  return rights;
}

bool SetAccessRights(const std::string& path, const wchar_t* rights) {
  PSECURITY_DESCRIPTOR security = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rights, SDDL_REVISION_1, &security, nullptr)) return false;
  BOOL present = FALSE, defaulted = FALSE;
  PACL list = nullptr;
  GetSecurityDescriptorDacl(security, &present, &list, &defaulted);
  std::wstring name = WidePath(path);
  const bool set = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, list,
                                         nullptr) == ERROR_SUCCESS;
  LocalFree(security);
  return set;
}

// A file that everyone may change, as one shared with a class may be: Wine keeps such rights
// as the file's Unix permissions, Windows as its access control list.
TEST(FileReplacingRights, TheNewFileTakesTheRightsOfTheFileItReplaces) {
  ScratchFolder folder;
  const std::string path = folder.Write("chart.svg", "the picture before");
  const std::string fresh = folder.Write("fresh.svg", "");
  ASSERT_TRUE(SetAccessRights(path, L"D:(A;;FA;;;WD)"));
  const std::wstring rights = AccessRights(path);
  ASSERT_NE(rights, AccessRights(fresh));  // else a new file would pass without taking them
  std::string error;
  ASSERT_TRUE(WriteFileByReplacing(
      path, [](std::FILE* file, std::string&) { return std::fputs("new", file) >= 0; }, error))
      << error;
  EXPECT_EQ(FileContents(path), "new");
  EXPECT_EQ(AccessRights(path), rights);
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"chart.svg", "fresh.svg"}));
}

}  // namespace
