/*
 * Keeps painted text cells in an open-addressed table of slots, keyed by the text's bytes, its
 * length and both colours, each slot pointing into cells_ or marked NotKept. Find packs the text
 * into a key and probes for it with SlotOf. On a miss it measures and paints the text once and
 * copies the bitmap's pixels into cells_. At MaxCount entries every slot and cell is dropped
 * first.
 */
#include "platform/TextCells.h"

#include "platform/Bitmap.h"
#include "platform/GlyphFace.h"
#include "platform/Painting.h"
#include "platform/Utf8.h"

namespace {

// Places each glyph's ink box at the pen plus its Left, and Top rows below the ascent, and fails
// if a box leaves the width × CellHeight cell; a glyph with no ink is not checked. For example, at
// pen 0 a glyph with Left -1 gives left -1, so the text is not kept.
bool InksInsideItsCell(TGlyphFace& face, const std::string& text, int64_t width) {
  int64_t pen = 0;
  for (std::size_t position = 0; position < text.size();) {
    const TGlyph& glyph = face.Glyph(NextCodePoint(text, position));
    const int64_t left = pen + glyph.Left;
    const int64_t top = int64_t{face.Ascent()} - glyph.Top;
    const bool inked = glyph.Width > 0 && glyph.Rows > 0;
    if (inked && (left < 0 || top < 0 || left + glyph.Width > width || top + glyph.Rows > face.CellHeight())) {
      return false;
    }
    pen += glyph.Advance;
  }
  return true;
}

}  // namespace

bool TTextCells::Key::operator==(const Key& other) const {
  // The length is compared too, since a text ending in NUL bytes packs to the same words as the
  // shorter text.
  return text[0] == other.text[0] && text[1] == other.text[1] && length == other.length && brush == other.brush &&
         font == other.font;
}

std::size_t TTextCells::Hash(const Key& key) {
  uint64_t hash = key.text[0] * 0x9E3779B97F4A7C15u;
  hash ^= (key.text[1] + key.length) * 0xC2B2AE3D27D4EB4Fu;
  hash ^= ((uint64_t{key.brush} << 32) | key.font) * 0x165667B19E3779F9u;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

TTextCells::Slot& TTextCells::SlotOf(const Key& key) {
  // 2 × MaxCount slots gives mask 2047; Find keeps at most MaxCount of them used, so an empty slot
  // always ends the probe.
  const std::size_t mask = slots_.size() - 1;  // a power of two
  for (std::size_t index = Hash(key) & mask;; index = (index + 1) & mask) {
    Slot& slot = slots_[index];
    if (!slot.used || slot.key == key) return slot;
  }
}

const TTextCell* TTextCells::Find(TGlyphFace& face, const std::string& text, TColor brush, TColor font) {
  if (text.size() > MaxLength) return nullptr;
  // Put together a byte at a time: a load of the whole word from a copy would wait for the
  // copy's smaller stores, and with them for every store before it (the last cell's rows
  // among them), to reach the cache.
  Key key;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Byte i goes into word i / 8 at bit 8 × (i % 8); for example, byte 9 lands in text[1], bits 8
    // to 15.
    key.text[i / 8] |= uint64_t{static_cast<unsigned char>(text[i])} << 8 * (i % 8);
  }
  key.length = static_cast<uint32_t>(text.size());
  key.brush = brush;
  key.font = font;

  if (slots_.empty()) slots_.resize(2 * MaxCount);
  Slot* slot = &SlotOf(key);
  if (!slot->used) {
    if (used_ == MaxCount) {
      // Cleared, the key's slot may now be earlier in its probe, so it is found again.
      slots_.assign(slots_.size(), Slot{});
      cells_.clear();
      used_ = 0;
      slot = &SlotOf(key);
    }
    *slot = Slot{key, NotKept, true};
    ++used_;
    const int64_t width = TextExtent(face, text);
    if (width >= 0 && width <= MaxWidth && InksInsideItsCell(face, text, width)) {
      TBitmap picture(static_cast<int>(width), face.CellHeight());
      PaintText(picture, face, 0, 0, text, brush, font);
      const uint32_t* pixels = picture.Pixels();
      const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
      cells_.push_back({picture.Width(), picture.Height(), std::vector<uint32_t>(pixels, pixels + count)});
      slot->cell = static_cast<int>(cells_.size() - 1);
    }
  }
  // push_back may move cells_, so the pointer lasts only until the next call.
  return slot->cell == NotKept ? nullptr : &cells_[slot->cell];
}
