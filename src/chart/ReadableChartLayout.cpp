/*
 * Computes the readable chart as a list of shapes and touches no canvas. Build shares out the
 * picture's height among the caption, rows, axis and legend, and sets the plot's left edge, width
 * and tick step. It then emits shapes in painting order through Caption, Row, Axis and Legend.
 * Every shape passes through Fill, Hatch or Text, which drop empty boxes and texts whose cell
 * leaves the picture. XOf depends on plotLeft_, plotWidth_ and tickStep_, so it means something
 * only once Build has set them.
 */
#include "chart/ReadableChartLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/GlyphFace.h"
#include "canvas/Painting.h"
#include "chart/ReadablePalette.h"
#include "chart/TimeAxis.h"
#include "model/TimeText.h"

namespace {

constexpr TColor Ink = clBlack;
constexpr TColor Paper = clWhite;
constexpr TColor Grid = 0xDDDDDD;

// Lengths in pixels at scale 1.
constexpr int Margin = 8;
constexpr int LabelGap = 4;    // the least room between two labels of a row, an axis or a legend
constexpr int MinimumRow = 6;  // the least a row keeps before the caption and the axis give up their room
constexpr int TickLength = 5;
constexpr int MinimumTickGap = 40;
constexpr int LegendEntryGap = 12;

// The legend names at most this many parts; any beyond them are counted in one MoreParts entry.
constexpr int MaxLegendParts = 40;

const char* const OrderJoint = "–";
const char* const Ellipsis = "…";
const char* const SearchingJoint = " — ";

// Width is the entry's whole span: swatch, gap and text for a part, or the text alone for the
// count entry. LegendLines and Legend flow the entries by it.
struct TLegendEntry {
  int Job;  // -1 for the entry that counts the parts without one
  std::string Text;
  int Width;
};

class TLayout {
 public:
  // cell_ is the height of every text cell; spanned_ is never below the makespan, so the run's
  // bars always fit the plot.
  TLayout(const TScheduleRun& run, const TChartWording& wording, int width, int height, int scale, bool highContrast,
          TGlyphFace& face, int64_t timeExtent)
      : run_(run),
        wording_(wording),
        width_(width),
        height_(height),
        scale_(scale),
        highContrast_(highContrast),
        face_(face),
        cell_(face.CellHeight()),
        spanned_(std::max(run.Makespan, timeExtent)) {}

  TReadableChart Build();

 private:
  // Every scale-1 length goes through here: at scale 2, Margin 8 becomes 16.
  int Px(int length) const { return length * scale_; }
  int TextWidth(const std::string& text) const { return static_cast<int>(TextExtent(face_, text)); }
  std::string Time(int64_t time) const { return TimeText(time, run_.Decimals); }
  // Floors time × plotWidth_ / spanned_ from the plot's left. With plotLeft_ 40, plotWidth_ 300
  // and spanned_ 90, time 45 gives 40 + 150 = 190, and time spanned_ gives the plot's right edge.
  int XOf(int64_t time) const {
    return plotLeft_ +
           static_cast<int>(std::floor(static_cast<double>(time) * plotWidth_ / static_cast<double>(spanned_)));
  }

  void Fill(const TRect& box, TColor color, std::string title = {});
  void Hatch(const TRect& box, const THatch& hatch, std::string title = {});
  void Outline(const TRect& box);
  void PartFillShape(const TRect& box, int job, std::string title = {});
  bool InsidePicture(const TRect& box) const;
  // A text with its cell's top-left corner at (x, y), kept only when the cell lies wholly
  // inside the picture.
  bool Text(int x, int y, const std::string& text, TColor color, TColor under);
  // A text `width` wide centred in `box` on a plain patch of `under`, when it fits there with
  // room to spare.
  void LabelInside(const TRect& box, const std::string& text, int width, TColor under);
  // Labels of times centred on their places along the axis, from `top`, the makespan first
  // and then from left to right each that keeps its distance from those already placed.
  void TimeLabels(std::vector<int64_t> times, int top, bool withMakespan);

