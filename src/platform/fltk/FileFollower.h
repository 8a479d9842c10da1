#pragma once
// Follows one file through inotify on its folder, so that an editor that saves by writing a
// new file and renaming it over the old one is seen as well as one that writes in place. A
// symbolic link is followed in its own folder, where the link may change, and in the folder
// of the file it leads to, where that file is saved. The inotify descriptor is one of FLTK's
// event sources: the loop sleeps until the system reports a change, and nothing is polled.

#include <functional>
#include <string>

class FileFollower {
 public:
  // `changed` runs in the message loop after each change of the followed file.
  explicit FileFollower(std::function<void()> changed);
  ~FileFollower();
  FileFollower(const FileFollower&) = delete;
  FileFollower& operator=(const FileFollower&) = delete;

  // Follows `path` in place of the file followed before; an empty path follows none.
  void Follow(const std::string& path);

 private:
  // A file's name in a watched folder.
  struct Watch {
    int folder = -1;
    std::string name;
  };

  static void Settled(void* follower);
  Watch WatchFolderOf(const std::string& file);
  void TakeEvents();

  std::function<void()> changed_;
  int inotify_;
  std::string path_;
  Watch file_;    // the path itself
  Watch target_;  // the file the path leads to: for a symbolic link another, maybe elsewhere
};
