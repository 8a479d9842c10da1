#include "canvas/ReadableGlyphFace.h"

TGlyphFace& ReadableGlyphFace(int) { return DefaultGlyphFace(); }
