// Texts drawn from kept cells must paint exactly what painting them afresh paints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/GlyphFace.h"
#include "platform/Painting.h"
#include "platform/TextCells.h"

namespace {

// Every pixel is set to this colour before each drawing, so the comparison also covers pixels the
// text must leave alone.
constexpr TColor Untouched = 0x123456;

std::vector<uint32_t> Pixels(const TBitmap& bitmap) {
  // Copies all Width × Height pixels so that one ASSERT_EQ compares the whole bitmap.
  return {bitmap.Pixels(), bitmap.Pixels() + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
}

void Clear(TBitmap& bitmap) { FillClipped(bitmap, 0, 0, bitmap.Width(), bitmap.Height(), Untouched); }

struct Drawing {
  std::string text;
  int x;
  int y;
  TColor brush;
  TColor font;
};

// Each drawing through the canvas, on its own and again after it is kept, against the same
// drawing painted afresh.
void ExpectAsPaintedAfresh(TCanvas& canvas, TBitmap& bitmap, const std::vector<Drawing>& drawings) {
  TBitmap afresh(bitmap.Width(), bitmap.Height());
  // The round goes into the failure message to show whether the first drawing or the repeat
  // differed.
  for (int round = 0; round < 2; ++round) {
    for (const Drawing& d : drawings) {
      Clear(bitmap);
      canvas.Brush.Color = d.brush;
      canvas.Font.Color = d.font;
      canvas.TextOut(d.x, d.y, d.text);
      Clear(afresh);
      // PaintText with the default glyph face is the reference that the canvas must match.
      PaintText(afresh, TGlyphFace::Default(), d.x, d.y, d.text, d.brush, d.font);
      ASSERT_EQ(Pixels(bitmap), Pixels(afresh)) << "'" << d.text << "' at " << d.x << "," << d.y << " round " << round;
    }
  }
}

TEST(TextCells, PaintWhatPaintingAfreshPaintsWhereverTheTextIsCut) {
  TBitmap bitmap(30, 20);
  std::vector<Drawing> drawings;
  // Negative places, places near the 30×20 edges and (−100,−100) clip the text at each side or
  // hide it entirely.
  const int places[][2] = {{3, 2}, {-5, -3}, {-11, 0}, {25, 12}, {0, 18}, {29, -12}, {-100, -100}};
  // The empty text and the non-ASCII text test the edge cases of cutting text into cells.
  for (const char* text : {"7", "10", "123456789", "", "Ж€"}) {
    for (const auto& place : places) drawings.push_back({text, place[0], place[1], clGray, clFuchsia});
  }
  ExpectAsPaintedAfresh(*bitmap.Canvas(), bitmap, drawings);
}

TEST(TextCells, KeepTheColoursApart) {
  TBitmap bitmap(16, 14);
  ExpectAsPaintedAfresh(*bitmap.Canvas(), bitmap,
                        {{"42", 1, 0, clGray, clFuchsia}, {"42", 1, 0, clWhite, clFuchsia}, {"42", 1, 0, clGray, clBlack}});
}

TEST(TextCells, LeaveTextsWhoseInkOutgrowsTheCellToPaintingAfresh) {
  // "ї" inks three columns but advances the pen by two: its ink reaches past its cell.
  TTextCells cells;
  // Find returns nullptr for texts it does not keep: here, one whose ink outgrows its cell and one
  // longer than MaxLength. A text of exactly MaxLength is kept.
  EXPECT_EQ(cells.Find(TGlyphFace::Default(), "ї", clGray, clFuchsia), nullptr);
  EXPECT_EQ(cells.Find(TGlyphFace::Default(), std::string(TTextCells::MaxLength + 1, '1'), clGray, clFuchsia), nullptr);
  EXPECT_NE(cells.Find(TGlyphFace::Default(), std::string(TTextCells::MaxLength, '1'), clGray, clFuchsia), nullptr);

  TBitmap bitmap(12, 14);
  // Texts that are not kept must still paint correctly through the canvas.
  ExpectAsPaintedAfresh(*bitmap.Canvas(), bitmap, {{"її", 2, 0, clGray, clFuchsia}, {"ї", 9, 1, clGray, clFuchsia}});
}

TEST(TextCells, StayRightWhenMoreTextsComeThanAreKept) {
  TBitmap bitmap(40, 14);
  std::vector<Drawing> drawings;
  // MaxCount + 40 different numbers are more than the cells can hold, so kept cells must give way
  // and the later drawings must still match.
  for (int i = 0; i < static_cast<int>(TTextCells::MaxCount) + 40; ++i) drawings.push_back({std::to_string(i), 1, 0, clGray, clFuchsia});
  ExpectAsPaintedAfresh(*bitmap.Canvas(), bitmap, drawings);
}

}  // namespace
