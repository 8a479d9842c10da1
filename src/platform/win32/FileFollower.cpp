/*
 * Follow records the file's state as the baseline and opens a change notification on its folder;
 * WaitForMessages then sleeps on that notification and the thread's messages together. A notice
 * does not report at once: it starts a settle period of FileSettleMilliseconds, and only when that
 * has run out does Settle compare the file's volume, index, size and write time with the state
 * seen last, calling the callback only if they differ. A notification that fails is closed with a
 * warning on standard error, and from then on only messages wake the loop.
 */
#include "platform/win32/FileFollower.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/FileSettling.h"

namespace {

// Saving by renaming a new file over the old one changes the folder's names, not the file's
// contents, so names are watched along with writes and sizes.
constexpr DWORD FolderChanges = FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE;

bool SameTime(const FILETIME& a, const FILETIME& b) {
  return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

}  // namespace

// A file that cannot be read has every field zero, so a file missing both times counts as
// unchanged, and a deletion counts as a change.
bool FileFollower::FileState::operator==(const FileState& other) const {
  return exists == other.exists && volume == other.volume && indexHigh == other.indexHigh &&
         indexLow == other.indexLow && sizeHigh == other.sizeHigh && sizeLow == other.sizeLow &&
         SameTime(written, other.written);
}

FileFollower::FileFollower(std::function<void()> changed) : changed_(std::move(changed)) {}

FileFollower::~FileFollower() { StopWatching(); }

void FileFollower::Follow(const std::string& path) {
  // Closes the old handle and drops any pending settle; with an empty path nothing is watched
  // afterwards.
  StopWatching();
  if (path.empty()) return;
  file_ = std::filesystem::u8path(path);
  seen_ = StateOf(file_);
  // FALSE: the folder alone, not its subfolders.
  notification_ = FindFirstChangeNotificationW(Folder().c_str(), FALSE, FolderChanges);
  if (notification_ == INVALID_HANDLE_VALUE) {
    // Null is what StopWatching and the wait take to mean no notification.
    notification_ = nullptr;
    Warn();
  }
}

void FileFollower::Abandon() {
  // Warn reads GetLastError, so it has to run before FindCloseChangeNotification can overwrite the
  // error.
  Warn();
  StopWatching();
}

std::filesystem::path FileFollower::Folder() const {
  // A bare name such as "chart.csv" has no parent path, so its folder is the working directory.
  return file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(L".");
}

void FileFollower::Warn() const {
  const DWORD error = GetLastError();
  std::fprintf(
      stderr,
      "lumivor: cannot follow the folder %s: Windows error %lu; the chart is not redrawn when the file changes\n",
      Folder().u8string().c_str(), error);
}

void FileFollower::StopWatching() {
  if (notification_ != nullptr) FindCloseChangeNotification(notification_);
  notification_ = nullptr;
  settleAt_ = 0;
}

void FileFollower::WaitForMessages(DWORD milliseconds) {
  // An end of 0 means no deadline; for example, 500 ms at tick 10000 gives an end of 10500.
  const ULONGLONG end = milliseconds == INFINITE ? 0 : GetTickCount64() + milliseconds;
  for (;;) {
    DWORD limit = SettleLimit();
    // Settle is due: the loop returns after it, so that the caller dispatches whatever the
    // callback may have caused.
    if (limit == 0) {
      Settle();
      return;
    }
    if (end != 0) {
      const ULONGLONG now = GetTickCount64();
      if (now >= end) return;
      // The sleep lasts until whichever comes first: with the settle due in 300 ms and the
      // deadline in 120, the limit is 120.
      limit = static_cast<DWORD>(std::min<ULONGLONG>(limit, end - now));
    }
    HANDLE notification = notification_;
    // With no handle, WAIT_OBJECT_0 itself means that messages are waiting, and it is caught on
    // the check for messages.
    const DWORD handles = notification != nullptr ? 1 : 0;
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, &notification, limit, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_TIMEOUT) continue;
    if (woken == WAIT_OBJECT_0 + handles) return;  // messages are waiting
    if (woken == WAIT_OBJECT_0) {
      TakeNotification();
    } else {
      Abandon();  // a notification that cannot be waited on would wake the loop for ever
    }
  }
}

DWORD FileFollower::SettleLimit() const {
  if (settleAt_ == 0) return INFINITE;
  const ULONGLONG now = GetTickCount64();
  return now >= settleAt_ ? 0 : static_cast<DWORD>(settleAt_ - now);
}

void FileFollower::TakeNotification() {
  // Only the first notice of a burst sets the time, so later notices do not push it back.
  // Re-arming is needed, because otherwise the handle stays signalled.
  if (settleAt_ == 0) settleAt_ = GetTickCount64() + FileSettleMilliseconds;
  if (!FindNextChangeNotification(notification_)) Abandon();
}

// The report comes last: it may follow another file before it returns.
void FileFollower::Settle() {
  // Cleared first, so that a notice that comes during the callback starts a new period.
  settleAt_ = 0;
  const FileState now = StateOf(file_);
  // Notices about the folder's other files end here.
  if (now == seen_) return;
  seen_ = now;
  changed_();
}

// Opened for nothing but its attributes, sharing everything, so that no writer is hindered.
FileFollower::FileState FileFollower::StateOf(const std::filesystem::path& path) {
  FileState state;
  const HANDLE file =
      CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return state;
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileInformationByHandle(file, &information)) {
    state.exists = true;
    state.volume = information.dwVolumeSerialNumber;
    state.indexHigh = information.nFileIndexHigh;
    state.indexLow = information.nFileIndexLow;
    state.sizeHigh = information.nFileSizeHigh;
    state.sizeLow = information.nFileSizeLow;
    state.written = information.ftLastWriteTime;
  }
  CloseHandle(file);
  return state;
}
