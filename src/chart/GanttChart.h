#pragma once
// The run's schedule as a Gantt chart on the image's picture: one row per machine line that
// holds operations, machine 1 at the bottom, time scaled so that the makespan spans the
// image's width less 40 pixels, in the designed colours (grey background, white lines,
// fuchsia texts) unless told others. Keeps nothing between calls.

#include "canvas/Bitmap.h"
#include "canvas/Rect.h"
#include "chart/ChartColours.h"
#include "model/ScheduleRun.h"

// Sizes the picture to the image's `width` × `height` (height first), clears `clientRect`
// (the window's client area, which the image fills) and draws the whole chart on the
// picture's canvas. An empty schedule (RowCount 0) draws as one row; a run of no data, as a
// default TScheduleRun, draws the empty frame. A `timeExtent` beyond the makespan spans the
// width instead, so that two charts side by side share one scale.
void DrawGanttChart(TBitmap& picture, int width, int height, const TRect& clientRect, const TScheduleRun& run,
                    const TChartColours& colours = DesignedChartColours, int64_t timeExtent = 0);
