/*
 * Builds the SVG in one pass over the chart's shapes: fills become rects, hatches become rects
 * filled with a pattern defined once per distinct hatch, and texts become nested svg elements that
 * clip them. Pattern definitions go into defs ahead of the body, the body is scaled by blocks
 * inside one group, and white rects are then laid over the strips on the right and bottom.
 */
#include "export/ReadableChartSvg.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "canvas/GlyphFace.h"
#include "canvas/HexColour.h"
#include "canvas/ReadableGlyphFace.h"
#include "export/MarkupText.h"

namespace {

std::string Number(int64_t value) { return std::to_string(value); }

// The tag is left open so that the caller closes it, with "/>" or, through Closed, with a title.
std::string Rect(int64_t left, int64_t top, int64_t right, int64_t bottom, const std::string& fill) {
  return "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(right - left) + "\" height=\"" +
         Number(bottom - top) + "\" fill=\"" + fill + "\"";
}

// The hatch's tile: its period in both directions, within which every pattern repeats.
int Period(const THatch& hatch) {
  // Solid and blank hatches need a one-pixel tile; the others repeat every Spacing pixels, at
  // least 1 so that a zero or negative spacing still gives a tile.
  return hatch.Pattern == THatchPattern::Solid || hatch.Pattern == THatchPattern::Blank ? 1
                                                                                        : std::max(hatch.Spacing, 1);
}

// The hatch as a pattern of whole pixels: the background, then each row's runs of lines.
std::string Pattern(const THatch& hatch, const std::string& id) {
  const int period = Period(hatch);
  std::string pattern = "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" +
                        Number(period) + "\" height=\"" + Number(period) + "\">" +
                        Rect(0, 0, period, period, HexColour(hatch.Background)) + "/>";
  for (int y = 0; y < period; ++y) {
    // Each row is scanned for runs of line pixels, and each run becomes one rect: with a period of
    // 4 and lines at x = 1 and 2, one rect from 1 to 3 is written.
    for (int x = 0; x < period;) {
      if (!HatchLineAt(hatch, x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < period && HatchLineAt(hatch, x, y)) ++x;
      pattern += Rect(start, y, x, y + 1, HexColour(hatch.Lines)) + "/>";
    }
  }
  return pattern + "</pattern>\n";
}

using THatchKey = std::tuple<int, int, int, TColor, TColor>;

// Hatches alike in pattern, spacing, thickness and both colours get one key and so share one
// pattern definition.
THatchKey KeyOf(const THatch& hatch) {
  return {static_cast<int>(hatch.Pattern), hatch.Spacing, hatch.Thickness, hatch.Lines, hatch.Background};
}

// The text in a viewport of its cell, in the picture's own coordinates: a renderer that
// ignores textLength (librsvg does) draws the text at its face's own width, and the viewport
// clips what would then cover the shapes beside the cell.
std::string ClippedText(const TChartShape& text, int ascent) {
  const std::string left = Number(text.Box.Left), top = Number(text.Box.Top);
  const std::string width = Number(text.Box.Right - text.Box.Left), height = Number(text.Box.Bottom - text.Box.Top);
  // The viewBox equals the nested svg's own place and size, so coordinates inside stay those of
  // the picture; the baseline is the box's top plus the face's ascent.
  return "<svg x=\"" + left + "\" y=\"" + top + "\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"" +
         left + " " + top + " " + width + " " + height + "\"><text x=\"" + left + "\" y=\"" +
         Number(text.Box.Top + ascent) + "\" textLength=\"" + width + "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" +
         HexColour(text.Color) + "\">" + EscapedMarkup(text.Text) + "</text></svg>\n";
}

std::string Closed(const std::string& title) {
  // With a title the rect takes it as a child and so needs a closing tag; without one it closes
  // itself.
  return title.empty() ? "/>\n" : "><title>" + EscapedMarkup(title) + "</title></rect>\n";
}

}  // namespace

std::string ReadableChartSvgDocument(const TReadableChart& chart, int width, int height, int blocks, int scale,
                                     TGlyphFace& face) {
  std::map<THatchKey, std::string> patterns;
  std::string defs;
  std::string body;
  for (const TChartShape& shape : chart.Shapes) {
    const TRect& box = shape.Box;
    switch (shape.Kind) {
      case TChartShapeKind::Fill:
        body += Rect(box.Left, box.Top, box.Right, box.Bottom, HexColour(shape.Color)) + Closed(shape.Title);
        break;
      case TChartShapeKind::Hatch: {
        // The id is built from the map's size before try_emplace inserts, so new hatches are
        // numbered hatch1, hatch2, … in order of first use; a repeated key keeps its first id and
        // its pattern is not written again.
        auto [place, added] = patterns.try_emplace(KeyOf(shape.Hatch), "hatch" + Number(patterns.size() + 1));
        if (added) defs += Pattern(shape.Hatch, place->second);
        body += Rect(box.Left, box.Top, box.Right, box.Bottom, "url(#" + place->second + ")") + Closed(shape.Title);
        break;
      }
      case TChartShapeKind::Text:
        body += ClippedText(shape, face.Ascent());
        break;
    }
  }
  // Worked in 64 bits so that the chart's size times blocks cannot overflow an int. For a chart
  // 100 wide, blocks of 3 and width 302, 300 pixels are covered and a strip from 300 to 302 is
  // painted white.
  const int64_t coveredWidth = int64_t{chart.Width} * blocks;
  const int64_t coveredHeight = int64_t{chart.Height} * blocks;
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) +
      "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
      "\" shape-rendering=\"crispEdges\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"" +
      Number(ReadableFaceEm * scale) + "\">\n";
  if (!defs.empty()) document += "<defs>\n" + defs + "</defs>\n";
  if (blocks > 1) document += "<g transform=\"scale(" + Number(blocks) + ")\">\n";
  document += body;
  if (blocks > 1) document += "</g>\n";
  // The strips that no whole block covers.
  if (coveredWidth < width) document += Rect(coveredWidth, 0, width, height, HexColour(clWhite)) + "/>\n";
  // The bottom strip stops at the covered width, since the right strip already runs the full
  // height.
  if (coveredHeight < height) document += Rect(0, coveredHeight, coveredWidth, height, HexColour(clWhite)) + "/>\n";
  return document + "</svg>\n";
}