  std::vector<int> Rows() const;
  std::vector<TLegendEntry> LegendEntries(int shown) const;
  // How many lines the legend takes with its entries flowed across the picture's width.
  int LegendLines(const std::vector<TLegendEntry>& entries) const;
  std::vector<TLegendEntry> FittingLegend(int lines) const;
  int LegendLineHeight() const { return cell_ + Px(LabelGap); }
  int SwatchSide() const { return std::max(cell_ - Px(4), 1); }

  void Caption();
  // The paper across the picture from `top` to `bottom`, with the grid's lines.
  void PaperBand(int top, int bottom);
  void Row(int machine, int top, int height);
  void Axis(int y);
  void Legend(const std::vector<TLegendEntry>& entries, int top);

  const TScheduleRun& run_;
  const TChartWording& wording_;
  const int width_, height_, scale_;
  const bool highContrast_;
  TGlyphFace& face_;
  const int cell_;
  const int64_t spanned_;  // the time the plot's width spans: the makespan or more
  int plotLeft_ = 0;
  int plotWidth_ = 0;
  // The time between grid lines and ticks, set by TickStep in Build.
  int64_t tickStep_ = 1;
  // Set in Build; PaperBand draws the grid only when the axis is shown.
  bool withAxis_ = false;
  std::vector<int> labelWidths_;  // of each job's label, measured once for all its bars
  TReadableChart chart_;
};

// Empty or inverted boxes give no shape, so callers may pass boxes clipped to nothing, as Outline
// does for thin boxes.
void TLayout::Fill(const TRect& box, TColor color, std::string title) {
  if (box.Left >= box.Right || box.Top >= box.Bottom) return;
  chart_.Shapes.push_back({TChartShapeKind::Fill, box, color, {}, {}, 0, std::move(title)});
}

void TLayout::Hatch(const TRect& box, const THatch& hatch, std::string title) {
  if (box.Left >= box.Right || box.Top >= box.Bottom) return;
  chart_.Shapes.push_back({TChartShapeKind::Hatch, box, 0, hatch, {}, 0, std::move(title)});
}

// Four Ink strips one scaled pixel thick along the box's inside edges; the min and max keep each
// strip within a box thinner than two lines.
void TLayout::Outline(const TRect& box) {
  const int line = Px(1);
  Fill({box.Left, box.Top, box.Right, std::min(box.Top + line, box.Bottom)}, Ink);
  Fill({box.Left, std::max(box.Bottom - line, box.Top), box.Right, box.Bottom}, Ink);
  Fill({box.Left, box.Top, std::min(box.Left + line, box.Right), box.Bottom}, Ink);
  Fill({std::max(box.Right - line, box.Left), box.Top, box.Right, box.Bottom}, Ink);
}

// The part's palette fill, hatched or plain, carries the title; the outline then goes over it.
void TLayout::PartFillShape(const TRect& box, int job, std::string title) {
  const TPartFill fill = PartFill(job, highContrast_, scale_);
  if (fill.Hatched) {
    Hatch(box, fill.Hatch, std::move(title));
  } else {
    Fill(box, fill.Color, std::move(title));
  }
  Outline(box);
}

bool TLayout::InsidePicture(const TRect& box) const {
  return box.Left >= 0 && box.Top >= 0 && box.Right <= width_ && box.Bottom <= height_;
}

// An empty text, or a cell that crosses the picture's edge, gives no shape and false. Caption uses
// that result to decide whether to go on.
bool TLayout::Text(int x, int y, const std::string& text, TColor color, TColor under) {
  const TRect cell{x, y, x + TextWidth(text), y + cell_};
  if (text.empty() || !InsidePicture(cell)) return false;
  chart_.Shapes.push_back({TChartShapeKind::Text, cell, color, {}, text, under, {}});
  return true;
}

// The box must take the width plus two scaled pixels of padding each side, and a whole cell in
// height. At scale 1, with cell 13, a 20-pixel label in a 30 × 20 box needs 24 ≤ 30 and lands at
// Left + 5, Top + 3.
void TLayout::LabelInside(const TRect& box, const std::string& text, int width, TColor under) {
  const int padding = Px(2);
  if (width + 2 * padding > box.Right - box.Left || cell_ > box.Bottom - box.Top) return;
  const int x = box.Left + (box.Right - box.Left - width) / 2;
  const int y = box.Top + (box.Bottom - box.Top - cell_) / 2;
  const TRect patch{x - padding, y, x + width + padding, y + cell_};
  if (!InsidePicture(patch)) return;
  Fill(patch, under);
  Text(x, y, text, LabelColorOn(under), under);
}

void TLayout::TimeLabels(std::vector<int64_t> times, int top, bool withMakespan) {
  // Sorted and without duplicates, so the pass from left to right meets each time once.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  const int gap = Px(LabelGap);
  const auto cellAt = [&](int64_t time) {
    const int width = TextWidth(Time(time));
    // Centred on the time's place but clamped between the margins, so labels at the plot's ends
    // shift inward.
    const int left = std::clamp(XOf(time) - width / 2, Px(Margin), std::max(width_ - Px(Margin) - width, 0));
    return TRect{left, top, left + width, top + cell_};
  };
  // The cells share a top, so only their horizontal distance decides.
  const auto apart = [gap](const TRect& a, const TRect& b) {
    return a.Right + gap <= b.Left || b.Right + gap <= a.Left;
  };
  std::vector<TRect> placed;
  const auto place = [&](int64_t time) {
    const TRect cell = cellAt(time);
    // A label that would touch any placed one, or leave the picture, is skipped: labels are
    // dropped, never overlapped.
    const bool free = std::all_of(placed.begin(), placed.end(), [&](const TRect& other) { return apart(other, cell); });
    if (!free || !InsidePicture(cell)) return false;
    Fill(cell, Paper);  // over the grid's lines
    Text(cell.Left, top, Time(time), Ink, Paper);
    placed.push_back(cell);
    return true;
  };
  // Placed first, so it wins over any earlier time that crowds it.
  if (withMakespan) place(run_.Makespan);
  // A label's cell begins at or left of its time's place, so one whose place lies within the
  // gap of the last label placed touches it: it is left out unmeasured.
  int lastRight = std::numeric_limits<int>::min() / 2;
  for (const int64_t time : times) {
    // The makespan was already placed, or refused, above.
    if (withMakespan && time == run_.Makespan) continue;
    if (XOf(time) < lastRight + gap) continue;
    if (place(time)) lastRight = placed.back().Right;
  }
}

// Machines holding at least one operation, in index order. Build lays the rows out in this order,
// and Caption reads the first one's operations.
std::vector<int> TLayout::Rows() const {
  std::vector<int> rows;
  for (int machine = 0; machine < static_cast<int>(run_.Lines.size()); ++machine) {
    if (!run_.Lines[machine].empty()) rows.push_back(machine);
  }
  return rows;
}

// The first `shown` parts, with left-out ones worded through LeftOutPart, then a count of the
// rest. The count entry has no swatch, so its width is its text's alone.
std::vector<TLegendEntry> TLayout::LegendEntries(int shown) const {
  std::vector<TLegendEntry> entries;
  for (int job = 0; job < shown; ++job) {
    const TRunJob& part = run_.Jobs[job];
    const std::string text = part.Placement == TJobPlacement::Scheduled ? part.Label : wording_.LeftOutPart(part.Label);
    entries.push_back({job, text, SwatchSide() + Px(LabelGap) + TextWidth(text)});
  }
  const int jobs = static_cast<int>(run_.Jobs.size());
  if (shown < jobs) {
    const std::string more = wording_.MoreParts(jobs - shown);
    entries.push_back({-1, more, TextWidth(more)});
  }
  return entries;
}

// Flows the entries as Legend does: a line breaks before an entry that would pass the right
// margin, unless it is the line's first. Returns -1 when any entry alone is wider than the room
// between the margins.
int TLayout::LegendLines(const std::vector<TLegendEntry>& entries) const {
  int lines = entries.empty() ? 0 : 1;
  int x = Px(Margin);
  for (const TLegendEntry& entry : entries) {
    if (x > Px(Margin) && x + entry.Width > width_ - Px(Margin)) {
      ++lines;
      x = Px(Margin);
    }
    if (entry.Width > width_ - 2 * Px(Margin)) return -1;  // an entry wider than the picture
    x += entry.Width + Px(LegendEntryGap);
  }
  return lines;
}

std::vector<TLegendEntry> TLayout::FittingLegend(int lines) const {
  // Each part given up joins the count entry. When even the count alone does not fit `lines`, the
  // loop runs out and the legend is empty; with no parts, shown 0 gives an empty list, which fits.
  for (int shown = std::min(static_cast<int>(run_.Jobs.size()), MaxLegendParts); shown >= 0; --shown) {
    std::vector<TLegendEntry> entries = LegendEntries(shown);
    const int taken = LegendLines(entries);
    if (taken >= 0 && taken <= lines) return entries;
  }
  return {};
}

// The makespan goes right-aligned first, and without it no caption is drawn. The order then gets
// the room left, less two entry gaps and a margin.
void TLayout::Caption() {
  const int top = Px(Margin);
  const std::string makespan = wording_.MakespanCaption(Time(run_.Makespan));
  const int makespanLeft = width_ - Px(Margin) - TextWidth(makespan);
  if (makespanLeft < Px(Margin) || !Text(makespanLeft, top, makespan, Ink, Paper)) return;

  const int room = makespanLeft - Px(2 * LegendEntryGap) - Px(Margin);
  const std::vector<int> rows = Rows();
  std::vector<std::string> order;
  // rows is not empty here, since Build returns a blank chart before reaching Caption when it is.
  for (const TTimedOperation& operation : run_.Lines[rows.front()]) order.push_back(run_.Jobs[operation.part].Label);
  for (std::size_t shown = order.size();; --shown) {
    std::string joined;
    for (std::size_t i = 0; i < shown; ++i) joined += (i > 0 ? OrderJoint : "") + order[i];
    // Parts are dropped from the end: with A, B and C and two shown, the order reads "A–B–…", and
    // with none shown, "…" alone.
    if (shown < order.size()) joined += (shown > 0 ? OrderJoint : "") + std::string(Ellipsis);
    const std::string caption = wording_.OrderCaption(joined) +
                                (wording_.Searching.empty() ? std::string() : SearchingJoint + wording_.Searching);
    if (TextWidth(caption) <= room) {
      Text(Px(Margin), top, caption, Ink, Paper);
      return;
    }
    // Not even the ellipsis fits, so only the makespan shows.
    if (shown == 0) return;
  }
}

void TLayout::PaperBand(int top, int bottom) {
  Fill({0, top, width_, bottom}, Paper);
  if (!withAxis_) return;
  // Grid lines run at each tick step from time 0 up to the makespan, one scaled pixel wide, over
  // the paper.
  for (int64_t tick = 0; tick <= run_.Makespan; tick += tickStep_)
    Fill({XOf(tick), top, XOf(tick) + Px(1), bottom}, Grid);
}

void TLayout::Row(int machine, int top, int height) {
  // A band of time labels below the bars needs two cells and eight scaled pixels: at scale 1 with
  // cell 13, a height of 34 or more.
  const bool timeBand = height >= 2 * cell_ + Px(8);
  const int barTop = top + Px(4);
  const int barBottom = timeBand ? top + height - cell_ - Px(4) : top + height - Px(2);
  // A row too low for bars is plain paper and grid.
  if (barBottom <= barTop) {
    PaperBand(top, top + height);
    return;
  }
  // The bars and idle times cover the plot's width between barTop and barBottom: the paper
  // and the grid go only where they do not, so that no pixel is painted twice.
  PaperBand(top, barTop);
  PaperBand(barBottom, top + height);
  // Left of the plot and right of the makespan, the bar strip is paper alone.
  Fill({0, barTop, plotLeft_, barBottom}, Paper);
  Fill({XOf(run_.Makespan), barTop, width_, barBottom}, Paper);

  const std::string label = wording_.MachineLabel(machine + 1);
  const int labelTop = (barTop + barBottom - cell_) / 2;
  // The machine's label is centred on the bar strip and drawn only when its cell stays within the
  // row.
  if (labelTop >= top && labelTop + cell_ <= top + height) Text(Px(Margin), labelTop, label, Ink, Paper);

  const TLine& line = run_.Lines[machine];
  const THatch idle = IdleHatch(highContrast_, scale_);
  const auto idleBetween = [&](int64_t from, int64_t to) {
    const TRect box{XOf(from), barTop, XOf(to), barBottom};
    if (box.Right <= box.Left) return;
    Hatch(box, idle);
    const std::string length = Time(to - from);
    LabelInside(box, length, TextWidth(length), idle.Background);
  };
  // The latest finish so far. A start beyond it opens idle time, hatched and labelled with its
  // length, and so does any tail up to the makespan.
  int64_t free = 0;
  for (const TTimedOperation& operation : line) {
    if (operation.start > free) idleBetween(free, operation.start);
    free = std::max(free, operation.finish);
  }
  if (free < run_.Makespan) idleBetween(free, run_.Makespan);

  std::vector<int64_t> times;
  for (const TTimedOperation& operation : line) {
    times.push_back(operation.start);
    times.push_back(operation.finish);
    // A zero-length operation still gives times to label, but no bar.
    if (operation.finish == operation.start) continue;
    const TRunJob& part = run_.Jobs[operation.part];
    // At least one pixel wide, so a short operation still shows.
    const TRect bar{XOf(operation.start), barTop, std::max(XOf(operation.finish), XOf(operation.start) + 1), barBottom};
    PartFillShape(bar, operation.part,
                  wording_.OperationTitle
                      ? wording_.OperationTitle(part.Label, machine + 1, Time(operation.start), Time(operation.finish))
                      : std::string());
    const TPartFill fill = PartFill(operation.part, highContrast_, scale_);
    const int line = Px(1);
    // The label sits inside the outline, on the fill's colour, or on paper when the part is
    // hatched.
    LabelInside({bar.Left + line, bar.Top + line, bar.Right - line, bar.Bottom - line}, part.Label,
                labelWidths_[operation.part], fill.Hatched ? Paper : fill.Color);
  }
  // The makespan's label is placed first only when this row's work reaches the makespan.
  if (timeBand) TimeLabels(times, barBottom + Px(2), free == run_.Makespan);
}

// The axis line runs from the plot's left to the makespan, with a tick at each step and one at the
// makespan itself. A duplicate tick only repaints the same strip, and TimeLabels drops its label.
void TLayout::Axis(int y) {
  const int line = Px(1);
  Fill({plotLeft_, y, XOf(run_.Makespan) + line, y + line}, Ink);
  std::vector<int64_t> ticks;
  for (int64_t tick = 0; tick <= run_.Makespan; tick += tickStep_) ticks.push_back(tick);
  ticks.push_back(run_.Makespan);
  for (const int64_t tick : ticks) Fill({XOf(tick), y, XOf(tick) + line, y + Px(TickLength)}, Ink);
  TimeLabels(ticks, y + Px(TickLength + 2), true);
}

// Flows the entries exactly as LegendLines counts them, so the height Build reserved holds them
// all. A scheduled part gets its fill as swatch, a left-out part an outlined patch of paper, and
// the count entry none.
void TLayout::Legend(const std::vector<TLegendEntry>& entries, int top) {
  int x = Px(Margin);
  int y = top;
  const int side = SwatchSide();
  for (const TLegendEntry& entry : entries) {
    if (x > Px(Margin) && x + entry.Width > width_ - Px(Margin)) {
      x = Px(Margin);
      y += LegendLineHeight();
    }
    int textLeft = x;
    if (entry.Job >= 0) {
      const TRect swatch{x, y + (cell_ - side) / 2, x + side, y + (cell_ - side) / 2 + side};
      if (run_.Jobs[entry.Job].Placement == TJobPlacement::Scheduled) {
        PartFillShape(swatch, entry.Job);
      } else {
        Fill(swatch, Paper);
        Outline(swatch);
      }
      textLeft += side + Px(LabelGap);
    }
    Text(textLeft, y, entry.Text, Ink, Paper);
    x += entry.Width + Px(LegendEntryGap);
  }
}

TReadableChart TLayout::Build() {
  chart_.Width = width_;
  chart_.Height = height_;
  const std::vector<int> rows = Rows();
  // Paper over the whole picture, for when there is nothing to plot or no room to plot it.
  const auto blank = [this] {
    Fill({0, 0, width_, height_}, Paper);
    return std::move(chart_);
  };
  if (rows.empty() || width_ <= 0 || height_ <= 0) return blank();
  chart_.Shapes.reserve(8 * rows.size() * run_.Jobs.size() + 256);
  // Each job's label width is measured once here, and every bar of that job reuses it.
  for (const TRunJob& job : run_.Jobs) labelWidths_.push_back(TextWidth(job.Label));

  // From the top: the caption, the rows, the axis and its labels, the legend; the legend gives
  // up lines, then the caption and the axis go, before the rows get too low to show.
  const int rowsNeed = static_cast<int>(rows.size()) * Px(MinimumRow);
  const int captionHeight = cell_ + Px(6);
  const int axisHeight = Px(TickLength + 2) + cell_ + Px(8);
  // At scale 1 with cell 13, three rows and height 200: rowsNeed is 18 and room is 200 − 16 − 18 =
  // 166. The caption (19) and axis (28) both fit, leaving 119, and the legend gets min(119, 66) =
  // 66, three lines of 17.
  int room = height_ - 2 * Px(Margin) - rowsNeed;
  // The caption is shown only when the axis would fit as well, so it is given up first.
  const bool withCaption = room >= captionHeight + axisHeight;
  if (withCaption) room -= captionHeight;
  withAxis_ = room >= axisHeight;
  if (withAxis_) room -= axisHeight;
  // The legend takes no more than a third of the picture.
  const int legendRoom = std::min(room, height_ / 3);
  const std::vector<TLegendEntry> legend =
      withAxis_ ? FittingLegend(legendRoom / LegendLineHeight()) : std::vector<TLegendEntry>{};
  // An empty legend counts -1 or 0 lines and takes no height.
  const int legendHeight = std::max(LegendLines(legend), 0) * LegendLineHeight();

  int labelColumn = 0;
  for (const int machine : rows) labelColumn = std::max(labelColumn, TextWidth(wording_.MachineLabel(machine + 1)));
  plotLeft_ = Px(Margin) + labelColumn + Px(Margin);
  // Laid out for the time spanned, so that a chart of a shorter run at the same extent keeps
  // the same plot and ticks.
  const int rightRoom = std::max(TextWidth(Time(spanned_)) / 2, Px(1));
  plotWidth_ = width_ - Px(Margin) - rightRoom - plotLeft_;
  if (plotWidth_ <= 0) return blank();
  const int widestTick = TextWidth(Time(spanned_));
  // Ticks are kept at least MinimumTickGap apart, and wider than the widest label plus eight
  // scaled pixels.
  tickStep_ = TickStep(spanned_, plotWidth_, std::max(Px(MinimumTickGap), widestTick + Px(8)));

  const int rowsTop = Px(Margin) + (withCaption ? captionHeight : 0);
  const int rowsBottom = height_ - Px(Margin) - legendHeight - (withAxis_ ? axisHeight : 0);
  // Integer division leaves a remainder under the last row; the axis starts right after the rows,
  // and the paper filled from axisY covers that remainder.
  const int rowHeight = std::max((rowsBottom - rowsTop) / static_cast<int>(rows.size()), 0);
  const int axisY = rowsTop + rowHeight * static_cast<int>(rows.size());

  // Paper over the caption's band, drawn before the caption's texts.
  Fill({0, 0, width_, rowsTop}, Paper);
  if (withCaption) Caption();
  for (std::size_t r = 0; r < rows.size(); ++r) Row(rows[r], rowsTop + rowHeight * static_cast<int>(r), rowHeight);
  Fill({0, axisY, width_, height_}, Paper);
  if (withAxis_) {
    Axis(axisY);
    Legend(legend, axisY + axisHeight);
  }
  return std::move(chart_);
}

}  // namespace

TReadableChart LayOutReadableChart(const TScheduleRun& run, const TChartWording& wording, int width, int height,
                                   int scale, bool highContrast, TGlyphFace& face, int64_t timeExtent) {
  // Each call builds a fresh TLayout, so no state carries from one chart to the next.
  return TLayout(run, wording, width, height, scale, highContrast, face, timeExtent).Build();
}
