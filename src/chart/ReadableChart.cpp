/*
 * Turns a laid-out readable chart into pixels. DrawReadableChart sizes the picture and puts the
 * scale's glyph face on the picture's canvas. It then lays the chart out with no operation titles,
 * hands the shapes to PaintReadableChart in their order, and puts the canvas's earlier face back.
 */
#include "chart/ReadableChart.h"

#include "canvas/Canvas.h"
#include "canvas/ReadableGlyphFace.h"

void PaintReadableChart(const TReadableChart& chart, TCanvas& canvas) {
  for (const TChartShape& shape : chart.Shapes) {
    switch (shape.Kind) {
      case TChartShapeKind::Fill:
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = shape.Color;
        canvas.FillRect(shape.Box);
        break;
      case TChartShapeKind::Hatch:
        canvas.FillHatched(shape.Box, shape.Hatch);
        break;
      case TChartShapeKind::Text:
        canvas.Brush.Style = bsClear;
        canvas.Font.Color = shape.Color;
        canvas.TextOut(shape.Box.Left, shape.Box.Top, shape.Text);
        break;
    }
  }
  // Text shapes leave the brush clear, so the canvas is left with the solid brush a Fill shape
  // sets, whatever kind the last shape was.
  canvas.Brush.Style = bsSolid;
}

void DrawReadableChart(TBitmap& picture, int width, int height, int scale, const TScheduleRun& run,
                       const TChartWording& wording, bool highContrast, int64_t timeExtent) {
  picture.SetHeight(height);
  picture.SetWidth(width);
  // The face both measures the layout's texts and draws them, so the cells laid out match the
  // glyphs painted.
  TGlyphFace& face = ReadableGlyphFace(scale);
  TCanvas& canvas = *picture.Canvas();
  // The picture's canvas is kept from one drawing to the next, which may be the seed's.
  TGlyphFace& previous = canvas.Face();
  canvas.SetFace(face);
  // A picture shows no titles: they are left unwritten.
  TChartWording untitled = wording;
  untitled.OperationTitle = nullptr;
  PaintReadableChart(LayOutReadableChart(run, untitled, width, height, scale, highContrast, face, timeExtent), canvas);
  canvas.SetFace(previous);
}
