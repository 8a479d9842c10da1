#pragma once
// The main window's picture in memory shared with the X server (the MIT-SHM extension), where
// the server offers it to this program: from the first resize on, the chart is drawn straight
// into the shared segment, and showing it sends no pixels through the connection, the server
// copies them itself. The segment is made anew only when the picture grows. The first
// picture, and every picture where the server does not offer the extension (a remote
// display, an untrusted connection) or a segment cannot be made or attached, stay on the
// heap, and the window shows them with XPutImage.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>

#include "canvas/Bitmap.h"
#include "canvas/PixelMemory.h"

class XShmPicture : public TPixelMemory {
 public:
  // Pixels for windows of `visual`, whose 24 bits of colour take the bitmap's pixels as
  // they are.
  XShmPicture(Display* display, Visual* visual, int depth);
  ~XShmPicture() override;
  XShmPicture(const XShmPicture&) = delete;
  XShmPicture& operator=(const XShmPicture&) = delete;

  uint32_t* Room(std::size_t count) override;

  // Shows the top-left `width` × `height` of `bitmap` at the top left of `window` through the
  // segment, and returns once the server has read it, so that drawing into the bitmap again
  // cannot change what the window shows. False, with nothing shown, when the bitmap does not
  // lie in a segment or the server did not carry the request out.
  bool Show(const TBitmap& bitmap, Window window, GC gc, int width, int height);

 private:
  bool MakeSegment(std::size_t count);
  bool AttachedByServer();
  void ReleaseSegment();
  uint32_t* SegmentPixels() const { return reinterpret_cast<uint32_t*>(segment_.shmaddr); }

  Display* display_;
  Visual* visual_;
  int depth_;
  bool offered_ = true;  // no longer once a segment could not be made, attached or shown
  XShmSegmentInfo segment_{};
  std::size_t segmentPixels_ = 0;
  bool sizedBefore_ = false;  // the first picture has had its room
  THeapPixelMemory heap_;
};
