#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestTables.h"
#include "app/ChartCommands.h"
#include "app/Lumivor_U.h"
#include "canvas/Bitmap.h"
#include "canvas/Colors.h"
#include "canvas/ScaledPicture.h"
#include "platform/Application.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"

// After the program's own headers: <windows.h> makes macros of names they use.
#include <windows.h>

namespace {

// The show commands of the Windows API, as a shortcut or "start /max" hands them over.
constexpr int ShowNormal = 1, ShowMinimised = 2, ShowMaximised = 3, ShowDefault = 10, Hide = 0;

// The program's main form, read from a data file in a scratch folder and shown by the real
// Windows backend as the process's show command asks; closed again at the end.
class ShownMainForm {
 public:
  explicit ShownMainForm(int showCommand) : backend_(showCommand) {
    folder_.Write("lumivor.txt", "5 3 4 3 9\n2 6 4 7 3\n");
    ResetTablesToProgramStart();
    Application->ExeName = folder_.Path() + "/lumivor.exe";
    Application->SetBackend(&backend_);
    Application->CreateForm(Form1);
    Form1->Show();
  }
  ~ShownMainForm() {
    Form1->Close();
    Application->DestroyComponents();
    Application->SetBackend(nullptr);
    Form1 = nullptr;
    Application->ExeName = savedExeName_;
    ResetTablesToProgramStart();
  }

 private:
  ScratchFolder folder_;
  const std::string savedExeName_ = Application->ExeName;
  Win32Backend backend_;
};

struct Shown {
  int clientWidth, clientHeight;  // the form's client area after its first showing
  int chartWidth, chartHeight;    // the chart drawn at that showing
};

Shown ShowMainForm(int showCommand) {
  const ShownMainForm shown(showCommand);
  const TBitmap* chart = Form1->Image1->Picture();
  return {Form1->ClientWidth(), Form1->ClientHeight(), chart ? chart->Width() : 0, chart ? chart->Height() : 0};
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

// The pixels of the window's client area, 0x00RRGGBB, rows from the top.
std::vector<uint32_t> ClientPixels(HWND window, int width, int height) {
  const HDC windowDc = GetDC(window);
  const HDC memory = CreateCompatibleDC(windowDc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, section);
  BitBlt(memory, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  std::vector<uint32_t> pixels(first, first + static_cast<std::size_t>(width) * height);
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  SelectObject(memory, previous);
  DeleteObject(section);
  DeleteDC(memory);
  ReleaseDC(window, windowDc);
  return pixels;
}

// Sends the window WM_DPICHANGED as Windows does when it has been moved to a monitor of `dpi`,
// suggesting bounds a little further on with a client area of that size; returns them once
// the window has drawn itself there.
RECT MoveToMonitor(HWND window, UINT dpi, int clientWidth, int clientHeight) {
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  RECT suggested{outer.left + 10, outer.top + 20, outer.right + 10 + clientWidth - client.right,
                 outer.bottom + 20 + clientHeight - client.bottom};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  UpdateWindow(window);
  return suggested;
}

struct MonitorCase {
  UINT dpi;
  int clientWidth, clientHeight;  // of the bounds the system suggests for that monitor
  int formWidth, formHeight, scale;
};

// Windows moves the window to a monitor of another dpi with WM_DPICHANGED, which Wine never
// sends: the test sends it as Windows would.
TEST(Win32Backend, AMoveToAMonitorOfAnotherDpiTakesTheSuggestedBoundsAndShowsTheChartInItsBlocks) {
  const ShownMainForm shown(ShowNormal);
  const HWND window = FindWindowW(L"LumivorForm", nullptr);
  ASSERT_NE(window, nullptr);
  // clang-format off
  const std::vector<MonitorCase> cases = {
      {192, 1716, 914, 858, 457, 2},   // twice the designed size
      {192, 1281, 721, 640, 360, 2},   // an odd column and row at the edges
      {144, 1287, 685, 643, 342, 2},   // 150 % shows blocks of two
      {120, 1072, 571, 1072, 571, 1},  // 125 % shows none
      {96, 858, 457, 858, 457, 1},     // back on a monitor of 96 dpi
  };
  // clang-format on
  for (const MonitorCase& c : cases) {
    const RECT suggested = MoveToMonitor(window, c.dpi, c.clientWidth, c.clientHeight);
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.left, suggested.left) << c.dpi;
    EXPECT_EQ(outer.top, suggested.top) << c.dpi;
    EXPECT_EQ(client.right, c.clientWidth) << c.dpi;
    EXPECT_EQ(client.bottom, c.clientHeight) << c.dpi;
    EXPECT_EQ(Form1->ClientWidth(), c.formWidth) << c.dpi;
    EXPECT_EQ(Form1->ClientHeight(), c.formHeight) << c.dpi;
    const TBitmap* chart = Form1->Image1->Picture();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->Width(), c.formWidth) << c.dpi;
    TScaledPicture scaled;
    const TBitmap& expected = scaled.Shown(*chart, c.scale, c.clientWidth, c.clientHeight, clGray);
    const std::vector<uint32_t> pixels = ClientPixels(window, c.clientWidth, c.clientHeight);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), expected.Pixels())) << c.dpi;
  }
}

