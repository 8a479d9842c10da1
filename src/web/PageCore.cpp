// What the page asks of the core, compiled to WebAssembly: read a data file's bytes as the
// seed's data file or as a job table, draw the chart of the last data that read cleanly at a
// size, write it as SVG, its data and schedule as HTML tables and the schedule as TSV,
// explain it, check an order, judge an answer and draw its order's chart at the program's
// chart's scale, make up an exercise, and give the page's texts, the reading's notes and
// hints, its failure and what it read.
// Between two calls the core keeps the run of those data, so that a redraw needs no reading,
// and the notes of the bytes read last, clean or not. Texts come in through buffers handed
// out here, of the length the page asks for; strings go out as UTF-8, valid until the next
// call; languages are numbered as TLanguage (0 Russian, 1 English), a table's rows as
// TTableRows (0 found from the table, 1 a row per job, 2 a row per machine) and its methods
// as TFlowShopMethod (0 johnson … 5 best, 6 ig, 7 bnb).
// The search and branch and bound of a large table run in the page's worker, in another
// instance of the core: the page's own instance shows the table's solve stopped at the
// search's first report, a few hundred insertions from NEH's order, until it takes the
// worker's stages.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommaHint.h"
#include "PageExercise.h"
#include "PagePreview.h"
#include "PageShown.h"
#include "PageStages.h"
#include "PageTexts.h"
#include "canvas/Bitmap.h"
#include "canvas/ScaledPicture.h"
#include "export/ChartPictures.h"
#include "export/Json.h"
#include "export/MethodNames.h"
#include "export/TableErrorTexts.h"
#include "export/Texts.h"
#include "input/SourceFile.h"
#include "jobtable/JobTableReading.h"
#include "model/TableStates.h"
#include "model/TimeText.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

std::string given;                        // the bytes the page wrote last
std::string fileName;                     // the name of a file the page asks about
std::string typedOrder;                   // the order field's text, as UTF-8
std::string claimedMakespan;              // the claimed makespan's field, as UTF-8
std::string claimedIdle;                  // the claimed idle times' field, as UTF-8
TReadingNotes noted;                      // of the bytes read last, cleanly or not
std::optional<TTextPlace> commaHint;      // of the bytes read last as the data file
std::optional<TTableError> tableError;    // of the bytes read last as a table, when they failed
bool readCleanly = false;                 // the bytes read last
TTableRows foundRows = TTableRows::Jobs;  // of the bytes read last as a table, as the table reads
TPageShown shown;                         // the chart's: of the last data that read cleanly
std::string answer;
std::string stagesGiven;  // the worker's stages, as PageStagesText wrote them
std::vector<uint32_t> rgba;

TLanguage LanguageNumbered(int language) { return language == 1 ? TLanguage::English : TLanguage::Russian; }

TChartView PageChartView(int width, int height, int scale, int highContrast, int readable, int language) {
  return {width,
          height,
          scale,
          readable != 0 ? TChartStyle::Readable : TChartStyle::Seed,
          highContrast != 0,
          LanguageNumbered(language)};
}

// The picture as the page's bytes: R, G, B, A.
const uint32_t* PageRgba(const TBitmap& picture, int width, int height) {
  rgba.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t pixel = 0; pixel < rgba.size(); ++pixel) {
    const uint32_t rgb = picture.Pixels()[pixel];  // 0x00RRGGBB
    rgba[pixel] = 0xFF000000 | (rgb & 0x0000FF) << 16 | (rgb & 0x00FF00) | (rgb & 0xFF0000) >> 16;
  }
  return rgba.data();
}

// How the reading found the table's rows: a row per machine when it says so in a note.
TTableRows RowsFound(const TReadingNotes& notes) {
  const bool machines = std::any_of(notes.Listed.begin(), notes.Listed.end(),
                                    [](const TReadingNote& note) { return note.Kind == TNoteKind::MachinesInRows; });
  return machines ? TTableRows::Machines : TTableRows::Jobs;
}

