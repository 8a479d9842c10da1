#include "jobtable/TableText.h"

#include "jobtable/TableUtf8.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The code points of the bytes 0x80 to 0xBF of Windows-1251; 0x98 stands for none and reads
// as the replacement character. From 0xC0 on the letters А to я follow in order.
constexpr char32_t Windows1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t Windows1251CodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return Windows1251High[byte - 0x80];
  return 0x0410 + (byte - 0xC0);
}

}  // namespace

TTableText TableTextAsUtf8(std::string_view bytes) {
  if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
  TTableText text;
  const std::size_t foreign = FirstNonUtf8Byte(bytes);
  if (foreign == bytes.size()) {
    text.Utf8 = bytes;
    return text;
  }
  text.FromWindows1251 = true;
  text.FirstForeignByte = PlaceOfByte(bytes, foreign);
  for (const char byte : bytes) AppendUtf8(text.Utf8, Windows1251CodePoint(static_cast<unsigned char>(byte)));
  return text;
}
