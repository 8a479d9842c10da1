#pragma once
// The face of the readable chart's texts: DejaVu Sans, anti-aliased, as FreeType rasterised
// it when the program was built, at each scale of a screen, so that every system draws the
// same pixels. It holds printable ASCII, Latin-1, the basic Cyrillic letters, "–", "—", "…"
// and "−"; any other character draws as "?".

#include "canvas/GlyphFace.h"

constexpr int MaxReadableFaceScale = 4;
// The em of the face at scale 1, in pixels.
constexpr int ReadableFaceEm = 12;

// DejaVu Sans, anti-aliased, at 12 × scale pixels a line's em, for scale 1 to
// MaxReadableFaceScale; a scale outside them gets the nearest of them.
TGlyphFace& ReadableGlyphFace(int scale);
