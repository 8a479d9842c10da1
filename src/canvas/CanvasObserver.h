#pragma once
// What a canvas reports of each drawing call, so that a test or a tool can read a drawing
// as a list of calls, independent of the glyphs' shapes.

#include <string>

#include "canvas/Colors.h"
#include "canvas/Hatching.h"
#include "canvas/Rect.h"

enum class TCanvasCallKind { Fill, Hatch, Move, Line, Text };

// bsClear: texts leave their cells as they are, only the glyphs are painted.
enum TBrushStyle { bsSolid, bsClear };

struct TCanvasCall {
  TCanvasCallKind Kind;
  TRect Rect;               // Fill, Hatch: the rectangle as given
  int X, Y;                 // Move, Line: the point; Text: the cell's top-left corner
  std::string Text;         // Text: the text as given
  int PenX, PenY;           // the pen position before the call: where a line starts
  TColor Brush, Pen, Font;  // the colours in effect
  TBrushStyle BrushStyle;
  THatch Hatch;  // Hatch: the hatch as given
};

class TCanvasObserver {
 public:
  virtual ~TCanvasObserver() = default;
  virtual void CanvasCalled(const TCanvasCall& call) = 0;
};
