// The default face's table: the printable ASCII characters, the only ones the chart's numbers
// need, and the missing-glyph sign, as FreeType rasterises them from "MS Sans Serif" (or,
// without fonts-wine, from fontconfig's sans-serif).

#include <sstream>
#include <string>

#include "canvas/freetype/FaceTables.h"
#include "canvas/freetype/FreeTypeGlyphFace.h"

namespace {

constexpr char32_t FirstPrintable = U' ';
constexpr char32_t LastPrintable = U'~';
// A noncharacter: no face maps it, so it gives the face's missing-glyph sign.
constexpr char32_t Unmapped = 0xFFFF;

// One glyph's table entry, its ink one string literal a row.
std::string Entry(char32_t code, const TGlyph& glyph) {
  std::ostringstream entry;
  entry << "{" << static_cast<unsigned long>(code) << ", " << glyph.Advance << ", " << glyph.Left << ", " << glyph.Top
        << ", " << glyph.Width << ", " << glyph.Rows << ",";
  if (glyph.Ink.empty()) entry << " \"\"";
  for (int row = 0; row < glyph.Rows && !glyph.Ink.empty(); ++row) {
    entry << "\n     \"";
    for (int column = 0; column < glyph.Width; ++column) {
      entry << (glyph.Ink[static_cast<std::size_t>(row) * glyph.Width + column] != 0 ? '#' : '.');
    }
    entry << "\"";
  }
  entry << "}";
  return entry.str();
}

}  // namespace

std::string DefaultFaceTable() {
  TFreeTypeGlyphFace face(MsSansSerifPath);
  std::ostringstream table;
  table << "// Written by bake-glyph-face as the program is built.\n"
           "#include <iterator>\n\n"
           "#include \"canvas/BakedGlyphFace.h\"\n\n"
           "namespace {\n"
           "const TBakedGlyph Glyphs[] = {\n";
  for (char32_t code = FirstPrintable; code <= LastPrintable; ++code) {
    table << "    " << Entry(code, face.Glyph(code)) << ",\n";
  }
  table << "};\n"
           "}  // namespace\n\n"
           "const TBakedFace BakedDefaultFace = {"
        << face.Ascent() << ", " << face.Descent() << ", Glyphs, std::size(Glyphs),\n    "
        << Entry(0, face.Glyph(Unmapped)) << "};\n";
  return table.str();
}
