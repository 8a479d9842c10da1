#pragma once
// The dpi of the screen as Wine tells the programs started while this object lives: the
// value LogPixels of the prefix's desktop settings, which a program reads as it starts; it
// is removed again at the end, and without it Wine's screen has 96 dpi.

class WineScreenDpi {
 public:
  explicit WineScreenDpi(int dpi);
  ~WineScreenDpi();
  WineScreenDpi(const WineScreenDpi&) = delete;
  WineScreenDpi& operator=(const WineScreenDpi&) = delete;
};
