#pragma once
// Follows one file through the change notification of its folder, so that an editor that
// saves by writing a new file and renaming it over the old one is seen as well as one that
// writes in place. The notification is a handle the message loop waits on together with its
// messages: the loop sleeps until the system reports a change, and nothing is polled.

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

class FileFollower {
 public:
  // `changed` runs in the message loop after each change of the followed file.
  explicit FileFollower(std::function<void()> changed);
  ~FileFollower();
  FileFollower(const FileFollower&) = delete;
  FileFollower& operator=(const FileFollower&) = delete;

  // Follows `path` (UTF-8) in place of the file followed before; an empty path follows none.
  void Follow(const std::string& path);

  // The handle the loop waits on, null while nothing is followed.
  HANDLE Notification() const { return notification_; }
  // How long the loop may sleep before Settle is due, in milliseconds: INFINITE while no
  // change is under way, 0 once Settle is due.
  DWORD WaitLimit() const;
  // The notification has been signalled: something in the folder has changed.
  void TakeNotification();
  // Looks at the file once the change has settled, and reports it if it is not as before.
  void Settle();
  // The notification cannot be waited on: the file is followed no more, with a word on why.
  void Abandon();

 private:
  // What tells one state of the file from another: a file renamed over it has another index.
  struct FileState {
    bool exists = false;
    DWORD volume = 0, indexHigh = 0, indexLow = 0, sizeHigh = 0, sizeLow = 0;
    FILETIME written{};
    bool operator==(const FileState& other) const;
  };
  static FileState StateOf(const std::filesystem::path& path);
  void StopWatching();
  std::filesystem::path Folder() const;
  void Warn() const;

  std::function<void()> changed_;
  HANDLE notification_ = nullptr;
  std::filesystem::path file_;
  FileState seen_;
  ULONGLONG settleAt_ = 0;  // the tick count at which the change under way is looked at; 0: none
};
