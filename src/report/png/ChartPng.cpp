#include "report/ChartPng.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "canvas/Bitmap.h"

namespace {

// A new file beside `path` for writing, readable as the user's other new files are.
std::FILE* CreateFileBeside(const std::string& path, std::string& temporary) {
  temporary = path + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return nullptr;
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  return fdopen(descriptor, "wb");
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

  std::string temporary;
  std::FILE* file = CreateFileBeside(path, temporary);
  if (file == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool encoded = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  const bool closed = std::fclose(file) == 0;
  if (encoded && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  error = "cannot write " + path + ": " + (encoded ? std::strerror(errno) : image.message);
  std::remove(temporary.c_str());
  return false;
}
