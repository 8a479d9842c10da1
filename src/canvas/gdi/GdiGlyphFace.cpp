#include "canvas/gdi/GdiGlyphFace.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

constexpr int CharacterHeight = 11;  // 8 points at 96 dpi
// Room on either side of the advance for a glyph that reaches past its cell, as an italic
// or a wide letter of a raster font may.
constexpr int Overhang = 4;

std::wstring Utf16(char32_t code) {
  if (code < 0x10000) return std::wstring(1, static_cast<wchar_t>(code));
  code -= 0x10000;
  return {static_cast<wchar_t>(0xD800 + (code >> 10)), static_cast<wchar_t>(0xDC00 + (code & 0x3FF))};
}

}  // namespace

// A memory device context with the font selected. GetGlyphOutline gives no bitmap for a
// raster font such as the real "MS Sans Serif", so each glyph is drawn with TextOut into a
// 32-bit section, white on black, and read back; without anti-aliasing a pixel is either.
struct TGdiGlyphFace::Gdi {
  HDC dc = nullptr;
  HFONT font = nullptr;
  HGDIOBJ previousFont = nullptr;

  ~Gdi() {
    if (previousFont != nullptr) SelectObject(dc, previousFont);
    if (font != nullptr) DeleteObject(font);
    if (dc != nullptr) DeleteDC(dc);
  }
};

TGdiGlyphFace::TGdiGlyphFace() : gdi_(std::make_unique<Gdi>()) {
  gdi_->dc = CreateCompatibleDC(nullptr);
  gdi_->font =
      CreateFontW(-CharacterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  if (gdi_->dc == nullptr || gdi_->font == nullptr) throw std::runtime_error("GDI gives no \"MS Sans Serif\"");
  gdi_->previousFont = SelectObject(gdi_->dc, gdi_->font);
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(gdi_->dc, &metrics)) throw std::runtime_error("GDI gives no metrics of \"MS Sans Serif\"");
  SetMetrics(metrics.tmAscent, metrics.tmDescent);
}

TGdiGlyphFace::~TGdiGlyphFace() = default;

TGlyph TGdiGlyphFace::Rasterise(char32_t code) {
  TGlyph glyph;
  const std::wstring text = Utf16(code);
  const int length = static_cast<int>(text.size());
  SIZE extent{};
  if (!GetTextExtentPoint32W(gdi_->dc, text.c_str(), length, &extent)) return glyph;

  const int width = extent.cx + 2 * Overhang;
  const int rows = CellHeight();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -rows;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(gdi_->dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section == nullptr) return glyph;
  const HGDIOBJ previousBitmap = SelectObject(gdi_->dc, section);
  std::memset(bits, 0, static_cast<std::size_t>(width) * rows * 4);
  SetBkMode(gdi_->dc, TRANSPARENT);
  SetTextColor(gdi_->dc, RGB(255, 255, 255));
  TextOutW(gdi_->dc, Overhang, 0, text.c_str(), length);
  GdiFlush();

  glyph.Advance = extent.cx;
  glyph.Left = -Overhang;
  glyph.Top = Ascent();
  glyph.Width = width;
  glyph.Rows = rows;
  glyph.Ink.resize(static_cast<std::size_t>(width) * rows);
  const auto* pixels = static_cast<const uint32_t*>(bits);
  for (std::size_t i = 0; i < glyph.Ink.size(); ++i) glyph.Ink[i] = (pixels[i] & 0xFFFFFF) != 0 ? 255 : 0;

  SelectObject(gdi_->dc, previousBitmap);
  DeleteObject(section);
  return glyph;
}

TGlyphFace& DefaultGlyphFace() {
  static TGdiGlyphFace face;
  return face;
}
