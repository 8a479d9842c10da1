/*
 * Decodes a PNG through libpng's simplified API into the 0x00RRGGBB pixels that Picture compares,
 * and throws when the file cannot be opened or decoded.
 */
#include "Picture.h"

#include <png.h>

#include <stdexcept>

Picture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("cannot read " + path);
  image.format = PNG_FORMAT_BGRA;  // on a little-endian machine: the words 0xAARRGGBB
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot decode " + path);
  }
  // Drops the alpha byte, so opaque white 0xFFFFFFFF compares as 0x00FFFFFF.
  for (uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
  return picture;
}
