#include "app/Lumivor_U.h"

#include "chart/GanttChart.h"
#include "input/ReadSourceData.h"
#include "model/Tables.h"
#include "platform/Application.h"
#include "schedule/Schedule.h"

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
  RowCount = 1;
  Makespan = 1;
  if (!ReadSourceData()) {
    Application->Terminate();
    return;
  }
  BuildSchedule();
}

void TForm1::DrawChart() { DrawGanttChart(*Form1->Image1, Form1->ClientRect()); }

void TForm1::FormResize(TObject*) { DrawChart(); }

void TForm1::FormClose(TObject*, TCloseAction&) { ReleaseMachineLines(); }
