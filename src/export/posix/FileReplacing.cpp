#include "export/FileReplacing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "export/posix/ScratchFile.h"

namespace {

constexpr int MaxLinksFollowed = 40;  // as many as the system follows in a path

// The file `path` names, its symbolic links followed whether or not that file is there yet:
// the new file replaces that file, and the links stay as they are.
std::filesystem::path FileNamedBy(std::filesystem::path path, std::error_code& error) {
  for (int followed = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)); ++followed) {
    if (followed == MaxLinksFollowed) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return path;
    }
    path = path.parent_path() / std::filesystem::read_symlink(path, error);
    if (error) return path;
  }
  error.clear();  // a file that is not there yet is written anew
  return path;
}

// The permissions of the file that is there, or those the user's new files get.
mode_t PermissionsFor(const std::filesystem::path& target) {
  struct stat status;
  if (stat(target.c_str(), &status) == 0) return status.st_mode & 0777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Fills `file`, has the system keep it on disk, and closes it.
bool WriteAndClose(const TContentWriter& write, std::FILE* file, std::string& why) {
  bool written = WriteAndFlush(write, file, why);
  if (written && fsync(fileno(file)) != 0) {
    written = false;
    why = std::strerror(errno);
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
  std::error_code linkError;
  const std::filesystem::path target = FileNamedBy(path, linkError);
  if (linkError) {
    error = cannot + linkError.message();
    return false;
  }
  TScratchFile scratch(target.has_parent_path() ? target.parent_path() : ".", PermissionsFor(target));
  std::FILE* file = scratch.Descriptor() >= 0 ? fdopen(scratch.Descriptor(), "wb") : nullptr;
  if (file == nullptr) {
    error = cannot + std::strerror(errno);
    return false;
  }
  scratch.ReleaseDescriptor();
  std::string why;
  bool written = WriteAndClose(write, file, why);
  if (written && !scratch.RenameOver(target)) {
    written = false;
    why = std::strerror(errno);
  }
  if (!written) error = cannot + why;
  return written;
}
