/*
 * Pins down the pixel rules of TCanvas on a small TBitmap. Filled rectangles and lines are
 * half-open: a fill leaves out its right and bottom edges, and a line leaves out its end point.
 * Text first fills its whole cell with the brush, then blends the font in by each glyph pixel's
 * coverage. Two TGlyphFace subclasses give fixed glyphs whose pixels can be spelled out exactly,
 * and a counter shows each glyph is rasterised once. The last tests push coordinates to INT_MIN
 * and INT_MAX to show that only what lands on the bitmap is painted.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "canvas/GlyphFace.h"

namespace {

// Equal to none of the three paint colours, so Letter can tell an unpainted pixel from every
// painted one.
constexpr TColor Untouched = 0x123456;

// The width of "10" in the default face: its digits are 6 pixels wide on Linux; on Windows
// they are as wide as the system's font makes them.
int TenWidth() {
#ifdef _WIN32
  // Doubles the advance of '0', which is right only while '1' is as wide. The text test asserts
  // the total against TextWidth before relying on it.
  return 2 * DefaultGlyphFace().Glyph(U'0').Advance;
#else
  return 12;
#endif
}

// A small bitmap cleared to a colour no call paints, read back as one letter per pixel:
// '.' untouched, 'W' pen (white), 'G' brush (grey), 'F' font (fuchsia).
class CanvasRules : public testing::Test {
 protected:
  // canvas binds to the bitmap's own canvas. This works because bitmap is declared first and so is
  // built first. The 8 × 6 size is replaced by each test's Clear.
  CanvasRules() : bitmap(8, 6), canvas(*bitmap.Canvas()) {
    canvas.Brush.Color = clGray;
    canvas.Pen.Color = clWhite;
    canvas.Font.Color = clFuchsia;
  }

  // Resizes before filling every row with Untouched, so nothing from an earlier case in a loop can
  // show.
  void Clear(int width, int height) {
    bitmap.SetHeight(height);
    bitmap.SetWidth(width);
    for (int y = 0; y < height; ++y) std::fill(bitmap.ScanLine(y), bitmap.ScanLine(y) + width, Untouched);
  }

  // One string per row, reading pixel (x, y) at y × Width + x of Pixels.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
      std::string row;
      for (int x = 0; x < bitmap.Width(); ++x) row += Letter(bitmap.Pixels()[y * bitmap.Width() + x]);
      rows.push_back(row);
    }
    return rows;
  }

  static char Letter(TColor color) {
    switch (color) {
      case Untouched:
        return '.';
      case clWhite:
        return 'W';
      case clGray:
        return 'G';
      case clFuchsia:
        return 'F';
      default:
        // Any other value, such as a blend of two colours, reads as '?'.
        return '?';
    }
  }

  TBitmap bitmap;
  TCanvas& canvas;
};

TEST_F(CanvasRules, FillPaintsLeftAndTopEdgesButNotRightAndBottom) {
  Clear(8, 6);
  // {2, 1, 5, 4} paints x 2 to 4 and y 1 to 3, a three by three block: column 5 and row 4 are left
  // out.
  canvas.FillRect({2, 1, 5, 4});
  canvas.FillRect({7, 5, 6, 6});  // right of left: empty
  EXPECT_EQ(Picture(), (std::vector<std::string>{
                           "........",
                           "..GGG...",
                           "..GGG...",
                           "..GGG...",
                           "........",
                           "........",
                       }));
}

// The start point is painted and the end point is not, in every direction. Rightward 1 to 5 paints
// x 1 to 4; leftward 5 to 1 paints x 5 down to 2. The diagonal stops at (3, 3), and a line of no
// length paints nothing.
TEST_F(CanvasRules, LinePaintsUpToButNotIncludingItsEndPoint) {
  struct Case {
    const char* name;
    int fromX, fromY, toX, toY;
    std::vector<std::string> picture;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"rightward", 1, 2, 5, 2, {"........", "........", ".WWWW...", "........", "........", "........"}},
      {"leftward", 5, 2, 1, 2, {"........", "........", "..WWWW..", "........", "........", "........"}},
      {"downward", 3, 0, 3, 4, {"...W....", "...W....", "...W....", "...W....", "........", "........"}},
      {"upward", 3, 4, 3, 0, {"........", "...W....", "...W....", "...W....", "...W....", "........"}},
      {"diagonal", 0, 0, 4, 4, {"W.......", ".W......", "..W.....", "...W....", "........", "........"}},
      {"no length", 3, 3, 3, 3, {"........", "........", "........", "........", "........", "........"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Clear(8, 6);
    canvas.MoveTo(c.fromX, c.fromY);
    canvas.LineTo(c.toX, c.toY);
    EXPECT_EQ(Picture(), c.picture) << c.name;
  }
}

// The first line leaves (5, 1) unpainted, and the second starts there and paints it. So the corner
// is closed, and (5, 4) stays blank.
TEST_F(CanvasRules, LineLeavesThePenAtItsEndPoint) {
  Clear(8, 6);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  canvas.LineTo(5, 4);
  EXPECT_EQ(Picture(), (std::vector<std::string>{
                           "........",
                           ".WWWWW..",
                           ".....W..",
                           ".....W..",
                           "........",
                           "........",
                       }));
}

// Text at (1, 2) in a cell width wide and 13 high covers y 2 to 14. Every cell pixel must be brush
// grey or font fuchsia, and every pixel outside it untouched. More than 10 fuchsia pixels show the
// digits were drawn.
TEST_F(CanvasRules, TextFillsItsWholeCellAndMovesThePenByItsWidth) {
  const int width = TenWidth();
  Clear(width + 8, 16);
  ASSERT_EQ(canvas.TextWidth("10"), width);
  ASSERT_EQ(canvas.TextHeight("10"), 13);
  canvas.TextOut(1, 2, "10");
  const std::vector<std::string> text = Picture();
  int inked = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < width + 8; ++x) {
      const bool inCell = x >= 1 && x < 1 + width && y >= 2 && y < 15;
      if (inCell) {
        EXPECT_TRUE(text[y][x] == 'G' || text[y][x] == 'F') << x << "," << y;
        inked += text[y][x] == 'F';
      } else {
        EXPECT_EQ(text[y][x], '.') << x << "," << y;
      }
    }
  }
  EXPECT_GT(inked, 10);

  // The line runs from the cell's top-right corner at (1 + width, 2) down to y 6. So in that
  // column only y 2 to 5 turn white.
  canvas.LineTo(1 + width, 6);  // from where the text left the pen: its cell's top-right corner
  const std::vector<std::string> line = Picture();
  for (int y = 0; y < 16; ++y) EXPECT_EQ(line[y][1 + width], y >= 2 && y < 6 ? 'W' : '.') << y;
}

// Every glyph a 2 × 2 block at the top left of a cell 3 wide and 4 high (ascent 3).
class BlockFace : public TGlyphFace {
 public:
  BlockFace() { SetMetrics(3, 1); }
  // Counts calls to Rasterise, so a test can see whether glyphs are reused.
  int rasterised = 0;

 private:
  TGlyph Rasterise(char32_t) override {
    ++rasterised;
    return TGlyph{3, 0, 3, 2, 2, {255, 255, 255, 255}};
  }
};

// Writing "ab" and then "ba" at the same place paints the same cells, since every glyph is the
// same block. A rasterised count of 2, one per letter, shows the second TextOut reused both
// glyphs. "abc" measures 9, three advances of 3.
TEST_F(CanvasRules, TextIsDrawnInTheFaceItIsGivenEachGlyphRasterisedOnce) {
  BlockFace face;
  canvas.SetFace(face);
  Clear(8, 6);
  canvas.TextOut(1, 1, "ab");
  canvas.TextOut(1, 1, "ba");
  // Each 3-wide cell shows the 2 × 2 block and one grey column in its top two rows, then brush
  // grey in its bottom two.
  EXPECT_EQ(Picture(), (std::vector<std::string>{
                           "........",
                           ".FFGFFG.",
                           ".FFGFFG.",
                           ".GGGGGG.",
                           ".GGGGGG.",
                           "........",
                       }));
  EXPECT_EQ(face.rasterised, 2);
  EXPECT_EQ(canvas.TextWidth("abc"), 9);
  EXPECT_EQ(canvas.TextHeight("abc"), 4);
}

// Every glyph one row of three pixels, full, half and a quarter covered, the last past the
// advance and so outside the text's cell of 2 × 2 (ascent 1).
class PartlyCoveringFace : public TGlyphFace {
 public:
  PartlyCoveringFace() { SetMetrics(1, 1); }

 private:
  TGlyph Rasterise(char32_t) override { return TGlyph{2, 0, 1, 3, 1, {255, 128, 64}}; }
};

// The glyph row has three pixels. The first is fully covered and is plain font colour. The second
// is half covered inside the cell, so it blends the font into the brush grey. The third lies past
// the 2-wide cell, where no brush was laid, so it blends into Untouched. Blended pixels read as
// '?', and the cell's second row is brush only.
TEST_F(CanvasRules, TextBlendsTheFontIntoWhatLiesUnderItByCoverage) {
  PartlyCoveringFace face;
  canvas.SetFace(face);
  Clear(4, 3);
  canvas.TextOut(0, 0, "a");
  const auto pixel = [this](int x, int y) { return bitmap.Pixels()[y * bitmap.Width() + x]; };
  EXPECT_EQ(pixel(0, 0), clFuchsia);
  EXPECT_EQ(pixel(1, 0), BlendedColor(clGray, clFuchsia, 128));
  EXPECT_EQ(pixel(2, 0), BlendedColor(Untouched, clFuchsia, 64));
  EXPECT_EQ(Picture(), (std::vector<std::string>{"F??.", "GG..", "...."}));
}

// Coordinates at INT_MIN and INT_MAX must be clipped to the 6 × 5 bitmap. Fills from far out paint
// just the part on the bitmap, and an inside-out fill paints nothing. Fills starting at x 6 or y 5
// begin one past the last column or row. The corner-to-corner diagonal crosses the bitmap at (0,
// 0) through (4, 4).
TEST_F(CanvasRules, CallsFarOutsideTheBitmapPaintOnlyWhatLiesOnIt) {
  struct Case {
    const char* name;
    std::function<void(TCanvas&)> draw;
    std::vector<std::string> picture;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"fill over everything", [](TCanvas& c) { c.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}); },
       {"GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG"}},
      {"fill from far left and far below", [](TCanvas& c) { c.FillRect({INT_MIN, 3, 2, INT_MAX}); },
       {"......", "......", "......", "GG....", "GG...."}},
      {"fill inside out", [](TCanvas& c) { c.FillRect({INT_MAX, INT_MAX, INT_MIN, INT_MIN}); },
       {"......", "......", "......", "......", "......"}},
      {"fill beyond the right and bottom edges", [](TCanvas& c) { c.FillRect({6, 0, INT_MAX, 5}); c.FillRect({0, 5, 6, INT_MAX}); },
       {"......", "......", "......", "......", "......"}},
      {"line across from the far left",
       [](TCanvas& c) { c.MoveTo(INT_MIN, 1); c.LineTo(INT_MAX, 1); },
       {"......", "WWWWWW", "......", "......", "......"}},
      {"line across from the far right",
       [](TCanvas& c) { c.MoveTo(INT_MAX, 4); c.LineTo(INT_MIN, 4); },
       {"......", "......", "......", "......", "WWWWWW"}},
      {"line down from far above", [](TCanvas& c) { c.MoveTo(5, INT_MIN); c.LineTo(5, INT_MAX); },
       {".....W", ".....W", ".....W", ".....W", ".....W"}},
      {"line up from far below", [](TCanvas& c) { c.MoveTo(0, INT_MAX); c.LineTo(0, INT_MIN); },
       {"W.....", "W.....", "W.....", "W.....", "W....."}},
      {"lines just outside every edge",
       [](TCanvas& c) {
         // x -1 and 6 and y -1 and 5 each lie one pixel outside the bitmap, so none of these four
         // lines paints.
         c.MoveTo(-1, INT_MIN); c.LineTo(-1, INT_MAX);
         c.MoveTo(6, INT_MAX); c.LineTo(6, INT_MIN);
         c.MoveTo(INT_MIN, -1); c.LineTo(INT_MAX, -1);
         c.MoveTo(INT_MAX, 5); c.LineTo(INT_MIN, 5);
       },
       {"......", "......", "......", "......", "......"}},
      {"diagonal from corner to corner of the coordinates",
       [](TCanvas& c) { c.MoveTo(INT_MIN, INT_MIN); c.LineTo(INT_MAX, INT_MAX); },
       {"W.....", ".W....", "..W...", "...W..", "....W."}},
      {"texts far out", [](TCanvas& c) {
         // Each of these cells lies wholly off the bitmap: past the right or bottom edge, far
         // above or to the left, or ending at x 0.
         c.TextOut(INT_MAX, INT_MAX, "10");
         c.TextOut(INT_MIN, INT_MIN, "10");
         // Starts at INT_MAX - 3, where adding the width of "10" would run beyond INT_MAX.
         c.TextOut(INT_MAX - 3, 0, "10");
         c.TextOut(0, INT_MIN + 5, "10");
         c.TextOut(-TenWidth(), 0, "10");  // ends exactly at the left edge
       },
       {"......", "......", "......", "......", "......"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Clear(6, 5);
    c.draw(canvas);
    EXPECT_EQ(Picture(), c.picture) << c.name;
  }
}

// The cell is 13 high from y -10, so it ends at y 2. Rows 0 to 2 must be brush or font in every
// column, and rows 3 and 4 untouched.
TEST_F(CanvasRules, TextCutByTheTopLeftCornerPaintsItsVisiblePart) {
  Clear(6, 5);
  canvas.TextOut(-6, -10, "10");  // the cell reaches x 0..5 and y 0..2
  const std::vector<std::string> picture = Picture();
  for (int y = 0; y < 5; ++y) {
    for (char letter : picture[y]) EXPECT_EQ(letter == 'G' || letter == 'F', y < 3) << picture[y];
  }
}

}  // namespace
