#pragma once
// Follows one file through the change notification of its folder, so that an editor that
// saves by writing a new file and renaming it over the old one is seen as well as one that
// writes in place. The message loop sleeps in the follower, which waits on the notification
// together with the thread's messages: nothing is polled.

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

  // Sleeps until a message comes in for the thread, at most `milliseconds` (INFINITE: for
  // ever), taking the folder's notices meanwhile; returns early once a change has settled and
  // the file has been looked at (and reported if it is not as before).
  void WaitForMessages(DWORD milliseconds);

 private:
  // What tells one state of the file from another: a file renamed over it has another index.
  struct FileState {
    bool exists = false;
    DWORD volume = 0, indexHigh = 0, indexLow = 0, sizeHigh = 0, sizeLow = 0;
    FILETIME written{};
    bool operator==(const FileState& other) const;
  };
  static FileState StateOf(const std::filesystem::path& path);
  // How long the loop may sleep before Settle is due: INFINITE while no change is under way.
  DWORD SettleLimit() const;
  void TakeNotification();
  void Settle();
  // The notification cannot be waited on: the file is followed no more, with a word on why.
  void Abandon();
  void StopWatching();
  std::filesystem::path Folder() const;
  void Warn() const;

  std::function<void()> changed_;
  HANDLE notification_ = nullptr;
  std::filesystem::path file_;
  FileState seen_;
  ULONGLONG settleAt_ = 0;  // the tick count at which the change under way is looked at; 0: none
};
