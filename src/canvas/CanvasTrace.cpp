#include "canvas/CanvasTrace.h"

std::string TraceLine(const TCanvasCall& call) {
  const auto point = [&call] { return std::to_string(call.X) + " " + std::to_string(call.Y); };
  switch (call.Kind) {
    case TCanvasCallKind::Fill:
      return "fill " + std::to_string(call.Rect.Left) + " " + std::to_string(call.Rect.Top) + " " +
             std::to_string(call.Rect.Right) + " " + std::to_string(call.Rect.Bottom);
    case TCanvasCallKind::Move:
      return "move " + point();
    case TCanvasCallKind::Line:
      return "line " + point();
    case TCanvasCallKind::Text:
      return "text " + point() + " " + call.Text;
  }
  return {};
}