// The table read as found, or as the user says where that differs from what is found; the
// note of rows read as machines stays only where the table itself says so.
TTableReading ReadTable(TTableRows rows) {
  TTableReading reading = ReadJobTable(given, TTableRows::Detect);
  foundRows = RowsFound(reading.Notes);
  if (rows != TTableRows::Detect && rows != foundRows) reading = ReadJobTable(given, rows);
  return reading;
}

const char* RowsName(TTableRows rows) { return rows == TTableRows::Machines ? "machines" : "jobs"; }

// The methods in the order they are numbered.
constexpr TFlowShopMethod Methods[] = {TFlowShopMethod::Johnson, TFlowShopMethod::JohnsonThree, TFlowShopMethod::Palmer,
                                       TFlowShopMethod::Cds,     TFlowShopMethod::Neh,          TFlowShopMethod::Best,
                                       TFlowShopMethod::Ig,      TFlowShopMethod::Bnb};

// Tells the worker's page of the stages' progress, where it listens: stage 0 the search, 1
// branch and bound; the best makespan as the table writes its times.
EM_JS(void, TellSearchProgress, (int stage, const char* best, double done, double of), {
  if (Module.searchProgress) Module.searchProgress(stage, UTF8ToString(best), done, of);
});

// Whether `order` holds each of the jobs once.
bool IsOrderOf(TJobOrder order, std::size_t jobs) {
  TJobOrder each(jobs);
  std::iota(each.begin(), each.end(), 0);
  std::sort(order.begin(), order.end());
  return order == each;
}

// The text's room for the `length` bytes that the page writes into it.
char* BufferOf(std::string& text, int length) {
  text.assign(static_cast<std::size_t>(length), '\0');
  return text.data();
}

}  // namespace

