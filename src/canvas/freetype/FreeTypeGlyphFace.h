#pragma once
// A glyph face read from a font file through FreeType: on Linux the bitmap "MS Sans Serif" of
// fonts-wine, which bake-glyph-face turns into the program's default face as it is built.

#include <memory>
#include <string>

#include "canvas/GlyphFace.h"

constexpr char MsSansSerifPath[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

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
