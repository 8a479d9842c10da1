#pragma once
// The readable chart's colours: a part's fill, kept on every row, from the Okabe–Ito palette,
// which readers with any common colour-vision deficiency tell apart; in high contrast a
// hatching instead. Labels go in black or white, whichever stands out more against the fill.

#include "canvas/Colors.h"
#include "canvas/Hatching.h"

constexpr int PartFillCount = 8;

struct TPartFill {
  bool Hatched;  // high contrast: the hatch; otherwise the solid colour
  TColor Color;
  THatch Hatch;
};

// The fill of the part at `index` in the run's jobs; fills repeat beyond PartFillCount.
// Hatchings are drawn with lines `scale` pixels thick.
TPartFill PartFill(int index, bool highContrast, int scale);

// The hatching of idle time: light grey with diagonal lines, or in high contrast dots.
THatch IdleHatch(bool highContrast, int scale);

// The contrast ratio of two colours as the web's accessibility guidelines define it, from 1
// (the same) to 21 (black on white).
double ContrastRatio(TColor first, TColor second);

// Black or white, whichever has the higher contrast against `background`.
TColor LabelColorOn(TColor background);
