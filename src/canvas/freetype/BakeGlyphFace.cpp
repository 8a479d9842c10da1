// bake-glyph-face FACE OUTPUT: writes the C++ table of a glyph face that the programs draw
// from, as FreeType rasterises it: FACE "default" for the default face (BakedGlyphFace.h),
// "readable" for the readable chart's (PackedGlyphFace.h).

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include "canvas/freetype/FaceTables.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "default") != 0 && std::strcmp(argv[1], "readable") != 0)) {
    std::fputs("usage: bake-glyph-face default|readable OUTPUT\n", stderr);
    return 2;
  }
  std::string table;
  try {
    table = std::strcmp(argv[1], "default") == 0 ? DefaultFaceTable() : ReadableFaceTable();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake-glyph-face: %s\n", error.what());
    return 1;
  }
  std::ofstream output(argv[2], std::ios::binary);
  if (!(output << table).flush()) {
    std::fprintf(stderr, "bake-glyph-face: %s cannot be written\n", argv[2]);
    output.close();
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
