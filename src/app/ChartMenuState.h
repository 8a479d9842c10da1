#pragma once
// What the window's context menu keeps beside the main form: its items, the language of their
// texts, whether the chart is drawn in high contrast and in the readable design, and whether
// the explanation window is open.

#include "export/Language.h"
#include "platform/PopupMenu.h"

struct TChartMenuState {
  TPopupMenu Menu;
  TLanguage Language = TLanguage::English;
  bool HighContrast = false;   // off at every start: the designed colours
  bool ReadableChart = false;  // off at every start: the seed's design; a job table keeps it as it is
  bool ExplanationShown = false;
};

extern TChartMenuState ChartMenuState;
