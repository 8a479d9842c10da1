#pragma once
// The face in which a canvas draws its texts: its metrics, and each glyph as a mask of
// coverage, rasterised once and kept. Each system has a default face of its own behind this (on
// Linux a table that FreeType rasterised as the program was built, on Windows GDI); a test may
// put a face of its own in its place.

#include <cstdint>
#include <unordered_map>
#include <vector>

struct TGlyph {
  int Advance = 0;  // how far the pen moves right
  int Left = 0;     // from the pen to the mask's first column
  int Top = 0;      // from the baseline up to the mask's first row
  int Width = 0;
  int Rows = 0;
  // Width × Rows, row by row: how much of each pixel the glyph covers, from 0 (none) to 255
  // (all of it); a face without anti-aliasing gives only those two.
  std::vector<uint8_t> Ink;
};

class TGlyphFace {
 public:
  virtual ~TGlyphFace() = default;
  TGlyphFace(const TGlyphFace&) = delete;
  TGlyphFace& operator=(const TGlyphFace&) = delete;

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  // The height of a text's cell.
  int CellHeight() const { return ascent_ + descent_; }

  // A code point without a glyph of its own gets the face's missing-glyph sign.
  const TGlyph& Glyph(char32_t code);

 protected:
  TGlyphFace() = default;
  void SetMetrics(int ascent, int descent);
  // Called once per code point.
  virtual TGlyph Rasterise(char32_t code) = 0;

 private:
  int ascent_ = 0;
  int descent_ = 0;
  std::unordered_map<char32_t, TGlyph> glyphs_;
};

// The face of every canvas that is given none: "MS Sans Serif" at a character height of
// 11 pixels, loaded on first use. Defined by the system's face file.
TGlyphFace& DefaultGlyphFace();
