#pragma once
// The glyph face on Windows: the system's "MS Sans Serif" through GDI.

#include <memory>

#include "canvas/GlyphFace.h"

class TGdiGlyphFace : public TGlyphFace {
 public:
  // The face at a character height of 11 pixels, without anti-aliasing: the ascent, descent
  // and advances are the font's own. Throws std::runtime_error when GDI cannot give it.
  TGdiGlyphFace();
  ~TGdiGlyphFace() override;

 private:
  TGlyph Rasterise(char32_t code) override;

  struct Gdi;
  std::unique_ptr<Gdi> gdi_;
};
