#pragma once

// A rectangle of pixels: Left and Top lie inside it, Right and Bottom just outside.
struct TRect {
  int Left, Top, Right, Bottom;
};
