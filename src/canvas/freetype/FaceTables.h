#pragma once
// The C++ sources of the glyph tables that bake-glyph-face writes as the programs are built,
// each a face as FreeType rasterises it. Both throw std::runtime_error when the font is
// missing.

#include <string>

// BakedDefaultFace (BakedGlyphFace.h): "MS Sans Serif" or, without fonts-wine, fontconfig's
// sans-serif, without anti-aliasing.
std::string DefaultFaceTable();

// BakedReadableFaces (PackedGlyphFace.h): DejaVu Sans, anti-aliased, at every scale.
std::string ReadableFaceTable();
