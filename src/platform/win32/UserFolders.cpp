#include "platform/win32/UserFolders.h"

#include <windows.h>
// need the declarations of windows.h before them
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/WideText.h"

namespace {

std::string KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  const bool found = SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path));
  const std::string folder = found ? Utf8Text(path) : std::string();
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

// Opening the folder for adding a file has the system check exactly that against its access
// rights, without making one.
bool UserMayWriteIn(const std::string& folder) {
  const HANDLE handle =
      CreateFileW(WideText(folder).c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information;
  const bool isFolder = GetFileInformationByHandle(handle, &information) &&
                        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  CloseHandle(handle);
  return isFolder;
}

std::string UserPicturesFolder() {
  const std::string pictures = KnownFolder(FOLDERID_Pictures);
  return !pictures.empty() ? pictures : KnownFolder(FOLDERID_Profile);
}
