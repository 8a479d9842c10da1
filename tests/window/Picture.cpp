/*
 * Moves pictures between PNG files and Picture's 32-bit pixels through libpng's simplified API,
 * always as BGRA. Reading clears the alpha byte, so pixels compare as 0xRRGGBB. Writing sets alpha
 * to opaque on a copy and leaves the caller's picture untouched. Any libpng failure throws
 * runtime_error naming the path.
 */
#include "Picture.h"

#include <png.h>

#include <stdexcept>

namespace {

// On a little-endian machine BGRA bytes are the words 0xAARRGGBB.
png_image Header(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_BGRA;
  return image;
}

}  // namespace

Picture ReadPng(const std::string& path) {
  png_image image = Header(0, 0);
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("cannot read " + path);
  // Set after begin_read, which fills format from the file, so finish_read converts whatever the
  // file stores into BGRA.
  image.format = PNG_FORMAT_BGRA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot decode " + path);
  }
  for (uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
  return picture;
}

void WritePng(const Picture& picture, const std::string& path) {
  png_image image = Header(picture.width, picture.height);
  std::vector<uint32_t> opaque(picture.pixels);
  for (uint32_t& pixel : opaque) pixel |= 0xFF000000;
  if (!png_image_write_to_file(&image, path.c_str(), 0, opaque.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + path);
  }
}
