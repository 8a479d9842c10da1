// The data: the text box holds the data file's text. What the user types is encoded to
// Windows-1251 and read as those bytes, so that the 78-character lines are cut as in a file;
// a file opened or dropped is read as its own bytes, exactly as the desktop reads it, and
// shown in the box decoded. Bad data show the box's message beside the text while typing,
// and a modal box for a file; the last good chart stays. A text or file beyond the largest
// the page reads is refused the same way, with the page's own message. Under the box, the
// notes of the data last read, clean or not, as the core words them.
class DataBox {
  constructor(core, onClean) {
    this.box = document.getElementById('data');
    this.message = document.getElementById('data-message');
    this.notes = document.getElementById('notes');
    this.dialog = document.getElementById('data-error');
    this.core = core;
    this.onClean = onClean;  // draws the chart of data that read cleanly; throws a CoreFault on a fault of the core
    this.language = 'ru';
    this.texts = {};                // the page's, from the core
    this.failure = '';              // the program's message for the data last given, or ''
    this.refusal = '';              // or the name of the page's own text that says why it read none
    this.bytes = new Uint8Array();  // those last read, which "Save…" writes
    this.box.addEventListener('input', () => this.readTyped());
    const open = document.getElementById('open');
    open.addEventListener('change', () => {
      if (open.files.length > 0) this.readFile(open.files[0]);
      open.value = '';
    });
    this.followDrops();
  }

  // 64 MiB: a file's bytes, or characters of the box, each one byte in Windows-1251. Its
  // length counts a character outside the BMP twice, which refuses such a text a little early.
  static largest = 64 * 1024 * 1024;

  readTyped() {
    const text = this.box.value;
    if (text.length > DataBox.largest) {
      this.refuse('dataTooLarge');
      return;
    }
    this.read(Windows1251.encode(text));
  }

  // A file beyond the largest is neither read nor shown in the box.
  async readFile(file) {
    if (file.size > DataBox.largest) {
      this.refuse('dataTooLarge');
      this.showDialog();
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.box.value = Windows1251.decode(bytes);
    if (!this.read(bytes)) this.showDialog();
  }

  // Whether the bytes read cleanly.
  read(bytes) {
    this.bytes = bytes;
    try {
      this.failure = this.core.read(bytes);
      if (this.failure === '') this.onClean();
      this.refusal = '';
      this.showNotes();
    } catch (error) {
      if (!(error instanceof CoreFault)) throw error;
      this.refuse('coreFault');
      return false;
    }
    this.showMessage();
    return this.failure === '';
  }

  // The data are not read, for the reason that the page's text `reason` gives; the chart keeps its data.
  refuse(reason) {
    this.failure = '';
    this.refusal = reason;
    this.showMessage();
    this.showNotes();
  }

  // A file dropped anywhere on the page.
  followDrops() {
    const carriesFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
    document.addEventListener('dragover', (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
      document.body.classList.add('dragging');
    });
    document.addEventListener('dragleave', (event) => {
      if (event.relatedTarget === null) document.body.classList.remove('dragging');
    });
    document.addEventListener('drop', (event) => {
      document.body.classList.remove('dragging');
      if (!carriesFiles(event) || event.dataTransfer.files.length === 0) return;
      event.preventDefault();
      this.readFile(event.dataTransfer.files[0]);
    });
  }

  setLanguage(language, texts) {
    this.language = language;
    this.texts = texts;
    this.showMessage();
    this.showNotes();
    if (this.dialog.open) this.showDialog();
  }

  // The box's texts as the program has them, with a translation on the English page; a
  // refusal is the page's own text, in the page's language.
  fillFailure(caption, text) {
    const translated = (russian) => this.texts.translations[russian];
    caption.textContent = this.texts.dataCaption;
    text.textContent = this.refusal === '' ? this.failure : this.texts[this.refusal];
    for (const [element, russian] of [[caption, this.texts.dataCaption], [text, this.failure]]) {
      if (!translated(russian)) continue;
      const translation = document.createElement('span');
      translation.className = 'translation';
      translation.lang = 'en';
      translation.textContent = ` (${translated(russian)})`;
      element.append(translation);
    }
  }

  showMessage() {
    this.message.replaceChildren();
    if (this.failure === '' && this.refusal === '') return;
    const caption = document.createElement('p');
    caption.className = 'caption';
    const text = document.createElement('p');
    this.fillFailure(caption, text);
    this.message.append(caption, text);
  }

  // Data the page refused it did not read, and noted nothing of.
  showNotes() {
    this.notes.innerHTML = this.refusal === '' ? this.core.notesHtml(this.language) : '';
  }

  showDialog() {
    this.fillFailure(document.getElementById('data-error-caption'), document.getElementById('data-error-text'));
    if (!this.dialog.open) this.dialog.showModal();
  }
}
