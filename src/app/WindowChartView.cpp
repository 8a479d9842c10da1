/*
 * Builds the main window's chart view from its client pixels and the menu and data-file state,
 * choosing the readable design whenever a job table is loaded.
 */
#include "app/WindowChartView.h"

#include "app/ChartMenuState.h"
#include "app/SourceDataState.h"
#include "app/TableSearch.h"

TChartView WindowChartView(const TClientPixels& client) {
  return {client.Width,
          client.Height,
          client.Scale,
          ChartIsReadable() ? TChartStyle::Readable : TChartStyle::Seed,
          ChartMenuState.HighContrast,
          ChartMenuState.Language,
          0,
          SourceDataState.Table && AwaitsSearch(*SourceDataState.Table)};
}

bool ChartIsReadable() { return ChartMenuState.ReadableChart || SourceDataState.Table.has_value(); }
