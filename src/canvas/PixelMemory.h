#pragma once
// Where a bitmap keeps its pixels. A bitmap keeps them on the heap unless it is given other
// memory, such as memory that a window system shares with its server, so that showing the
// picture copies nothing; the canvas draws into either alike.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

class TPixelMemory {
 public:
  virtual ~TPixelMemory() = default;

  // Room for at least `count` pixels, valid until the next call. While `count` does not
  // exceed what the memory already holds, it stays as it is; to grow it may be made anew,
  // and what it held is then lost.
  virtual uint32_t* Room(std::size_t count) = 0;
};

// Pixels on the heap; pixels never written before are 0.
class THeapPixelMemory : public TPixelMemory {
 public:
  uint32_t* Room(std::size_t count) override;

 private:
  struct Release {
    void operator()(uint32_t* pixels) const { std::free(pixels); }
  };
  std::unique_ptr<uint32_t[], Release> pixels_;
  std::size_t count_ = 0;
};
