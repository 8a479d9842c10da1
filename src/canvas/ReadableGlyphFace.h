#pragma once
// The readable chart's face at a screen's scale. Until its own face is baked it draws in the
// default face.

#include "canvas/GlyphFace.h"

constexpr int MaxReadableFaceScale = 4;
constexpr int ReadableFaceEmPixels = 12;  // at scale 1

TGlyphFace& ReadableGlyphFace(int scale);
