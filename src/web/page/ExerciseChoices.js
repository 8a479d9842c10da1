// "New exercise": the choices of lumivor-report --generate JOBSxMACHINES --seed=N
// --range=LO-HI --optima=1|many --names=… in small fields, and the very file the report
// prints for them, made by the core, in the data box. Why the choices make no exercise shows
// under them.
class ExerciseChoices {
  constructor(core, onMade) {
    this.core = core;
    this.onMade = onMade;  // puts the exercise's text in the data box, given whether it is the data file
    this.message = document.getElementById('exercise-message');
    this.language = 'ru';
    this.texts = {};  // the page's, from the core
    document.getElementById('new-exercise').addEventListener('click', () => {
      const made = this.made();
      this.message.textContent = made.fault || '';
      if (!made.fault) this.onMade(made.text, made.dataFile);
    });
  }

  static field(id) {
    return document.getElementById(id).value.trim();
  }

  // A field's whole number; -1, which no limit takes, for anything else.
  static whole(id) {
    const text = ExerciseChoices.field(id);
    return /^\d{1,9}$/.test(text) ? Number(text) : -1;
  }

  // The seed as a BigInt; null for anything but a whole number of 64 bits.
  static seed() {
    const text = ExerciseChoices.field('exercise-seed');
    if (!/^\d{1,20}$/.test(text)) return null;
    const seed = BigInt(text);
    return seed < 2n ** 64n ? seed : null;
  }

  // {text, dataFile} of the exercise the fields ask for, or {fault}.
  made() {
    const seed = ExerciseChoices.seed();
    if (seed === null) return {fault: this.texts.exerciseSeedFault};
    try {
      return this.core.exercise(
          {
            jobs: ExerciseChoices.whole('exercise-jobs'),
            machines: ExerciseChoices.whole('exercise-machines'),
            seed,
            shortest: ExerciseChoices.whole('exercise-low'),
            longest: ExerciseChoices.whole('exercise-high'),
            optima: ExerciseChoices.field('exercise-optima'),
            names: ExerciseChoices.field('exercise-names'),
          },
          this.language);
    } catch (error) {
      if (!(error instanceof CoreFault)) throw error;
      return {fault: this.texts.coreFault};
    }
  }

  // A fault shown is worded again in the new language.
  setLanguage(language, texts) {
    this.language = language;
    this.texts = texts;
    if (this.message.textContent !== '') this.message.textContent = this.made().fault || '';
  }
}
