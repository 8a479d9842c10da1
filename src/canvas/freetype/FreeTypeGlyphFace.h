#pragma once
// A glyph face read from a font file through FreeType: on Linux the bitmap "MS Sans Serif" of
// fonts-wine and DejaVu Sans of fonts-dejavu-core, which bake-glyph-face turns into the
// program's default face and its readable face as it is built.

#include <memory>
#include <string>

#include "canvas/GlyphFace.h"

constexpr char MsSansSerifPath[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr char DejaVuSansPath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TFreeTypeGlyphFace : public TGlyphFace {
 public:
  // Loads the bitmap face at `path` at its 13-pixel strike; when that fails, fontconfig's
  // sans-serif at a character height of 11 pixels, without anti-aliasing. Throws Exception
  // when neither loads.
  explicit TFreeTypeGlyphFace(const std::string& path);
  // Loads the scalable face at `path` at an em of `em` pixels, anti-aliased and hinted
  // lightly: the hinting moves outlines only up and down, so that horizontal strokes, the
  // baseline and the tops of the letters fall on whole pixels, and leaves their widths and
  // spacing as drawn. The metrics are whole pixels. Throws std::runtime_error when it does
  // not load.
  TFreeTypeGlyphFace(const std::string& path, int em);
  ~TFreeTypeGlyphFace() override;

 private:
  TGlyph Rasterise(char32_t code) override;
  void SetSizeMetrics();

  struct Face;
  std::unique_ptr<Face> face_;
};
