#pragma once
// The chart's two designs: the seed's, kept pixel for pixel, and the readable one with an
// axis, coloured parts, a legend and labels that never collide.

enum class TChartStyle { Seed, Readable };
