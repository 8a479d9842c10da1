#pragma once
// A glyph face rasterised when the program was built: its glyphs come out of a table compiled
// into the program, so that drawing the chart's first texts loads no font library and no font
// file, and the chart looks the same wherever the program runs.

#include <cstddef>

#include "canvas/GlyphFace.h"

struct TBakedGlyph {
  char32_t Code;
  int Advance;
  int Left;
  int Top;
  int Width;
  int Rows;
  const char* Ink;  // Width × Rows characters, row by row: '#' where the glyph is painted, '.' elsewhere
};

struct TBakedFace {
  int Ascent;
  int Descent;
  const TBakedGlyph* Glyphs;
  std::size_t GlyphCount;
  TBakedGlyph Missing;  // the sign of every code point the table does not hold
};

class TBakedGlyphFace : public TGlyphFace {
 public:
  explicit TBakedGlyphFace(const TBakedFace& face);

 private:
  TGlyph Rasterise(char32_t code) override;

  const TBakedFace& face_;
};

// The default face's table, written by bake-glyph-face as the program is built.
extern const TBakedFace BakedDefaultFace;
