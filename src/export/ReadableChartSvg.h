#pragma once
// The readable chart as vector SVG: its rectangles on whole pixels, its hatchings as patterns
// anchored where the picture's are, and its texts as text in DejaVu Sans (or a face like it),
// each stretched or squeezed to the width the chart's own face gives it, so that another face
// neither clips nor overflows, and held inside its cell where a renderer does not stretch it.
// Every operation's bar says what it is in a title.

#include <string>

#include "chart/ReadableChartLayout.h"

class TGlyphFace;

// A document of `width` × `height` pixels showing the chart drawn in blocks of `blocks`
// pixels from the top-left corner, the strips that no whole block covers in white; `face` is
// the one the chart was laid out with, at `scale`.
std::string ReadableChartSvgDocument(const TReadableChart& chart, int width, int height, int blocks, int scale,
                                     TGlyphFace& face);
