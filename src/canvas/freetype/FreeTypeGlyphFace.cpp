/*
 * Rasterises glyphs through FreeType when the faces are baked. The one-argument constructor takes
 * a 13-pixel bitmap strike, or else fontconfig's sans-serif at 11 pixels, monochrome. The
 * two-argument constructor takes a scalable face at a given em, anti-aliased. The private Face
 * owns the FreeType library and face, freeing the face before the library. Metrics are set once a
 * face is open. Rasterise renders with flags chosen by antiAliased and copies FreeType's bitmap
 * into one coverage byte per pixel.
 */
#include "canvas/freetype/FreeTypeGlyphFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace {

constexpr int StrikeHeight = 13;     // 8 points at 96 dpi: ascent 11, descent 2
constexpr int CharacterHeight = 11;  // the same size for a scalable substitute

// Positions are 26.6 fixed point; adding 32, half a pixel, before the shift rounds to nearest, so
// 96 (1.5 pixels) gives 2 and 95 gives 1.
int WholePixels(FT_Pos position) { return static_cast<int>((position + 32) >> 6); }

// How much of the pixel in `column` of the bitmap's `line` the glyph covers: FreeType's grey
// level where the face is anti-aliased, otherwise all of it or nothing.
uint8_t Coverage(const FT_Bitmap& bitmap, const unsigned char* line, int column, bool antiAliased) {
  // Mono rows pack eight pixels a byte, leftmost in the high bit: column 10 reads bit 5 of byte 1.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[column >> 3] >> (7 - (column & 7))) & 1 ? 255 : 0;
  if (antiAliased) return line[column];
  // A grey bitmap for a face that is not anti-aliased is cut at half coverage, so 128 and above
  // counts as full ink.
  return line[column] >= 128 ? 255 : 0;
}

// The file and face index of fontconfig's sans-serif, or an empty path.
std::string SansSerifFile(int& index) {
  std::string path;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

}  // namespace

struct TFreeTypeGlyphFace::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  bool antiAliased = false;

  Face() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot be started");
  }
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  bool OpenStrike(const std::string& path) {
    if (!Open(path, 0)) return false;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      // Only a strike exactly 13 pixels high is taken; a face without one fails here, and the
      // constructor falls back to sans-serif.
      if (face->available_sizes[i].height == StrikeHeight) return FT_Select_Size(face, i) == 0;
    }
    return false;
  }

  bool OpenScalable(const std::string& path, int index, int em) {
    return Open(path, index) && FT_IS_SCALABLE(face) && FT_Set_Pixel_Sizes(face, 0, em) == 0;
  }

  FT_Int32 LoadFlags() const {
    return antiAliased ? FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT
                       : FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
  }

  bool Open(const std::string& path, int index) {
    // Dropping any earlier face lets OpenScalable follow an OpenStrike that opened the file but
    // found no strike.
    if (face != nullptr) FT_Done_Face(face);
    face = nullptr;
    return !path.empty() && FT_New_Face(library, path.c_str(), index, &face) == 0;
  }
};

TFreeTypeGlyphFace::TFreeTypeGlyphFace(const std::string& path) : face_(std::make_unique<Face>()) {
  int index = 0;
  // SansSerifFile runs only when the strike fails; an empty path from it makes Open fail, which
  // leads to the throw.
  if (!face_->OpenStrike(path) && !face_->OpenScalable(SansSerifFile(index), index, CharacterHeight)) {
    throw std::runtime_error("no face for texts: neither " + path + " nor a sans-serif face can be loaded");
  }
  SetSizeMetrics();
}

TFreeTypeGlyphFace::TFreeTypeGlyphFace(const std::string& path, int em) : face_(std::make_unique<Face>()) {
  if (!face_->OpenScalable(path, 0, em)) throw std::runtime_error(path + " cannot be loaded as a scalable face");
  face_->antiAliased = true;
  SetSizeMetrics();
}

void TFreeTypeGlyphFace::SetSizeMetrics() {
  const FT_Size_Metrics& metrics = face_->face->size->metrics;
  SetMetrics(WholePixels(metrics.ascender), -WholePixels(metrics.descender));
}

TFreeTypeGlyphFace::~TFreeTypeGlyphFace() = default;

TGlyph TFreeTypeGlyphFace::Rasterise(char32_t code) {
  TGlyph glyph;
  FT_Face face = face_->face;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // A glyph that will not load comes back as a default-constructed TGlyph with no ink.
  if (FT_Load_Glyph(face, index, face_->LoadFlags()) != 0) return glyph;

  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.Advance = WholePixels(slot->advance.x);
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Rows = static_cast<int>(bitmap.rows);
  glyph.Ink.resize(static_cast<std::size_t>(glyph.Width) * glyph.Rows);
  for (int row = 0; row < glyph.Rows; ++row) {
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < glyph.Width; ++column) {
      glyph.Ink[static_cast<std::size_t>(row) * glyph.Width + column] =
          Coverage(bitmap, line, column, face_->antiAliased);
    }
  }
  return glyph;
}
