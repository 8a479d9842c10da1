#include "app/WindowChartView.h"

#include "app/ChartMenuState.h"
#include "app/SourceDataState.h"

TChartView WindowChartView(const TClientPixels& client) {
  return {client.Width,
          client.Height,
          client.Scale,
          ChartIsReadable() ? TChartStyle::Readable : TChartStyle::Seed,
          ChartMenuState.HighContrast,
          ChartMenuState.Language};
}

bool ChartIsReadable() { return ChartMenuState.ReadableChart || SourceDataState.Table.has_value(); }
