#include "app/Lumivor_U.h"

#include "app/ChartMenu.h"
#include "app/ChartMenuState.h"
#include "app/ReadSourceData.h"
#include "app/SourceDataFollowing.h"
#include "app/SourceDataState.h"
#include "app/TableSearch.h"
#include "app/WindowChartView.h"
#include "chart/GanttChart.h"
#include "model/TableStates.h"
#include "platform/Application.h"
#include "platform/Backend.h"

TForm1* Form1;

namespace {

const TPublished<TForm1> Form1Published = {
    {{"Image1", &TForm1::Image1}},
    {{"FormResize", &TForm1::FormResize}},
    {{"FormClose", &TForm1::FormClose}},
};

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  LoadDescription(*this, Form1Description, Form1Published);
  PrepareTablesForRun();
  // Followed from before the reading, so that a save while the file is read is not missed.
  FollowSourceData(*this);
  BindChartMenu(*this);
  if (!ReadSourceData()) {
    Application->Terminate();
    return;
  }
  ScheduleSourceData();
  ShowMenuCheckMarks();
  // The search hands its run to the window, which is made after the constructor.
  OnShow = [this](TObject*) { SearchShownTable(*this); };
}

void TForm1::DrawChart() {
  TImage& image = *Form1->Image1;
  image.Canvas();  // the first use makes the picture, at the image's size
  if (ChartIsReadable()) {
    // Drawn at the screen's own pixels, as far as its face goes.
    const TChartView view = WindowChartView(Application->Backend()->ClientPixels(*Form1));
    image.BlockEdgeColor = ChartBackground(view);
    image.PictureDensity = ChartDrawingScale(view);
    DrawChartView(view, SourceDataState.Run, *image.Picture(), nullptr);
    return;
  }
  const TChartColours& colours = ChartColoursFor(ChartMenuState.HighContrast);
  image.BlockEdgeColor = colours.Background;
  image.PictureDensity = 1;
  DrawGanttChart(*image.Picture(), image.ClientWidth(), image.ClientHeight(), Form1->ClientRect(), SourceDataState.Run,
                 colours);
}

void TForm1::FormResize(TObject*) { DrawChart(); }

// The search ends with the window. The chart's lines go with the tables' ones: a redraw
// after the close finds no operation.
void TForm1::FormClose(TObject*, TCloseAction&) {
  StopTableSearch();
  ReleaseMachineLines();
  for (TLine& line : SourceDataState.Run.Lines) line.clear();
}
