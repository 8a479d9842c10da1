#pragma once
// An anti-aliased glyph face rasterised when the program was built: its glyphs come out of a
// table compiled into the program, their coverage packed (PackedCoverage.h), and each is
// unpacked the first time it is drawn. A code point the table does not hold draws as its "?".

#include <cstddef>
#include <cstdint>

#include "canvas/GlyphFace.h"
#include "canvas/ReadableGlyphFace.h"

// A byte holds each size at every scale of the readable face; the compiler refuses a table
// with a value that does not fit.
struct TPackedGlyph {
  char32_t Code;
  uint32_t Coverage;  // where its packed coverage begins in the face's bytes
  int8_t Advance;
  int8_t Left;
  int8_t Top;
  int8_t Width;
  int8_t Rows;
};

struct TPackedFace {
  int Ascent;
  int Descent;
  const TPackedGlyph* Glyphs;  // in the order of their code points, "?" among them
  std::size_t GlyphCount;
  const uint8_t* Coverage;
};

class TPackedGlyphFace : public TGlyphFace {
 public:
  explicit TPackedGlyphFace(const TPackedFace& face);

 private:
  TGlyph Rasterise(char32_t code) override;
  const TPackedGlyph& Packed(char32_t code) const;

  const TPackedFace& face_;
};

// The readable face's tables, scale 1 first, written by bake-glyph-face as the program is
// built.
extern const TPackedFace BakedReadableFaces[MaxReadableFaceScale];
