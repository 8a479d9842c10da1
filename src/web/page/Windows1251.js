// Windows-1251, the encoding of the data file's text. The browser decodes it; the table to
// encode it is the decoder's, read back once.
const Windows1251 = (() => {
  const decoder = new TextDecoder('windows-1251');
  const byteOf = new Map();
  for (let byte = 0; byte < 256; ++byte) byteOf.set(decoder.decode(new Uint8Array([byte])), byte);
  const questionMark = 0x3f;
  return {
    decode: (bytes) => decoder.decode(bytes),
    // A character that Windows-1251 lacks becomes "?".
    encode(text) {
      const bytes = [];
      for (const character of text) bytes.push(byteOf.has(character) ? byteOf.get(character) : questionMark);
      return new Uint8Array(bytes);
    },
  };
})();
