#include "report/ChartPng.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "canvas/Bitmap.h"

namespace {

constexpr int MaxLinksFollowed = 40;  // as many as the system follows in a path

// The file `path` names, its symbolic links followed whether or not that file is there yet:
// the picture replaces that file, and the links stay as they are.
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

// A new file with the given permissions in the target's folder, under a short name of its
// own, so that a target whose name is as long as the system allows can still be replaced.
std::FILE* CreateScratchFile(const std::filesystem::path& target, mode_t permissions, std::string& scratch) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  scratch = (folder / ".lumivor-report-XXXXXX").string();
  const int descriptor = mkstemp(scratch.data());
  if (descriptor < 0) return nullptr;
  std::FILE* file = fchmod(descriptor, permissions) == 0 ? fdopen(descriptor, "wb") : nullptr;
  if (file != nullptr) return file;
  const int cause = errno;
  close(descriptor);
  unlink(scratch.c_str());
  errno = cause;
  return nullptr;
}

// Encodes the picture into `file`, has the system keep it on disk, and closes the file.
bool WriteAndClose(png_image& image, const std::vector<png_byte>& rgb, std::FILE* file, std::string& why) {
  bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  if (!written) {
    why = image.message;
  } else if (std::fflush(file) != 0 || fsync(fileno(file)) != 0) {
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

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error) {
  const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
  std::vector<png_byte> rgb;
  rgb.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t pixel = bitmap.Pixels()[i];
    rgb.insert(rgb.end(), {png_byte(pixel >> 16), png_byte(pixel >> 8), png_byte(pixel)});
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;

  const std::string cannot = "cannot write " + path + ": ";
  std::error_code linkError;
  const std::filesystem::path target = FileNamedBy(path, linkError);
  if (linkError) {
    error = cannot + linkError.message();
    return false;
  }
  std::string scratch;
  std::FILE* file = CreateScratchFile(target, PermissionsFor(target), scratch);
  if (file == nullptr) {
    error = cannot + std::strerror(errno);
    return false;
  }
  std::string why;
  bool written = WriteAndClose(image, rgb, file, why);
  if (written && std::rename(scratch.c_str(), target.c_str()) != 0) {
    written = false;
    why = std::strerror(errno);
  }
  if (written) return true;
  unlink(scratch.c_str());
  error = cannot + why;
  return false;
}