extern "C" {

// Where the page writes the `length` bytes of a data file before PageReadData or PageReadTable.
EMSCRIPTEN_KEEPALIVE char* PageDataBuffer(int length) { return BufferOf(given, length); }

// Where the page writes the `length` bytes of a file's name, UTF-8, before PageIsTableFileName.
EMSCRIPTEN_KEEPALIVE char* PageFileNameBuffer(int length) { return BufferOf(fileName, length); }

// Where the page writes the `length` bytes of the order field's text before it asks for its
// check or judges the answer.
EMSCRIPTEN_KEEPALIVE char* PageOrderBuffer(int length) { return BufferOf(typedOrder, length); }

// Where the page writes the `length` bytes of the claimed makespan's field before it judges
// the answer.
EMSCRIPTEN_KEEPALIVE char* PageClaimedMakespanBuffer(int length) { return BufferOf(claimedMakespan, length); }

// Where the page writes the `length` bytes of the claimed idle times' field before it judges
// the answer.
EMSCRIPTEN_KEEPALIVE char* PageClaimedIdleBuffer(int length) { return BufferOf(claimedIdle, length); }

// Whether a file of that name is a job table, as lumivor-report takes it: 1 or 0.
EMSCRIPTEN_KEEPALIVE int PageIsTableFileName() { return IsTableFileName(fileName) ? 1 : 0; }

// "" when the bytes read cleanly as the data file, and they become the chart's data; else
// the message, and the chart keeps the data it had.
EMSCRIPTEN_KEEPALIVE const char* PageReadData() {
  // The bytes are read as the desktop reads a file with them, the tables as at a fresh start.
  PrepareTablesForReload();
  noted = {};
  tableError.reset();
  commaHint = CommaBetweenNumbers(given);
  std::FILE* file = fmemopen(given.data(), given.size(), "rb");
  const char* failure = LoadSourceStream(file, &noted);
  std::fclose(file);
  readCleanly = failure == nullptr;
  if (!readCleanly) return failure;
  shown.ShowSeed(BuildScheduleRun(noted));
  return "";
}

// Reads the bytes as a job table, its rows as numbered, and solves it by the method numbered,
// or by the best where that one does not apply to its machines: 1 when they read cleanly and
// become the chart's data; 0 when not, and the chart keeps the data it had. With `search` 0
// the solve stops at the search's first report, and PageTableJson says so; with 1 it runs
// every stage, telling its progress.
EMSCRIPTEN_KEEPALIVE int PageReadTable(int rows, int method, int search) {
  commaHint.reset();
  TTableReading reading = ReadTable(static_cast<TTableRows>(rows));
  noted = reading.Notes;
  readCleanly = reading.Table.has_value();
  if (!readCleanly) {
    tableError = reading.Error;
    return 0;
  }
  tableError.reset();
  TFlowShopMethod solvedBy = Methods[method];
  if (!MethodApplies(solvedBy, static_cast<int>(reading.Table->MachineNames.size()))) solvedBy = TFlowShopMethod::Best;
  TSolvingOptions options;
  const int decimals = reading.Table->Decimals;
  options.Progress = [search, decimals](const TSolvingProgress& progress) {
    if (search == 0) return false;
    TellSearchProgress(progress.Stage == TSolvingStage::Search ? 0 : 1,
                       TimeText(progress.BestMakespan, decimals).c_str(), static_cast<double>(progress.Done),
                       static_cast<double>(progress.Of));
    return true;
  };
  shown.ShowTable(BuildTableRun(std::move(*reading.Table), std::move(reading.Notes), solvedBy, options));
  return 1;
}

// The stages of the chart's table, as the worker hands them to the page: "" for the data file's.
EMSCRIPTEN_KEEPALIVE const char* PageStagesText() {
  const TTableRun* table = shown.Table();
  answer = table ? StagesText({table->Solution.Search, table->Solution.Branch}) : "";
  return answer.c_str();
}

// Where the page writes the `length` bytes of the worker's PageStagesText before PageTakeStages.
EMSCRIPTEN_KEEPALIVE char* PageStagesBuffer(int length) { return BufferOf(stagesGiven, length); }

// The chart's table solved with the worker's stages, which ran on the same bytes and reading:
// 1; 0, the chart unchanged, where they are none of its table's or it shows the data file's.
EMSCRIPTEN_KEEPALIVE int PageTakeStages() {
  const TTableRun* table = shown.Table();
  std::optional<TSolvingStages> stages = StagesOfText(stagesGiven);
  if (!table || !stages) return 0;
  const std::size_t jobs = table->Table.JobNames.size();
  if ((stages->Search && !IsOrderOf(stages->Search->Order, jobs)) ||
      (stages->Branch && !IsOrderOf(stages->Branch->Order, jobs))) {
    return 0;
  }
  const TFlowShopSolution& solution = table->Solution;
  TFlowShopSolution found = SolutionOfStages(table->Table.Times, solution.Method, solution.Seed, std::move(*stages));
  shown.ShowTable(TableRunOfSolution(table->Table, table->Run.Notes, std::move(found)));
  return 1;
}

// {"rows":"jobs"|"machines","method":"…","methods":["…",…],"stopped":false|true}: how the
// rows of the bytes read last as a table read, one per job or one per machine, unless the
// user says otherwise; the method that ordered the chart's table and those that apply to its
// machines, every one while the chart shows the data file's; whether its solve was stopped,
// so that the worker has the search to run.
EMSCRIPTEN_KEEPALIVE const char* PageTableJson() {
  const TTableRun* table = shown.Table();
  std::vector<const char*> applying;
  for (const TFlowShopMethod method : Methods) {
    if (!table || MethodApplies(method, static_cast<int>(table->Table.MachineNames.size()))) {
      applying.push_back(MethodName(method));
    }
  }
  answer = "{\"rows\":" + JsonString(RowsName(foundRows)) +
           ",\"method\":" + JsonString(MethodName(table ? table->Solution.Method : TFlowShopMethod::Best)) +
           ",\"methods\":" + JsonArray(applying, [](const char* name) { return JsonString(name); }) +
           ",\"stopped\":" + (table && table->Solution.Stopped ? "true" : "false") + "}";
  return answer.c_str();
}

// What keeps the bytes read last as a table from being read, "line 4, column 3: …"; "" when
// they read cleanly or were read as the data file.
EMSCRIPTEN_KEEPALIVE const char* PageTableError(int language) {
  answer = tableError ? TableErrorLine(*tableError, LanguageNumbered(language)) : "";
  return answer.c_str();
}

// What the bytes read last read as: PreviewHtml of the chart's data; "" when they failed.
EMSCRIPTEN_KEEPALIVE const char* PagePreviewHtml(int language) {
  answer = readCleanly ? PreviewHtml(shown.Run(), LanguageNumbered(language)) : "";
  return answer.c_str();
}

// The chart as a window whose client area is `width` × `height` device pixels shows it on a
// screen of `scale`, in the readable design or the seed's, its words in the language numbered
// `language`; at the scale of the answer's order's chart where that is the longer. RGBA bytes,
// row by row.
EMSCRIPTEN_KEEPALIVE const uint32_t* PageDrawChart(int width, int height, int scale, int highContrast, int readable,
                                                   int language) {
  // Kept from one redraw to the next, as the window keeps its picture: a bitmap only grows.
  static TBitmap picture(0, 0);
  static TScaledPicture scaled;
  TChartView view = PageChartView(width, height, scale, highContrast, readable, language);
  if (shown.GivenRun()) view.TimeExtent = shown.GivenRun()->Makespan;
  return PageRgba(ShownChartView(view, shown.Run(), picture, scaled), width, height);
}

// The chart of the order of the answer judged last, as PageDrawChart draws the program's and
// at the same scale: the same time a pixel. The empty frame without an order.
EMSCRIPTEN_KEEPALIVE const uint32_t* PageDrawAnswerChart(int width, int height, int scale, int highContrast,
                                                         int readable, int language) {
  static TBitmap picture(0, 0);
  static TScaledPicture scaled;
  TChartView view = PageChartView(width, height, scale, highContrast, readable, language);
  view.TimeExtent = shown.Run().Makespan;
  const TScheduleRun* given = shown.GivenRun();
  return PageRgba(ShownChartView(view, given ? *given : TScheduleRun{}, picture, scaled), width, height);
}

// The same chart as lumivor-report --size=WIDTHxHEIGHT --scale=SCALE --svg writes it.
EMSCRIPTEN_KEEPALIVE const char* PageChartSvg(int width, int height, int scale, int highContrast, int readable,
                                              int language) {
  answer = ChartSvgDocument(PageChartView(width, height, scale, highContrast, readable, language), shown.Run());
  return answer.c_str();
}

// The schedule as lumivor-report --tsv prints it.
EMSCRIPTEN_KEEPALIVE const char* PageScheduleTsv(int language) {
  answer = shown.ScheduleTsv(LanguageNumbered(language));
  return answer.c_str();
}

// The same table in HTML, which word processors paste.
EMSCRIPTEN_KEEPALIVE const char* PageScheduleHtml(int language) {
  answer = shown.ScheduleHtml(LanguageNumbered(language));
  return answer.c_str();
}

// The data of the chart as a table, which the page prints.
EMSCRIPTEN_KEEPALIVE const char* PageDataHtml(int language) {
  answer = shown.DataHtml(LanguageNumbered(language));
  return answer.c_str();
}

// The page's texts by name, as NamedTextsJson writes them.
EMSCRIPTEN_KEEPALIVE const char* PageTextsJson(int language) {
  answer = NamedTextsJson(LanguageNumbered(language));
  return answer.c_str();
}

// The chart's text alternative.
EMSCRIPTEN_KEEPALIVE const char* PageChartDescription(int language) {
  answer = shown.ChartDescription(LanguageNumbered(language));
  return answer.c_str();
}

// The hint and the notes of the bytes read last as list items; "" without either.
EMSCRIPTEN_KEEPALIVE const char* PageNotesHtml(int language) {
  answer = (commaHint ? CommaHintItem(*commaHint, LanguageNumbered(language)) : "") +
           NoteListItems(noted, LanguageNumbered(language));
  return answer.c_str();
}

// The "explanation" object of lumivor-report --explain --json. Tries every order of the data
// file's parts the first time it is asked for them.
EMSCRIPTEN_KEEPALIVE const char* PageExplanationJson() {
  answer = shown.ExplanationJson();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* PageExplanationHtml(int language) {
  answer = shown.ExplanationHtml(LanguageNumbered(language));
  return answer.c_str();
}

// The "check" object of lumivor-report --order --json for the order typed; "null" when it is
// no order of the scheduled parts or the table's jobs, or names none.
EMSCRIPTEN_KEEPALIVE const char* PageOrderCheckJson() {
  answer = shown.OrderCheckJson(typedOrder);
  return answer.c_str();
}

// The check as HTML, or why the order is none in a sentence; "" when it names no part or job.
EMSCRIPTEN_KEEPALIVE const char* PageOrderCheckHtml(int language) {
  answer = shown.OrderCheckHtml(typedOrder, LanguageNumbered(language));
  return answer.c_str();
}

// Judges the answer of the order field and the claimed figures' fields, and gives the verdict
// as HTML, or which field cannot be judged and why; "" when the order is none. The charts then
// share the scale of the longer of the program's and the order's.
EMSCRIPTEN_KEEPALIVE const char* PageJudgeAnswer(int language) {
  shown.JudgeAnswer(typedOrder, claimedMakespan, claimedIdle, LanguageNumbered(language));
  return shown.AnswerHtml().c_str();
}

// The "answer" object of lumivor-report --check --json for the answer judged last; "null"
// when it was none or a claim could not be judged.
EMSCRIPTEN_KEEPALIVE const char* PageAnswerJson() { return shown.AnswerJson().c_str(); }

// {"chart":"…","answer":"…"|null}: the captions under the program's chart and the answer's
// order's, with their makespans; null without an order.
EMSCRIPTEN_KEEPALIVE const char* PageMakespansJson(int language) {
  const TLanguage words = LanguageNumbered(language);
  const TScheduleRun& run = shown.Run();
  const TScheduleRun* given = shown.GivenRun();
  answer =
      "{\"chart\":" + JsonString(TextWith<TTextId::PageProgramMakespan>(words, TimeText(run.Makespan, run.Decimals))) +
      ",\"answer\":" +
      (given ? JsonString(TextWith<TTextId::PageGivenMakespan>(words, TimeText(given->Makespan, given->Decimals)))
             : std::string("null")) +
      "}";
  return answer.c_str();
}

// "New exercise": ExerciseJson of `jobs` on `machines`, the seed as its upper and lower 32
// bits (a JavaScript number holds no 64-bit integer exactly), the times from `shortest` to
// `longest`, the optima numbered as TOptimalOrders (0 any, 1 one, 2 many) and the names as
// TJobNaming (0 numbers, 1 letters, 2 roman).
EMSCRIPTEN_KEEPALIVE const char* PageExerciseJson(int jobs, int machines, int seedHigh, int seedLow, int shortest,
                                                  int longest, int optima, int naming, int language) {
  TExerciseRequest request;
  request.Jobs = jobs;
  request.Machines = machines;
  request.Seed = uint64_t{static_cast<uint32_t>(seedHigh)} << 32 | static_cast<uint32_t>(seedLow);
  request.Shortest = shortest;
  request.Longest = longest;
  request.Optima = static_cast<TOptimalOrders>(optima);
  request.Naming = static_cast<TJobNaming>(naming);
  answer = ExerciseJson(request, LanguageNumbered(language));
  return answer.c_str();
}
}
