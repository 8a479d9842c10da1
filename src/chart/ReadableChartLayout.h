#pragma once
// Where everything of the readable chart goes, as a list of shapes in painting order: rows of
// bars for machine 1 at the top down to the last machine, a time axis beneath them, a legend
// under it and a caption above. A label that would not fit, or would touch another, is left
// out rather than drawn over anything. Computes only; paints nothing.

#include <string>
#include <vector>

#include "canvas/Colors.h"
#include "canvas/Hatching.h"
#include "canvas/Rect.h"
#include "chart/ChartWording.h"
#include "model/ScheduleRun.h"

class TGlyphFace;

enum class TChartShapeKind { Fill, Hatch, Text };

struct TChartShape {
  TChartShapeKind Kind;
  TRect Box;          // Fill, Hatch: the rectangle; Text: the text's cell
  TColor Color = 0;   // Fill: its colour; Text: its glyphs'
  THatch Hatch = {};  // Hatch
  std::string Text;   // Text
  TColor Under = 0;   // Text: the colour beneath its cell
  std::string Title;  // what the shape stands for, for readers of a vector file; often empty
};

struct TReadableChart {
  int Width = 0;
  int Height = 0;
  std::vector<TChartShape> Shapes;
};

// The chart of `run` on a picture of `width` × `height` pixels on a screen of `scale` (every
// length scaled by it), its texts in `face`. The plot spans the makespan, or a `timeExtent`
// beyond it, so that two charts of one width share one scale: the run's bars and axis then
// end short of the plot's right edge.
TReadableChart LayOutReadableChart(const TScheduleRun& run, const TChartWording& wording, int width, int height,
                                   int scale, bool highContrast, TGlyphFace& face, int64_t timeExtent = 0);
