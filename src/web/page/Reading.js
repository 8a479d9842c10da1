// How the data box's text is read: as the program's data file or as a job table, the table's
// rows a job or a machine each, and the method that orders its jobs. The page finds the
// format from the data: a table is a text that holds a tab, as a spreadsheet's copy does, or
// a file whose name ends in .tsv, .csv or .tab, and the text of such a file as it is edited in
// the box; anything else is the data file. The core finds the rows from the table. The
// switches show what is used, the one found marked as such, and what the user chooses in
// them is used instead: the format and the rows until another file is opened or dropped, a
// link brings data or a new exercise is made, the method wherever it applies to the table's
// machines, else the best. A link and the data kept from the last visit carry the choices.
class ReadingSwitches {
  constructor(onChange) {
    this.format = document.getElementById('format');
    this.rows = document.getElementById('rows');
    this.method = document.getElementById('method');
    this.tableSwitches = document.getElementById('table-switches');
    this.texts = {};  // the page's, from the core
    this.found = {format: 'seed', rows: 'jobs'};
    this.reset();
    for (const name of ['format', 'rows', 'method']) {
      this[name].addEventListener('change', () => {
        this.chosen[name] = this[name].value;
        onChange();
      });
    }
  }

  // What the core reads by: {format, rows, method}, rows null where the table decides.
  reading() {
    return {format: this.chosen.format || this.found.format, rows: this.chosen.rows, method: this.chosen.method};
  }

  // What a link or the kept data carry of the reading: the format used, and the rows and the
  // method chosen, rows null where the table decides.
  settings() {
    return {format: this.reading().format, rows: this.chosen.rows, method: this.chosen.method};
  }

  // As at first, for data that come from no file: the format and the rows as found, the best method.
  reset() {
    this.fromTableFile = false;
    this.chosen = {format: null, rows: null, method: 'best'};  // null: as found
  }

  // Takes each of the settings that is a choice the switches offer; the others keep theirs.
  choose(settings) {
    for (const name of ['format', 'rows', 'method']) {
      if (Array.from(this[name].options, (option) => option.value).includes(settings[name])) {
        this.chosen[name] = settings[name];
      }
    }
  }

  textTyped(text) {
    this.found.format = this.fromTableFile || text.includes('\t') ? 'table' : 'seed';
  }

  fileOpened(isTable) {
    this.fromTableFile = isTable;
    this.found.format = isTable ? 'table' : 'seed';
    this.chosen.format = null;
    this.chosen.rows = null;
  }

  // After a reading: the rows found and the methods, as PageTableJson gives them.
  show(table) {
    this.found.rows = table.rows;
    const reading = this.reading();
    this.format.value = reading.format;
    this.rows.value = reading.rows || table.rows;
    this.method.value = table.method;
    for (const option of this.method.options) option.disabled = !table.methods.includes(option.value);
    this.tableSwitches.hidden = reading.format !== 'table';
    this.nameOptions();
  }

  setLanguage(texts) {
    this.texts = texts;
    this.nameOptions();
  }

  // Each option by its name in the page's texts, the one found marked.
  nameOptions() {
    const name = (option, found) => {
      const text = this.texts[option.dataset.name] || '';
      option.textContent =
          option.value === found && this.texts.asFound ? this.texts.asFound.replace('{1}', text) : text;
    };
    for (const option of this.format.options) name(option, this.found.format);
    for (const option of this.rows.options) name(option, this.found.rows);
    for (const option of this.method.options) name(option, null);
  }
}
