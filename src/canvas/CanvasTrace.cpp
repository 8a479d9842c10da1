#include "canvas/CanvasTrace.h"

#include <cstdio>

namespace {

std::string Point(const TCanvasCall& call) { return std::to_string(call.X) + " " + std::to_string(call.Y); }

std::string Box(const TRect& rect) {
  return std::to_string(rect.Left) + " " + std::to_string(rect.Top) + " " + std::to_string(rect.Right) + " " +
         std::to_string(rect.Bottom);
}

std::string Colour(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

}  // namespace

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
  return {};
}

std::string ColouredTraceLine(const TCanvasCall& call) {
  switch (call.Kind) {
    case TCanvasCallKind::Fill:
      return "fill " + Box(call.Rect) + " " + Colour(call.Brush);
    case TCanvasCallKind::Hatch:
      return "hatch " + Box(call.Rect) + " " + HatchPatternName(call.Hatch.Pattern) + " " +
             std::to_string(call.Hatch.Spacing) + " " + std::to_string(call.Hatch.Thickness) + " " +
             Colour(call.Hatch.Lines) + " " + Colour(call.Hatch.Background);
    case TCanvasCallKind::Move:
      return "move " + Point(call);
    case TCanvasCallKind::Line:
      return "line " + Point(call) + " " + Colour(call.Pen);
    case TCanvasCallKind::Text:
      return "text " + Point(call) + " " + Colour(call.Font) + " " + call.Text;
  }
  return {};
}

void TCanvasTrace::CanvasCalled(const TCanvasCall& call) {
  Lines.push_back(coloured_ ? ColouredTraceLine(call) : TraceLine(call));
}
