// Replacing a file on Windows: the new file is made beside the file the path names, past any
// symbolic link, so that no other program's file of that name is written over; it takes the
// access rights of the file it replaces and is moved over it once it is whole. The rights are
// copied rather than left to ReplaceFileW, which under Wine keeps those of the new file.

#include "export/FileReplacing.h"

#include <windows.h>
// needs the declarations of windows.h before it
#include <aclapi.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "export/windows/HandleStream.h"
#include "export/windows/SystemMessage.h"

namespace {

struct LocalMemoryFree {
  void operator()(void* memory) const { LocalFree(memory); }
};
using SecurityDescriptor = std::unique_ptr<void, LocalMemoryFree>;

// The file to be replaced: where it really is, and its access rights; none when there is no
// file there yet, which is then made at the path itself with the rights its folder gives.
struct ReplacedFile {
  std::wstring path;
  SecurityDescriptor rights;
};

constexpr DWORD PathRoom = 32768;  // the longest path Windows takes, and its end

// Opens what `path` names, which follows symbolic links, to learn the file's own path and
// rights; ERROR_SUCCESS, or the system's error when a file is there but cannot be read so.
DWORD FindReplacedFile(const std::wstring& path, ReplacedFile& replaced) {
  replaced.path = path;
  const HANDLE file = CreateFileW(path.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
  }
  std::wstring finalPath(PathRoom, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, finalPath.data(), PathRoom, FILE_NAME_NORMALIZED);
  finalPath.resize(length);
  PSECURITY_DESCRIPTOR rights = nullptr;
  const DWORD error = length == 0 ? GetLastError()
                                  : GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                                    nullptr, nullptr, &rights);
  CloseHandle(file);
  if (error != ERROR_SUCCESS) return error;
  replaced.path = finalPath;
  replaced.rights.reset(rights);
  return ERROR_SUCCESS;
}

// Gives the open new file the access list of the replaced one, inherited from the folder as
// that one's was, or kept from inheriting as that one's was.
DWORD TakeRights(HANDLE file, const ReplacedFile& replaced) {
  if (!replaced.rights) return ERROR_SUCCESS;
  BOOL present = FALSE, defaulted = FALSE;
  PACL list = nullptr;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (!GetSecurityDescriptorDacl(replaced.rights.get(), &present, &list, &defaulted) ||
      !GetSecurityDescriptorControl(replaced.rights.get(), &control, &revision)) {
    return GetLastError();
  }
  const SECURITY_INFORMATION inheritance =
      (control & SE_DACL_PROTECTED) != 0 ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION;
  return SetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance, nullptr, nullptr, list,
                         nullptr);
}

// A new file in the folder of the replaced file with that file's rights, open for writing, and
// its name in `scratch`; on failure none, and the system's error in GetLastError. The name is
// short, so that a target whose name is as long as the system takes can still be replaced.
HANDLE CreateScratchFile(const ReplacedFile& replaced, std::wstring& scratch) {
  const std::filesystem::path folder = std::filesystem::path(replaced.path).parent_path();
  const std::wstring process = std::to_wstring(GetCurrentProcessId());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    scratch = (folder / (L".lumivor-report-" + process + L"-" + std::to_wstring(attempt))).wstring();
    const HANDLE file =
        CreateFileW(scratch.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
    if (file == INVALID_HANDLE_VALUE) return file;
    const DWORD error = TakeRights(file, replaced);
    if (error == ERROR_SUCCESS) return file;
    CloseHandle(file);
    DeleteFileW(scratch.c_str());
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  }
  return INVALID_HANDLE_VALUE;
}

// Fills the file through a C stream, has the system keep it on disk, and closes it.
bool WriteAndClose(const TContentWriter& write, HANDLE handle, std::string& why) {
  std::FILE* file = StreamOfHandle(handle, why);
  if (file == nullptr) return false;
  bool written = WriteAndFlush(write, file, why);
  if (written && !FlushFileBuffers(handle)) {
    written = false;
    why = SystemMessage(GetLastError());
  }
  if (std::fclose(file) != 0 && written) {
    written = false;
    why = std::strerror(errno);
  }
  return written;
}

}  // namespace

bool WriteFileByReplacing(const std::string& path, const TContentWriter& write, std::string& error) {
  const std::string cannot = "cannot write " + path + ": ";
  ReplacedFile replaced;
  if (const DWORD failure = FindReplacedFile(std::filesystem::u8path(path).wstring(), replaced)) {
    error = cannot + SystemMessage(failure);
    return false;
  }
  std::wstring scratch;
  const HANDLE file = CreateScratchFile(replaced, scratch);
  if (file == INVALID_HANDLE_VALUE) {
    error = cannot + SystemMessage(GetLastError());
    return false;
  }
  std::string why;
  bool written = WriteAndClose(write, file, why);
  if (written && !MoveFileExW(scratch.c_str(), replaced.path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    written = false;
    why = SystemMessage(GetLastError());
  }
  if (written) return true;
  DeleteFileW(scratch.c_str());
  error = cannot + why;
  return false;
}
