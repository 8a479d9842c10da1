#pragma once
// A form as it was designed: its properties, its one child image, and the names of the
// handlers its events are bound to. The program keeps its forms' descriptions as plain data.

#include "canvas/Colors.h"

enum TAlign { alNone, alClient };

// The colours and character set a form is designed with.
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clWindowText = 0x000000;
constexpr int DEFAULT_CHARSET = 1;

struct TFontDescription {
  int Charset;
  TColor Color;
  int Height;  // negative: the character height in pixels
  const char* Name;
};

struct TImageDescription {
  const char* Name;  // the form's field that receives the image
  int Left, Top, Width, Height;
  TAlign Align;
};

struct TFormDescription {
  const char* Name;
  int Left, Top;
  int Width, Height;  // outer bounds, frame and caption included
  const char* Caption;
  TColor Color;
  TFontDescription Font;
  bool OldCreateOrder;
  const char* OnClose;  // handler names, looked up among the form's published methods
  const char* OnResize;
  int PixelsPerInch;
  int TextHeight;
  TImageDescription Image;
};
