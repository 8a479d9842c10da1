#include "app/WindowChartView.h"

#include "app/ChartMenuState.h"

TChartView WindowChartView(const TClientPixels& client) {
  return {client.Width,
          client.Height,
          client.Scale,
          ChartMenuState.ReadableChart ? TChartStyle::Readable : TChartStyle::Seed,
          ChartMenuState.HighContrast,
          ChartMenuState.Language};
}
