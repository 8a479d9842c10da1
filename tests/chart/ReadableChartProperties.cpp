/*
 * Checks the layout properties that chart tests rely on, and supplies the English wording those
 * tests search for. ExpectReadableChartProperties picks out the text shapes and checks each one's
 * box against the picture's edges and its colour against the colour beneath it. It then sweeps the
 * boxes for overlaps. Finally it paints the chart with its texts removed and checks that every
 * pixel under each text box equals that text's Under colour.
 */
#include "ReadableChartProperties.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "chart/ReadableChart.h"
#include "chart/ReadablePalette.h"

// Each lambda builds a plain English string, so layout tests can look for fixed texts such as
// "M1", "and 5 more" or "Makespan: 20".
TChartWording TestWording() {
  TChartWording wording;
  wording.MachineLabel = [](int machine) { return "M" + std::to_string(machine); };
  wording.OrderCaption = [](const std::string& order) { return "Order: " + order; };
  wording.MakespanCaption = [](const std::string& time) { return "Makespan: " + time; };
  wording.MoreParts = [](int count) { return "and " + std::to_string(count) + " more"; };
  wording.LeftOutPart = [](const std::string& part) { return part + " (left out)"; };
  wording.OperationTitle = [](const std::string& part, int machine, const std::string& start,
                              const std::string& finish) {
    return "part " + part + ", machine " + std::to_string(machine) + ", " + start + "–" + finish;
  };
  return wording;
}

namespace {

// Formats a text as its quoted string and its left,top–right,bottom edges, for failure messages.
std::string Described(const TChartShape& text) {
  return "\"" + text.Text + "\" at " + std::to_string(text.Box.Left) + "," + std::to_string(text.Box.Top) + "–" +
         std::to_string(text.Box.Right) + "," + std::to_string(text.Box.Bottom);
}

std::vector<TChartShape> TextsOf(const TReadableChart& chart) {
  std::vector<TChartShape> texts;
  std::copy_if(chart.Shapes.begin(), chart.Shapes.end(), std::back_inserter(texts),
               [](const TChartShape& shape) { return shape.Kind == TChartShapeKind::Text; });
  return texts;
}

// Takes the list by value because sorting it by left edge must not reorder the caller's copy.
void ExpectNoOverlaps(std::vector<TChartShape> texts) {
  std::sort(texts.begin(), texts.end(),
            [](const TChartShape& a, const TChartShape& b) { return a.Box.Left < b.Box.Left; });
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The texts are sorted by left edge, so the inner loop can stop at the first text that starts
    // at or beyond the right edge of text i; every later one starts further right still. Right and
    // Bottom are exclusive, so boxes at 10–20 and 20–30 only touch and pass.
    for (std::size_t j = i + 1; j < texts.size() && texts[j].Box.Left < texts[i].Box.Right; ++j) {
      // Texts that share columns must be apart in rows: one must start at or below the other's
      // bottom.
      const bool apart = texts[j].Box.Top >= texts[i].Box.Bottom || texts[i].Box.Top >= texts[j].Box.Bottom;
      EXPECT_TRUE(apart) << Described(texts[i]) << " overlaps " << Described(texts[j]);
    }
  }
}

// The chart painted without its texts: what each text stands on.
void ExpectPlainPatches(const TReadableChart& chart, const std::vector<TChartShape>& texts) {
  TBitmap picture(chart.Width, chart.Height);
  // A copy of the chart's size with no shapes, filled with only the non-text shapes, so the
  // painted pixels show exactly what lies under each text.
  TReadableChart shapes{chart.Width, chart.Height, {}};
  std::copy_if(chart.Shapes.begin(), chart.Shapes.end(), std::back_inserter(shapes.Shapes),
               [](const TChartShape& shape) { return shape.Kind != TChartShapeKind::Text; });
  PaintReadableChart(shapes, *picture.Canvas());
  for (const TChartShape& text : texts) {
    int strays = 0;
    // Counts every pixel in the box's half-open rows and columns whose colour differs from the one
    // the text was laid out on.
    for (int y = text.Box.Top; y < text.Box.Bottom; ++y) {
      const uint32_t* row = picture.ScanLine(y);
      strays += static_cast<int>(std::count_if(row + text.Box.Left, row + text.Box.Right,
                                               [&](uint32_t pixel) { return pixel != text.Under; }));
    }
    EXPECT_EQ(strays, 0) << Described(text) << " stands on pixels of other colours";
  }
}

}  // namespace

void ExpectReadableChartProperties(const TReadableChart& chart) {
  const std::vector<TChartShape> texts = TextsOf(chart);
  for (const TChartShape& text : texts) {
    EXPECT_TRUE(text.Box.Left >= 0 && text.Box.Top >= 0 && text.Box.Right <= chart.Width &&
                text.Box.Bottom <= chart.Height)
        << Described(text) << " leaves the picture of " << chart.Width << " x " << chart.Height;
    // Requires a contrast ratio of at least 4.5 between the text colour and the colour beneath it.
    EXPECT_GE(ContrastRatio(text.Color, text.Under), 4.5) << Described(text);
  }
  ExpectNoOverlaps(texts);
  ExpectPlainPatches(chart, texts);
}
