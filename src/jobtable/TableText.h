#pragma once
// The text of a table file as UTF-8: the file's bytes as they stand when they are UTF-8, its
// byte-order mark dropped, else the whole file read as Windows-1251, as spreadsheets on
// Russian Windows save text.

#include <string>
#include <string_view>

#include "jobtable/TableLines.h"

struct TTableText {
  std::string Utf8;
  bool FromWindows1251 = false;
  TTextPlace FirstForeignByte{0, 0};  // when converted: where the first byte that is not UTF-8 stands
};

// Drops a byte-order mark at the start; the rest, if not UTF-8, is Windows-1251.
TTableText TableTextAsUtf8(std::string_view bytes);
