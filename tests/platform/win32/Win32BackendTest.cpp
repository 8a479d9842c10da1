#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "TestTables.h"
#include "app/Lumivor_U.h"
#include "canvas/Bitmap.h"
#include "platform/Application.h"
#include "platform/win32/Win32Backend.h"

namespace {

// The show commands of the Windows API, as a shortcut or "start /max" hands them over.
constexpr int ShowNormal = 1, ShowMinimised = 2, ShowMaximised = 3, ShowDefault = 10, Hide = 0;

struct Shown {
  int clientWidth, clientHeight;  // the form's client area after its first showing
  int chartWidth, chartHeight;    // the chart drawn at that showing
};

// The program's main form, read from a data file in a scratch folder, shown once by the real
// Windows backend as the process's show command asks, then closed.
Shown ShowMainForm(int showCommand) {
  ScratchFolder folder;
  folder.Write("lumivor.txt", "5 3 4 3 9\n2 6 4 7 3\n");
  ResetTablesToProgramStart();
  const std::string savedExeName = Application->ExeName;
  Application->ExeName = folder.Path() + "/lumivor.exe";
  Shown shown{};
  {
    Win32Backend backend(showCommand);
    Application->SetBackend(&backend);
    Application->CreateForm(Form1);
    Form1->Show();
    const TBitmap* chart = Form1->Image1->Picture();
    shown = {Form1->ClientWidth(), Form1->ClientHeight(), chart ? chart->Width() : 0, chart ? chart->Height() : 0};
    Form1->Close();
    Application->DestroyComponents();
    Application->SetBackend(nullptr);
  }
  Form1 = nullptr;
  Application->ExeName = savedExeName;
  ResetTablesToProgramStart();
  return shown;
}

TEST(Win32Backend, ShowsTheMainFormAtItsDesignedClientSizeUnlessStartedMaximised) {
  for (const int command : {ShowNormal, ShowDefault, Hide, ShowMinimised}) {
    const Shown shown = ShowMainForm(command);
    EXPECT_EQ(shown.clientWidth, 858) << command;
    EXPECT_EQ(shown.clientHeight, 457) << command;
    EXPECT_EQ(shown.chartWidth, 858) << command;
    EXPECT_EQ(shown.chartHeight, 457) << command;
  }
  // Maximised: the first chart is already drawn at the size of the whole screen's work area.
  const Shown maximised = ShowMainForm(ShowMaximised);
  EXPECT_GT(maximised.clientWidth, 858);
  EXPECT_GT(maximised.clientHeight, 457);
  EXPECT_EQ(maximised.chartWidth, maximised.clientWidth);
  EXPECT_EQ(maximised.chartHeight, maximised.clientHeight);
}

}  // namespace
