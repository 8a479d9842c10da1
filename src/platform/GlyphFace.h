#pragma once
// The face in which canvases draw their texts, and its glyphs as monochrome masks,
// rasterised once and kept. Knows nothing of canvases or bitmaps.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct TGlyph {
  int Advance = 0;  // how far the pen moves right
  int Left = 0;     // from the pen to the mask's first column
  int Top = 0;      // from the baseline up to the mask's first row
  int Width = 0;
  int Rows = 0;
  std::vector<uint8_t> Ink;  // Width × Rows, row by row: 1 where the glyph is painted
};

class TGlyphFace {
 public:
  // Loads the bitmap face at `path` at its 13-pixel strike; when that fails, fontconfig's
  // sans-serif at a character height of 11 pixels. Throws Exception when neither loads.
  explicit TGlyphFace(const std::string& path);
  ~TGlyphFace();
  TGlyphFace(const TGlyphFace&) = delete;
  TGlyphFace& operator=(const TGlyphFace&) = delete;

  // The face of every canvas: the "MS Sans Serif" of fonts-wine, loaded on first use.
  static TGlyphFace& Default();

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  // The height of a text's cell.
  int CellHeight() const { return ascent_ + descent_; }

  // A code point without a glyph of its own gets the face's missing-glyph sign.
  const TGlyph& Glyph(char32_t code);

 private:
  const TGlyph& Rasterised(char32_t code);

  struct FreeTypeFace;
  std::unique_ptr<FreeTypeFace> face_;
  int ascent_ = 0;
  int descent_ = 0;
  std::unordered_map<char32_t, TGlyph> glyphs_;
  // The chart's texts are digits: their glyphs are found without hashing at every redraw.
  std::array<const TGlyph*, 128> asciiGlyphs_{};
};
