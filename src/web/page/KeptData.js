// The data typed, kept in the browser's local storage with how they are read, so that they come
// back on the next visit. Where the browser keeps nothing (some browsers for a page opened from
// disk, a private window, storage full or refused), the page goes on without; data too large
// for the storage are not kept, nor older ones in their place.
class KeptData {
  static key = 'lumivor.data';
  static largest = 1024 * 1024;  // characters; browsers keep some 5 MB a site

  // `reading` is ReadingSwitches.settings().
  static keep(text, reading) {
    try {
      localStorage.removeItem(KeptData.key);  // first, so that no older data stay should these not fit
      if (text.length <= KeptData.largest) localStorage.setItem(KeptData.key, JSON.stringify({text, ...reading}));
    } catch (error) {
      // The data stay unkept: the page works as before.
    }
  }

  // {text, format, rows, method} as kept; null when none are.
  static kept() {
    try {
      const kept = JSON.parse(localStorage.getItem(KeptData.key));
      if (kept !== null && typeof kept.text === 'string') return kept;
    } catch (error) {
      // Nothing kept that reads, or no storage.
    }
    return null;
  }
}
