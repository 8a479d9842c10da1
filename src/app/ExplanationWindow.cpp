#include "app/ExplanationWindow.h"

#include "analysis/Explanation.h"
#include "app/ChartMenuState.h"
#include "app/Lumivor_U.h"
#include "app/SourceDataState.h"
#include "export/ExplanationText.h"
#include "platform/Application.h"
#include "platform/Backend.h"

void ShowExplanation(TForm1& form) {
  const TScheduleRun& run = SourceDataState.Run;
  const std::string text = ExplanationText(run, ExplainRun(run), ChartMenuState.Language);
  Application->Backend()->ShowTextWindow(form, Application->Title, text);
  ChartMenuState.ExplanationShown = true;
}

void ExplanationFollowsData(TForm1& form) {
  if (ChartMenuState.ExplanationShown) ShowExplanation(form);
}

void ExplanationClosed() { ChartMenuState.ExplanationShown = false; }
