// The data: the text box holds the data file's text or a job table's. What the user types is
// encoded to Windows-1251 for the data file, so that its 78-character lines are cut as in a
// file, and to UTF-8 for a table; a file opened or dropped is read as its own bytes, exactly
// as the desktop reads it, and shown in the box decoded as it is read: the data file from
// Windows-1251, a table from UTF-8 where it is that, else from Windows-1251. The switches of
// the reading say which it is. Bad data show the box's message beside the text while typing,
// and a modal box for a file; the last good chart stays. A text or file beyond the largest
// the page reads is refused the same way, with the page's own message. Under the box, the
// notes of the data last read, clean or not, as the core words them, and what they read as.
class DataBox {
  constructor(core, switches, onClean) {
    this.box = document.getElementById('data');
    this.message = document.getElementById('data-message');
    this.notes = document.getElementById('notes');
    this.preview = document.getElementById('preview');
    this.dialog = document.getElementById('data-error');
    this.core = core;
    this.switches = switches;
    this.onClean = onClean;  // draws the chart of data that read cleanly, given their format; throws a CoreFault on a
                             // fault of the core
    this.language = 'ru';
    this.texts = {};                // the page's, from the core
    this.failure = null;            // of the data last given, as PageCore.read gives it
    this.refusal = '';              // or the name of the page's own text that says why it read none
    this.bytes = new Uint8Array();  // those last read, which "Save…" writes
    this.fileBytes = null;          // those of the file opened, while the box holds its text unchanged
    this.onEdited = () => {};       // keeps the text typed or opened
    this.box.addEventListener('input', () => {
      this.readTyped();
      this.onEdited();
    });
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

  static tableText(bytes) {
    try {
      return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
    } catch (error) {
      return Windows1251.decode(bytes);
    }
  }

  readTyped() {
    const text = this.box.value;
    if (text.length > DataBox.largest) {
      this.refuse('dataTooLarge');
      return;
    }
    this.fileBytes = null;
    this.switches.textTyped(text);
    this.readAgain();
  }

  // The box's data read as the switches now say; a file's text shown as this reading decodes it.
  readAgain() {
    const reading = this.switches.reading();
    const isTable = reading.format === 'table';
    if (this.fileBytes !== null) {
      this.box.value = isTable ? DataBox.tableText(this.fileBytes) : Windows1251.decode(this.fileBytes);
      return this.read(this.fileBytes, reading);
    }
    const text = this.box.value;
    return this.read(isTable ? new TextEncoder().encode(text) : Windows1251.encode(text), reading);
  }

  // A file beyond the largest is neither read nor shown in the box.
  async readFile(file) {
    if (file.size > DataBox.largest) {
      this.refuse('dataTooLarge');
      this.showDialog();
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    try {
      this.switches.fileOpened(this.core.isTableFileName(file.name));
    } catch (error) {
      if (!(error instanceof CoreFault)) throw error;
      this.refuse('coreFault');
      this.showDialog();
      return;
    }
    this.fileBytes = bytes;
    if (!this.readAgain()) this.showDialog();
    this.onEdited();
  }

  // Whether the bytes read cleanly.
  read(bytes, reading) {
    this.bytes = bytes;
    try {
      this.failure = this.core.read(bytes, reading);
      if (this.failure === null) this.onClean(reading.format);
      this.refusal = '';
      this.switches.show(this.core.table());
      this.showNotes();
    } catch (error) {
      if (!(error instanceof CoreFault)) throw error;
      this.refuse('coreFault');
      return false;
    }
    this.showMessage();
    return this.failure === null;
  }

  // The data are not read, for the reason that the page's text `reason` gives; the chart keeps its data.
  refuse(reason) {
    this.failure = null;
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

  // The data file's box texts as the program has them, with a translation on the English
  // page; a table's, and a refusal, which is the page's own text, in the page's language.
  fillFailure(caption, text) {
    if (this.failure !== null && this.failure.table) {
      caption.textContent = this.texts.tableCaption;
      text.textContent = this.core.tableError(this.language);
      return;
    }
    const failure = this.failure === null ? '' : this.failure.message;
    const translated = (russian) => this.texts.translations[russian];
    caption.textContent = this.texts.dataCaption;
    text.textContent = this.refusal === '' ? failure : this.texts[this.refusal];
    for (const [element, russian] of [[caption, this.texts.dataCaption], [text, failure]]) {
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
    if (this.failure === null && this.refusal === '') return;
    const caption = document.createElement('p');
    caption.className = 'caption';
    const text = document.createElement('p');
    this.fillFailure(caption, text);
    this.message.append(caption, text);
  }

  // Data the page refused it did not read, and noted nothing of.
  showNotes() {
    const read = this.refusal === '';
    this.notes.innerHTML = read ? this.core.notesHtml(this.language) : '';
    this.preview.innerHTML = read ? this.core.previewHtml(this.language) : '';
  }

  showDialog() {
    this.fillFailure(document.getElementById('data-error-caption'), document.getElementById('data-error-text'));
    if (!this.dialog.open) this.dialog.showModal();
  }
}
