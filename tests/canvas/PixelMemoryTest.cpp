#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "canvas/PixelMemory.h"

namespace {

// Memory that records every room asked of it and hands out a fresh block each time.
class RecordingMemory : public TPixelMemory {
 public:
  uint32_t* Room(std::size_t count) override {
    requests.push_back(count);
    blocks.push_back(std::make_unique<uint32_t[]>(count + 1));
    return blocks.back().get();
  }

  std::vector<std::size_t> requests;
  std::vector<std::unique_ptr<uint32_t[]>> blocks;
};

TEST(PixelMemory, TheBitmapDrawsInTheMemoryItIsGivenAndAsksForRoomAtEachChangeOfSize) {
  const auto memory = std::make_shared<RecordingMemory>();
  TBitmap bitmap(4, 3, memory);
  ASSERT_EQ(memory->requests, (std::vector<std::size_t>{12}));
  EXPECT_EQ(bitmap.Pixels(), memory->blocks.back().get());

  bitmap.Canvas()->Brush.Color = clGray;
  bitmap.Canvas()->FillRect({0, 0, 4, 3});
  EXPECT_EQ(memory->blocks.back()[11], clGray);

  bitmap.SetWidth(4);  // the size it has: nothing to do
  bitmap.SetHeight(5);
  bitmap.SetWidth(2);
  bitmap.SetHeight(-1);
  EXPECT_EQ(memory->requests, (std::vector<std::size_t>{12, 20, 10, 0}));
  EXPECT_EQ(bitmap.Pixels(), memory->blocks.back().get());
}

TEST(PixelMemory, HeapMemoryKeepsItsPixelsUntilItMustGrowAndStartsBlack) {
  THeapPixelMemory memory;
  uint32_t* first = memory.Room(6);
  EXPECT_EQ(first[5], 0u);
  first[5] = 0x123456;
  EXPECT_EQ(memory.Room(4), first);
  EXPECT_EQ(memory.Room(6)[5], 0x123456u);
  const uint32_t* grown = memory.Room(1000);
  EXPECT_EQ(grown[999], 0u);
  // As large as a picture of a large screen, whose pages are made present at once.
  constexpr std::size_t Large = 3840 * 2160;
  uint32_t* large = memory.Room(Large);
  EXPECT_TRUE(std::all_of(large, large + Large, [](uint32_t pixel) { return pixel == 0; }));
  std::fill(large, large + Large, 0x808080u);
  EXPECT_EQ(memory.Room(Large)[Large - 1], 0x808080u);
}

}  // namespace
