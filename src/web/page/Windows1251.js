// Windows-1251, the encoding of the data file's text. The browser decodes it; the table to
// encode it is the decoder's, read back once, indexed by UTF-16 code unit, so that a text of
// 64 MiB is encoded in one pass without a string or an array element per character.
const Windows1251 = (() => {
  const decoder = new TextDecoder('windows-1251');
  const questionMark = 0x3f;
  const byteOf = new Uint8Array(0x10000).fill(questionMark);
  for (let byte = 0; byte < 256; ++byte) byteOf[decoder.decode(new Uint8Array([byte])).charCodeAt(0)] = byte;
  const isHighSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;
  const isLowSurrogate = (unit) => unit >= 0xdc00 && unit <= 0xdfff;
  return {
    decode: (bytes) => decoder.decode(bytes),
    // A character that Windows-1251 lacks becomes "?"; one outside the BMP, two code units, one "?".
    encode(text) {
      const bytes = new Uint8Array(text.length);
      let length = 0;
      for (let index = 0; index < text.length; ++index) {
        const unit = text.charCodeAt(index);
        if (isHighSurrogate(unit) && isLowSurrogate(text.charCodeAt(index + 1))) ++index;
        bytes[length++] = byteOf[unit];
      }
      return bytes.subarray(0, length);
    },
  };
})();
