// The readable face's tables: DejaVu Sans at each scale, every glyph's coverage packed, the
// glyphs that look alike (the Cyrillic letters drawn as Latin ones, the no-break space as the
// space) sharing their bytes.

#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "canvas/PackedCoverage.h"
#include "canvas/ReadableGlyphFace.h"
#include "canvas/freetype/FaceTables.h"
#include "canvas/freetype/FreeTypeGlyphFace.h"

namespace {

// Printable ASCII, Latin-1's signs and letters, the basic Cyrillic letters, the dashes, the
// ellipsis and the minus sign: in the order of their code points, as the face looks them up.
constexpr std::pair<char32_t, char32_t> Baked[] = {
    {U' ', U'~'}, {0xA0, 0xFF}, {0x400, 0x45F}, {0x2013, 0x2014}, {0x2026, 0x2026}, {0x2212, 0x2212},
};
constexpr int BytesALine = 20;

// The glyphs of the face at `scale`, named GlyphsN after it, and their packed coverage,
// CoverageN.
std::string ScaleTables(TGlyphFace& face, int scale) {
  std::vector<uint8_t> coverage;
  std::map<std::vector<uint8_t>, std::size_t> offsets;
  std::ostringstream tables;
  tables << "const TPackedGlyph Glyphs" << scale << "[] = {\n";
  for (const auto& [first, last] : Baked) {
    for (char32_t code = first; code <= last; ++code) {
      const TGlyph& glyph = face.Glyph(code);
      const std::vector<uint8_t> packed = PackedCoverage(glyph.Ink, glyph.Width);
      const auto [known, added] = offsets.emplace(packed, coverage.size());
      if (added) coverage.insert(coverage.end(), packed.begin(), packed.end());
      tables << "    {" << static_cast<unsigned long>(code) << ", " << known->second << ", " << glyph.Advance << ", "
             << glyph.Left << ", " << glyph.Top << ", " << glyph.Width << ", " << glyph.Rows << "},\n";
    }
  }
  tables << "};\nconst uint8_t Coverage" << scale << "[] = {" << std::hex << std::setfill('0');
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    tables << (i % BytesALine == 0 ? "\n    " : " ") << "0x" << std::setw(2) << int{coverage[i]} << ",";
  }
  tables << "\n};\n";
  return tables.str();
}

}  // namespace

std::string ReadableFaceTable() {
  std::ostringstream tables;
  std::ostringstream faces;
  for (int scale = 1; scale <= MaxReadableFaceScale; ++scale) {
    TFreeTypeGlyphFace face(DejaVuSansPath, ReadableFaceEm * scale);
    tables << ScaleTables(face, scale);
    faces << "    {" << face.Ascent() << ", " << face.Descent() << ", Glyphs" << scale << ", std::size(Glyphs" << scale
          << "), Coverage" << scale << "},\n";
  }
  return "// Written by bake-glyph-face as the program is built.\n"
         "#include <iterator>\n\n"
         "#include \"canvas/PackedGlyphFace.h\"\n\n"
         "namespace {\n" +
         tables.str() +
         "}  // namespace\n\n"
         "const TPackedFace BakedReadableFaces[MaxReadableFaceScale] = {\n" +
         faces.str() + "};\n";
}
