/*
 * Unpacks each pixel into red, green and blue bytes, packed row after row, and has libpng's
 * simplified API encode them as an 8-bit RGB PNG into the stream WriteOutputFile opens.
 */
#include "export/ChartPng.h"

#include <png.h>

#include <vector>

#include "canvas/Bitmap.h"
#include "export/OutputFile.h"

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error) {
  const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
  std::vector<png_byte> rgb;
  rgb.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t pixel = bitmap.Pixels()[i];
    // Red comes from bits 16–23, green from 8–15 and blue from 0–7; the top byte is dropped.
    rgb.insert(rgb.end(), {png_byte(pixel >> 16), png_byte(pixel >> 8), png_byte(pixel)});
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  const auto encode = [&](std::FILE* file, std::string& why) {
    if (png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0) return true;
    why = image.message;
    return false;
  };
  return WriteOutputFile(path, encode, error);
}
