#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "canvas/Colors.h"

namespace {

// A bitmap whose memory runs out once it is told so.
class BitmapWithoutMemory : public TBitmap {
 public:
  using TBitmap::TBitmap;
  bool refusing = false;

 protected:
  std::unique_ptr<uint32_t[]> NewPixels(std::size_t count) override {
    if (refusing) throw std::bad_alloc();
    return TBitmap::NewPixels(count);
  }
};

TEST(Bitmap, AResizeWhoseMemoryCannotBeHadLeavesTheBitmapAsItWas) {
  BitmapWithoutMemory bitmap(4, 3);
  bitmap.Canvas()->Brush.Color = clGray;
  bitmap.Canvas()->FillRect({0, 0, 4, 3});
  bitmap.refusing = true;

  EXPECT_THROW(bitmap.SetWidth(5), std::bad_alloc);
  EXPECT_THROW(bitmap.SetHeight(4), std::bad_alloc);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(std::vector<uint32_t>(bitmap.Pixels(), bitmap.Pixels() + 12), std::vector<uint32_t>(12, clGray));

  bitmap.SetWidth(2);  // a smaller picture fits in the memory the bitmap has
  bitmap.SetHeight(6);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.Height(), 6);
}

}  // namespace
