/*
 * Picks the drawing scale: the LUMIVOR_SCALE variable first, else the X server's Xft.dpi resource
 * measured against 96 dpi, both read by ScaleFromText.
 */
#include "platform/fltk/ScreenScale.h"

#include <FL/x.H>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "canvas/ScaledPicture.h"

namespace {

constexpr double UnscaledDpi = 96;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> ScaleFromText(const char* text, double unit) {
  if (text == nullptr) return std::nullopt;
  const char* first = text;
  const char* last = text + std::strlen(text);
  while (first < last && IsBlank(*first)) ++first;
  while (last > first && IsBlank(last[-1])) --last;
  double value = 0;
  // from_chars reads the same number whatever the locale's decimal sign.
  const std::from_chars_result read = std::from_chars(first, last, value);
  // The whole trimmed text must be the number: "1.5x" stops before its end and is refused, as are
  // zero, negatives, infinities and NaN.
  if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value) || value <= 0) return std::nullopt;
  return WholePictureScale(value / unit);
}

int ScreenScale() {
  const char* chosen = std::getenv("LUMIVOR_SCALE");
  if (chosen != nullptr && *chosen != '\0') {
    if (const std::optional<int> scale = ScaleFromText(chosen, 1)) return *scale;
    std::fprintf(stderr, "lumivor: LUMIVOR_SCALE=%s is not a number above 0; the screen's own scale is taken\n",
                 chosen);
  }
  // An Xft.dpi of 192 passes 192 / 96 = 2 to WholePictureScale; where the resource is unset
  // XGetDefault gives null, and the scale is 1.
  return ScaleFromText(XGetDefault(fl_display, "Xft", "dpi"), UnscaledDpi).value_or(1);
}
