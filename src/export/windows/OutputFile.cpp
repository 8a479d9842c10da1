// Output files on Windows: a device such as NUL, or a pipe, is written in place; standard
// output is told by the volume and file id of the file it leads to.

#include "export/OutputFile.h"

#include <windows.h>

#include <cstring>
#include <filesystem>

#include "export/windows/HandleStream.h"
#include "export/windows/SystemMessage.h"

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring WidePath(const std::string& path) { return std::filesystem::u8path(path).wstring(); }

// The same file when the file ids match on one volume. Wine gives a standard handle that it
// took over from a Unix descriptor no volume serial number (0): the id then decides alone.
bool SameFile(HANDLE one, HANDLE other) {
  FILE_ID_INFO first, second;
  if (!GetFileInformationByHandleEx(one, FileIdInfo, &first, sizeof first) ||
      !GetFileInformationByHandleEx(other, FileIdInfo, &second, sizeof second)) {
    return false;
  }
  const bool oneVolume = first.VolumeSerialNumber == second.VolumeSerialNumber || first.VolumeSerialNumber == 0 ||
                         second.VolumeSerialNumber == 0;
  return oneVolume && std::memcmp(&first.FileId, &second.FileId, sizeof first.FileId) == 0;
}

}  // namespace

TOutputKind OutputKindOf(const std::string& path) {
  if (path == StandardOutputName) return TOutputKind::StandardOutput;
  // Opened for no access at all, only to ask what it is; folders too.
  const HANDLE target =
      CreateFileW(WidePath(path).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (target == INVALID_HANDLE_VALUE) return TOutputKind::Replaced;
  const DWORD type = GetFileType(target);
  const bool standardOutput = SameFile(target, GetStdHandle(STD_OUTPUT_HANDLE));
  CloseHandle(target);
  if (standardOutput) return TOutputKind::StandardOutput;
  return type == FILE_TYPE_DISK ? TOutputKind::Replaced : TOutputKind::InPlace;
}

std::FILE* OpenInPlace(const std::string& path, std::string& why) {
  const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    why = SystemMessage(GetLastError());
    return nullptr;
  }
  return StreamOfHandle(handle, why);
}