// The readable chart is drawn at the screen's pixels: on a monitor of twice the scale they
// double though the form's size stays, and the chart is drawn anew at them.
TEST(Win32Backend, TheReadableChartMovedToAMonitorOfAnotherDpiIsDrawnAtItsPixels) {
  const ShownMainForm shown(ShowNormal);
  const HWND window = FindWindowW(L"LumivorForm", nullptr);
  ASSERT_NE(window, nullptr);
  // The item's command itself: the menu runs none after the quit an earlier form's close posted.
  ToggleReadableChart(*Form1);
  UpdateWindow(window);
  const MonitorCase cases[] = {
      {192, 1716, 914, 858, 457, 2},
      {96, 858, 457, 858, 457, 1},
  };
  for (const MonitorCase& c : cases) {
    MoveToMonitor(window, c.dpi, c.clientWidth, c.clientHeight);
    EXPECT_EQ(Form1->ClientWidth(), c.formWidth) << c.dpi;
    EXPECT_EQ(Form1->Image1->PictureDensity, c.scale) << c.dpi;
    const TBitmap* chart = Form1->Image1->Picture();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->Width(), c.clientWidth) << c.dpi;
    ASSERT_EQ(chart->Height(), c.clientHeight) << c.dpi;
    const std::vector<uint32_t> pixels = ClientPixels(window, c.clientWidth, c.clientHeight);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), chart->Pixels())) << c.dpi;
  }
}

std::string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8Text(text);
}

bool HasFixedPitchFont(HWND control) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;  // the flag, set, says a variable pitch
}

TEST(Win32Backend, TheTextWindowIsOwnedByTheMainWindowReadOnlyInAFixedPitchFontAndEscapeClosesIt) {
  const ShownMainForm shown(ShowNormal);
  TBackend& backend = *Application->Backend();
  int closings = 0;
  Form1->OnTextWindowClose = [&closings](TObject*) { ++closings; };
  backend.ShowTextWindow(*Form1, "Алгоритм 1", "Детали\n  part  machine 1\n");
  const HWND window = FindWindowW(L"LumivorText", nullptr);
  ASSERT_NE(window, nullptr) << "no text window";
  EXPECT_EQ(GetWindow(window, GW_OWNER), FindWindowW(L"LumivorForm", nullptr));
  const HWND text = FindWindowExW(window, nullptr, L"EDIT", nullptr);
  ASSERT_NE(text, nullptr) << "no text control";
  EXPECT_NE(GetWindowLongW(text, GWL_STYLE) & ES_READONLY, 0);
  EXPECT_TRUE(HasFixedPitchFont(text));
  EXPECT_EQ(WindowText(window), "Алгоритм 1");
  EXPECT_EQ(WindowText(text), "Детали\r\n  part  machine 1\r\n");

  backend.ShowTextWindow(*Form1, "Алгоритм 1", "Makespan: 14\n");  // the data file reloaded
  EXPECT_EQ(FindWindowW(L"LumivorText", nullptr), window) << "not replaced in place";
  EXPECT_EQ(WindowText(text), "Makespan: 14\r\n");

  PostMessageW(text, WM_KEYDOWN, VK_ESCAPE, 0);
  backend.HandleEvents();
  EXPECT_FALSE(IsWindow(window)) << "Escape left the window open";
  EXPECT_EQ(closings, 1);

  backend.ShowTextWindow(*Form1, "Алгоритм 1", "again\n");
  const HWND again = FindWindowW(L"LumivorText", nullptr);
  ASSERT_NE(again, nullptr) << "not shown again";
  backend.CloseTextWindow(*Form1);
  EXPECT_FALSE(IsWindow(again));
  EXPECT_EQ(closings, 1) << "the program's own closing is told as the user's";
}

}  // namespace
