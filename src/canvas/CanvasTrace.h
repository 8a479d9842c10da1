#pragma once
// A canvas observer that keeps every call as one line of text: "fill L T R B", "move X Y",
// "line X Y" or "text X Y STRING". Other tools read this format; it must not change.

#include <string>
#include <vector>

#include "canvas/CanvasObserver.h"

std::string TraceLine(const TCanvasCall& call);

class TCanvasTrace : public TCanvasObserver {
 public:
  void CanvasCalled(const TCanvasCall& call) override { Lines.push_back(TraceLine(call)); }
  std::vector<std::string> Lines;
};
