/*
 * Turns each reported canvas call into one line of text, plain or with the colours that paint, and
 * the trace observer appends these lines in call order. Numbers are written in decimal and colours
 * as #RRGGBB.
 */
#include "canvas/CanvasTrace.h"

#include "canvas/HexColour.h"

namespace {

std::string Point(const TCanvasCall& call) { return std::to_string(call.X) + " " + std::to_string(call.Y); }

std::string Box(const TRect& rect) {
  return std::to_string(rect.Left) + " " + std::to_string(rect.Top) + " " + std::to_string(rect.Right) + " " +
         std::to_string(rect.Bottom);
}

}  // namespace

// The plain form leaves out every colour, and a hatch carries only its pattern name, as in "hatch
// 0 0 10 5 dots".
std::string TraceLine(const TCanvasCall& call) {
  switch (call.Kind) {
    case TCanvasCallKind::Fill:
      return "fill " + Box(call.Rect);
    case TCanvasCallKind::Hatch:
      return "hatch " + Box(call.Rect) + " " + HatchPatternName(call.Hatch.Pattern);
    case TCanvasCallKind::Move:
      return "move " + Point(call);
    case TCanvasCallKind::Line:
      return "line " + Point(call);
    case TCanvasCallKind::Text:
      return "text " + Point(call) + " " + call.Text;
  }
  // Reached only for a value outside the enum; the line is then empty.
  return {};
}

std::string ColouredTraceLine(const TCanvasCall& call) {
  switch (call.Kind) {
    case TCanvasCallKind::Fill:
      return "fill " + Box(call.Rect) + " " + HexColour(call.Brush);
    case TCanvasCallKind::Hatch:
      return "hatch " + Box(call.Rect) + " " + HatchPatternName(call.Hatch.Pattern) + " " +
             std::to_string(call.Hatch.Spacing) + " " + std::to_string(call.Hatch.Thickness) + " " +
             HexColour(call.Hatch.Lines) + " " + HexColour(call.Hatch.Background);
    case TCanvasCallKind::Move:
      return "move " + Point(call);
    case TCanvasCallKind::Line:
      return "line " + Point(call) + " " + HexColour(call.Pen);
    case TCanvasCallKind::Text:
      return "text " + Point(call) + " " + HexColour(call.Font) + " " + call.Text;
  }
  return {};
}

void TCanvasTrace::CanvasCalled(const TCanvasCall& call) {
  // The form is fixed at construction, so one trace never mixes plain and coloured lines.
  Lines.push_back(coloured_ ? ColouredTraceLine(call) : TraceLine(call));
}
