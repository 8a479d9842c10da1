#pragma once
// A canvas observer that keeps every call as one line of text: "fill L T R B", "move X Y",
// "line X Y" or "text X Y STRING". Other tools read this format; it must not change.
// Coloured, the lines also carry the colours that paint: "fill L T R B #RRGGBB",
// "hatch L T R B PATTERN SPACING THICKNESS #LINES #BACKGROUND", "line X Y #RRGGBB" and
// "text X Y #RRGGBB STRING" (the colour of its glyphs).

#include <string>
#include <vector>

#include "canvas/CanvasObserver.h"

std::string TraceLine(const TCanvasCall& call);
std::string ColouredTraceLine(const TCanvasCall& call);

class TCanvasTrace : public TCanvasObserver {
 public:
  explicit TCanvasTrace(bool coloured = false) : coloured_(coloured) {}
  void CanvasCalled(const TCanvasCall& call) override;
  std::vector<std::string> Lines;

 private:
  bool coloured_;
};
