#pragma once
// The main window's chart as a backend shows it, and the picture lumivor-report --png writes
// of the same run for the window's client area and scale, to hold the one to the other.

#include <vector>

#include "Picture.h"
#include "RecordingBackend.h"
#include "app/Lumivor_U.h"
#include "app/SourceDataState.h"
#include "canvas/Bitmap.h"
#include "canvas/ScaledPicture.h"
#include "export/ChartPictures.h"

inline Picture PictureOf(const TBitmap& bitmap) {
  return {bitmap.Width(), bitmap.Height(),
          std::vector<uint32_t>(bitmap.Pixels(), bitmap.Pixels() + bitmap.Width() * bitmap.Height())};
}

// What a backend shows of the window's image now: its picture in blocks of the screen's
// scale over the picture's density, the edge that no whole block covers in the image's
// colour for it.
inline Picture ShownChart(RecordingBackend& backend) {
  const TImage& image = *Form1->Image1;
  const TClientPixels client = backend.ClientPixels(*Form1);
  TScaledPicture blocks;
  return PictureOf(blocks.Shown(*image.Picture(), client.Scale / image.PictureDensity, client.Width, client.Height,
                                image.BlockEdgeColor));
}

// What lumivor-report --png writes of the run shown for the window's client area and scale,
// in the design, the contrast and the language given.
inline Picture ReportChart(RecordingBackend& backend, TChartStyle style, bool highContrast, TLanguage language) {
  const TClientPixels client = backend.ClientPixels(*Form1);
  TBitmap picture(0, 0);
  TScaledPicture shown;
  return PictureOf(ShownChartView({client.Width, client.Height, client.Scale, style, highContrast, language},
                                  SourceDataState.Run, picture, shown));
}
