#pragma once
// A picture in memory that the program owns: 32-bit pixels 0x00RRGGBB, rows from top to
// bottom without padding. Its canvas draws into it; the window only shows it.

#include <cstdint>
#include <memory>
#include <vector>

class TCanvas;

class TBitmap {
 public:
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Setting the size the bitmap already has does nothing; after a change the content is
  // undefined until it is drawn again. A negative size counts as 0.
  void SetWidth(int width);
  void SetHeight(int height);

  const uint32_t* Pixels() const { return pixels_.data(); }
  uint32_t* ScanLine(int row) { return pixels_.data() + static_cast<std::size_t>(row) * width_; }

  TCanvas* Canvas() { return canvas_.get(); }

 private:
  void Resize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  std::unique_ptr<TCanvas> canvas_;
};
