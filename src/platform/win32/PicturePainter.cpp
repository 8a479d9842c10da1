/*
 * Paint has shown_ fit the picture, as blocks, to the client area, then copies its 32-bit pixels
 * to the top left of the device context unstretched, and fills the strips that the picture leaves
 * uncovered with the button-face colour.
 */
#include "platform/win32/PicturePainter.h"

#include "platform/UncoveredStrips.h"

void PicturePainter::Paint(HDC dc, const RECT& client, const TBitmap* picture, int scale, TColor edge) {
  if (picture != nullptr) picture = &shown_.Shown(*picture, scale, client.right, client.bottom, edge);
  const int width = picture != nullptr ? picture->Width() : 0;
  const int height = picture != nullptr ? picture->Height() : 0;
  // With no picture, or an empty one, width and height are 0, and the strips cover the whole
  // client area.
  if (width > 0 && height > 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // the bitmap's rows run from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;  // 0x00RRGGBB is the byte order B, G, R, unused
    info.bmiHeader.biCompression = BI_RGB;
    // Source and destination are the same size: the scaling has already been done by shown_.
    StretchDIBits(dc, 0, 0, width, height, 0, 0, width, height, picture->Pixels(), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  for (const TRect& strip : UncoveredStrips(client.right, client.bottom, width, height)) {
    const RECT area{strip.Left, strip.Top, strip.Right, strip.Bottom};
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  }
}
