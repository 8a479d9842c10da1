#pragma once
// What every readable chart keeps, whatever the run and the picture: each text wholly inside
// the picture, no two texts' cells overlapping, and each text on a plain patch of the colour
// it was laid out on, in a colour that stands out from it at least 4.5 : 1.

#include "chart/ChartWording.h"
#include "chart/ReadableChartLayout.h"

// Words like the program's English ones, so that tests need no table of texts.
TChartWording TestWording();

void ExpectReadableChartProperties(const TReadableChart& chart);
