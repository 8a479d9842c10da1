#pragma once
// The finished cells of texts drawn before: the brush's fill with the glyphs in the font
// colour over it. The chart is redrawn at every resize with the same few numbers, and
// copying a cell's rows costs far less than filling it and painting its glyphs pixel by
// pixel; finding a cell must cost little more than a few comparisons.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Colors.h"

class TGlyphFace;

struct TTextCell {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // Width × Height, row by row
};

class TTextCells {
 public:
  // The cell of `text` in `face` and these colours, painted on first use; nullptr when it is
  // not kept: longer than MaxLength bytes, wider than MaxWidth, or with a glyph that inks
  // outside its cell, which a copy of the cell alone would leave out. Every call must name
  // the same face. The cell stays valid until the next call.
  const TTextCell* Find(TGlyphFace& face, const std::string& text, TColor brush, TColor font);

  static constexpr std::size_t MaxLength = 16;
  static constexpr int MaxWidth = 512;
  // Beyond this many texts the cells are dropped and gathered afresh, so that a canvas that
  // draws ever new texts does not grow without end.
  static constexpr std::size_t MaxCount = 1024;

 private:
  struct Key {
    uint64_t text[2] = {};  // the bytes, zero after the end
    uint32_t length = 0;
    TColor brush = 0;
    TColor font = 0;
    bool operator==(const Key& other) const;
  };
  static constexpr int NotKept = -1;
  struct Slot {
    Key key;
    int cell = NotKept;  // into cells_
    bool used = false;
  };

  static std::size_t Hash(const Key& key);
  Slot& SlotOf(const Key& key);

  // Open addressing at most half full: a lookup ends after a probe or two. Made on the first
  // text, since every bitmap has a canvas and most never draw one.
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::vector<TTextCell> cells_;
};
