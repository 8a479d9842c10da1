#include "platform/fltk/FileFollower.h"

#include <FL/Fl.H>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/FileSettling.h"

namespace {

// A change is over when the file's writer has closed it, or when another file has been
// renamed over it.
constexpr uint32_t ChangeDone = IN_CLOSE_WRITE | IN_MOVED_TO;
// A change under way: the file is being written, or has just been created and not yet filled.
constexpr uint32_t ChangeBegun = IN_MODIFY | IN_CREATE;
void Warn(const std::string& what) {
  std::fprintf(stderr, "lumivor: %s: %s; the chart is not redrawn when the file changes\n", what.c_str(),
               std::strerror(errno));
}

}  // namespace

FileFollower::FileFollower(std::function<void()> changed)
    : changed_(std::move(changed)), inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (inotify_ < 0) {
    Warn("cannot follow files");
  } else {
    Fl::add_fd(
        inotify_, FL_READ, [](int, void* follower) { static_cast<FileFollower*>(follower)->TakeEvents(); }, this);
  }
}

FileFollower::~FileFollower() {
  Follow(std::string());
  if (inotify_ < 0) return;
  Fl::remove_fd(inotify_);
  close(inotify_);
}

void FileFollower::Follow(const std::string& path) {
  Fl::remove_timeout(Settled, this);
  const Watch file = std::exchange(file_, Watch());
  const Watch target = std::exchange(target_, Watch());
  path_ = path;
  if (!path.empty() && inotify_ >= 0) {
    file_ = WatchFolderOf(path);
    // Through any chain of links to the file at its end; where the path is no link, that is
    // the file itself, in the folder just watched.
    std::error_code error;
    const std::filesystem::path end = std::filesystem::canonical(path, error);
    if (!error) target_ = WatchFolderOf(end.string());
  }
  // inotify watches a folder once, whatever path names it: one watched again keeps its watch.
  for (const Watch& before : {file, target}) {
    if (before.folder >= 0 && before.folder != file_.folder && before.folder != target_.folder) {
      inotify_rm_watch(inotify_, before.folder);
    }
  }
}

FileFollower::Watch FileFollower::WatchFolderOf(const std::string& file) {
  const std::filesystem::path path(file);
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  const int watch = inotify_add_watch(inotify_, folder.c_str(), ChangeDone | ChangeBegun | IN_ONLYDIR);
  if (watch < 0) Warn("cannot follow the folder " + folder);
  return {watch, path.filename().string()};
}

void FileFollower::Settled(void* follower) { static_cast<FileFollower*>(follower)->changed_(); }

void FileFollower::TakeEvents() {
  bool done = false;
  bool begun = false;
  bool madeAnew = false;  // the path's own entry: it may now be another link, or none
  alignas(inotify_event) char buffer[4096];
  ssize_t length;
  while ((length = read(inotify_, buffer, sizeof buffer)) > 0) {
    for (ssize_t offset = 0; offset < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      const auto names = [event](const Watch& watch) {
        return event->wd == watch.folder && event->len > 0 && watch.name == event->name;
      };
      if ((event->mask & IN_Q_OVERFLOW) != 0) {
        done = done || file_.folder >= 0;  // events were lost: the file or the link may have changed
        madeAnew = done;
      } else if (names(file_) || names(target_)) {
        done = done || (event->mask & ChangeDone) != 0;
        begun = begun || (event->mask & ChangeBegun) != 0;
        madeAnew = madeAnew || (names(file_) && (event->mask & (IN_CREATE | IN_MOVED_TO)) != 0);
      }
    }
  }
  if (madeAnew) Follow(std::string(path_));
  if (done) {
    Fl::remove_timeout(Settled, this);
    changed_();
  } else if (begun && !Fl::has_timeout(Settled, this)) {
    Fl::add_timeout(FileSettleMilliseconds / 1000.0, Settled, this);
  }
}
