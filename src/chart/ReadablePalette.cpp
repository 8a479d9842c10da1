/*
 * Chooses the fill of each chart part and the colour of its label. A part takes one of eight
 * colours, or in high contrast one of eight black-on-white hatchings, picked by its index modulo
 * the count. Idle time gets its own hatch. A label takes whichever of black or white has the
 * higher contrast ratio, which is computed from each colour's relative luminance.
 */
#include "chart/ReadablePalette.h"

#include <algorithm>
#include <cmath>

namespace {

// Okabe and Ito's palette: orange, sky blue, bluish green, yellow, blue, vermilion, reddish
// purple, black.
constexpr TColor OkabeIto[PartFillCount] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442,
                                            0x0072B2, 0xD55E00, 0xCC79A7, 0x000000};

// Eight hatchings a reader tells apart in black on white.
constexpr THatchPattern Hatchings[PartFillCount] = {
    THatchPattern::ForwardDiagonal, THatchPattern::Horizontal,    THatchPattern::BackwardDiagonal,
    THatchPattern::Vertical,        THatchPattern::DiagonalCross, THatchPattern::Cross,
    THatchPattern::Solid,           THatchPattern::Blank,
};

// Turns one 0–255 channel into linear light: values up to 0.04045 are scaled linearly, larger ones
// follow the 2.4 power curve.
double Channel(unsigned value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Reads red, green and blue from bits 16–23, 8–15 and 0–7 and weights them by how bright each
// looks; white gives 1, black 0.
double Luminance(TColor color) {
  return 0.2126 * Channel(color >> 16 & 0xFF) + 0.7152 * Channel(color >> 8 & 0xFF) + 0.0722 * Channel(color & 0xFF);
}

}  // namespace

TPartFill PartFill(int index, bool highContrast, int scale) {
  // Fills repeat: index 9 takes slot 1, the same fill as index 1.
  const int slot = index % PartFillCount;
  if (!highContrast) return {false, OkabeIto[slot], {}};
  // Both sizes of the hatch grow with `scale`, so scale 2 draws the same pattern twice as large.
  return {true, clWhite, {Hatchings[slot], 6 * scale, scale, clBlack, clWhite}};
}

THatch IdleHatch(bool highContrast, int scale) {
  if (highContrast) return {THatchPattern::Dots, 4 * scale, scale, clBlack, clWhite};
  return {THatchPattern::ForwardDiagonal, 6 * scale, scale, 0xB0B0B0, 0xEBEBEB};
}

double ContrastRatio(TColor first, TColor second) {
  const double lighter = std::max(Luminance(first), Luminance(second));
  const double darker = std::min(Luminance(first), Luminance(second));
  // The 0.05 keeps black from dividing by zero: black on white gives 1.05 / 0.05 = 21, two equal
  // colours give 1.
  return (lighter + 0.05) / (darker + 0.05);
}

TColor LabelColorOn(TColor background) {
  // On a tie black is chosen.
  return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack : clWhite;
}
