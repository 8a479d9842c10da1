/*
 * Answers two questions about the user's folders with POSIX calls: write access by stat and
 * access, and the pictures folder by running xdg-user-dir through posix_spawnp and reading its
 * first line, with the home folder as fallback.
 */
#include "platform/fltk/UserFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

extern char** environ;

namespace {

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The first line the program prints, where it ends with status 0. It is found on the search
// path and run without a shell, its input empty; its errors go to the program's own.
std::optional<std::string> FirstLineOf(const std::vector<std::string>& command) {
  int ends[2];
  // O_CLOEXEC keeps both pipe ends out of the child, except the write end that dup2 places on its
  // standard output.
  if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end before reading, or read would never see end of file.
  close(ends[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; started && (got = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(ends[0]);
  int status = 0;
  if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  // Without a newline, find gives npos and the whole output is kept.
  return output.substr(0, output.find('\n'));
}

std::string HomeFolder() {
  // HOME wins when set and non-empty; else the password database, and "/" when that has no entry.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_dir : "/";
}

}  // namespace

bool UserMayWriteIn(const std::string& folder) { return IsFolder(folder) && access(folder.c_str(), W_OK | X_OK) == 0; }

std::string UserPicturesFolder() {
  const std::optional<std::string> named = FirstLineOf({"xdg-user-dir", "PICTURES"});
  return named && IsFolder(*named) ? *named : HomeFolder();
}
