#pragma once
// A picture in memory that the program owns: 32-bit pixels 0x00RRGGBB, rows from top to
// bottom without padding. Its canvas draws into it; the window only shows it.

#include <cstddef>
#include <cstdint>
#include <memory>

class TCanvas;

class TBitmap {
 public:
  TBitmap(int width, int height);
  virtual ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Setting the size the bitmap already has does nothing; after a change the content is
  // undefined until it is drawn again. A negative size counts as 0. When the memory for a
  // larger picture cannot be had, std::bad_alloc leaves the bitmap as it was.
  void SetWidth(int width);
  void SetHeight(int height);

  const uint32_t* Pixels() const { return pixels_.get(); }
  uint32_t* ScanLine(int row) { return pixels_.get() + static_cast<std::size_t>(row) * width_; }

  TCanvas* Canvas() { return canvas_.get(); }

 protected:
  // Where the bitmap has the memory of `count` pixels from as it grows; a test's bitmap
  // refuses it here once made.
  virtual std::unique_ptr<uint32_t[]> NewPixels(std::size_t count);

 private:
  void Resize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::size_t capacity_ = 0;  // the pixels the memory holds: it is made anew only to grow
  std::unique_ptr<uint32_t[]> pixels_;
  std::unique_ptr<TCanvas> canvas_;
};
