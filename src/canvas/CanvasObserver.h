#pragma once
// What a canvas reports of each drawing call, so that a test or a tool can read a drawing
// as a list of calls, independent of the glyphs' shapes.

#include <string>

#include "canvas/Colors.h"
#include "canvas/Rect.h"

enum class TCanvasCallKind { Fill, Move, Line, Text };

struct TCanvasCall {
  TCanvasCallKind Kind;
  TRect Rect;               // Fill: the rectangle as given
  int X, Y;                 // Move, Line: the point; Text: the cell's top-left corner
  std::string Text;         // Text: the text as given
  int PenX, PenY;           // the pen position before the call: where a line starts
  TColor Brush, Pen, Font;  // the colours in effect
};

class TCanvasObserver {
 public:
  virtual ~TCanvasObserver() = default;
  virtual void CanvasCalled(const TCanvasCall& call) = 0;
};
