#pragma once
// The glyph face on Linux: the bitmap "MS Sans Serif" of fonts-wine through FreeType.

#include <memory>
#include <string>

#include "canvas/GlyphFace.h"

class TFreeTypeGlyphFace : public TGlyphFace {
 public:
  // Loads the bitmap face at `path` at its 13-pixel strike; when that fails, fontconfig's
  // sans-serif at a character height of 11 pixels, without anti-aliasing. Throws Exception
  // when neither loads.
  explicit TFreeTypeGlyphFace(const std::string& path);
  ~TFreeTypeGlyphFace() override;

 private:
  TGlyph Rasterise(char32_t code) override;

  struct Face;
  std::unique_ptr<Face> face_;
};
