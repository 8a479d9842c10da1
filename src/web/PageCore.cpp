// What the page asks of the core, compiled to WebAssembly: read a data file's bytes, draw the
// chart of the last data that read cleanly at a size, write it as SVG, its data and schedule as
// HTML tables and the schedule as TSV, explain it, check an order, and give the page's texts and
// the reading's notes.
// Between two calls the core keeps the run of those data, so that a redraw needs no reading,
// and the notes of the bytes read last, clean or not. Texts come in through buffers handed
// out here, of the length the page asks for; strings go out as UTF-8, valid until the next
// call; languages are numbered as TLanguage (0 Russian, 1 English).

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "PageTexts.h"
#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "analysis/OrderParsing.h"
#include "canvas/Bitmap.h"
#include "canvas/ScaledPicture.h"
#include "export/ChartPictures.h"
#include "export/ExplanationHtml.h"
#include "export/MarkupText.h"
#include "export/OrderProblemText.h"
#include "export/RunJson.h"
#include "export/ScheduleRows.h"
#include "export/ScheduleTsv.h"
#include "input/SourceFile.h"
#include "model/ScheduleRun.h"
#include "model/TableStates.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

std::string given;                        // the bytes the page wrote last
TReadingNotes noted;                      // of those bytes, read cleanly or not
std::string typedOrder;                   // the order field's text, as UTF-8
TScheduleRun shown;                       // the chart's: of the last data that read cleanly
std::optional<TExplanation> explanation;  // of `shown`, once asked for
std::string answer;
std::vector<uint32_t> rgba;

const TExplanation& Explained() {
  if (!explanation) explanation = ExplainRun(shown);
  return *explanation;
}

TLanguage LanguageNumbered(int language) { return language == 1 ? TLanguage::English : TLanguage::Russian; }

TChartView PageChartView(int width, int height, int scale, int highContrast, int readable, int language) {
  return {width,
          height,
          scale,
          readable != 0 ? TChartStyle::Readable : TChartStyle::Seed,
          highContrast != 0,
          LanguageNumbered(language)};
}

// The check of an order typed in the page, or why it is none; nothing when it holds no number.
struct TTypedOrder {
  std::optional<TOrderCheck> check;
  std::optional<TOrderProblem> problem;
};

TTypedOrder CheckTypedOrder() {
  std::vector<int> numbers;
  TTypedOrder typed;
  // ParseOrder reads up to the first NUL: one typed in the field makes no order of the text, not a shorter one.
  if (typedOrder.find('\0') != std::string::npos) return typed;
  if (!ParseOrder(typedOrder.c_str(), TOrderSeparators::CommasOrSpaces, numbers)) return typed;
  const TOrderProblem problem = FindOrderProblem(Explained(), numbers);
  if (problem.fault == TOrderFault::None) {
    typed.check = CheckOrder(Explained(), numbers);
  } else {
    typed.problem = problem;
  }
  return typed;
}

}  // namespace

extern "C" {

// Where the page writes the `length` bytes of a data file before PageReadData.
EMSCRIPTEN_KEEPALIVE char* PageDataBuffer(int length) {
  given.assign(static_cast<std::size_t>(length), '\0');
  return given.data();
}

// Where the page writes the `length` bytes of the order field's text before it asks for its check.
EMSCRIPTEN_KEEPALIVE char* PageOrderBuffer(int length) {
  typedOrder.assign(static_cast<std::size_t>(length), '\0');
  return typedOrder.data();
}

// "" when the bytes read cleanly, and they become the chart's data; else the message, and the
// chart keeps the data it had.
EMSCRIPTEN_KEEPALIVE const char* PageReadData() {
  // The bytes are read as the desktop reads a file with them, the tables as at a fresh start.
  PrepareTablesForReload();
  noted = {};
  std::FILE* file = fmemopen(given.data(), given.size(), "rb");
  const char* failure = LoadSourceStream(file, &noted);
  std::fclose(file);
  if (failure != nullptr) return failure;
  shown = BuildScheduleRun(noted);
  explanation.reset();
  return "";
}

// The chart as a window whose client area is `width` × `height` device pixels shows it on a
// screen of `scale`, in the readable design or the seed's, its words in the language numbered
// `language`. RGBA bytes, row by row.
EMSCRIPTEN_KEEPALIVE const uint32_t* PageDrawChart(int width, int height, int scale, int highContrast, int readable,
                                                   int language) {
  // Kept from one redraw to the next, as the window keeps its picture: a bitmap only grows.
  static TBitmap picture(0, 0);
  static TScaledPicture scaled;
  const TBitmap& shownPicture =
      ShownChartView(PageChartView(width, height, scale, highContrast, readable, language), shown, picture, scaled);
  rgba.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t pixel = 0; pixel < rgba.size(); ++pixel) {
    const uint32_t rgb = shownPicture.Pixels()[pixel];  // 0x00RRGGBB; the page's bytes are R, G, B, A
    rgba[pixel] = 0xFF000000 | (rgb & 0x0000FF) << 16 | (rgb & 0x00FF00) | (rgb & 0xFF0000) >> 16;
  }
  return rgba.data();
}

// The same chart as lumivor-report --size=WIDTHxHEIGHT --scale=SCALE --svg writes it.
EMSCRIPTEN_KEEPALIVE const char* PageChartSvg(int width, int height, int scale, int highContrast, int readable,
                                              int language) {
  answer = ChartSvgDocument(PageChartView(width, height, scale, highContrast, readable, language), shown);
  return answer.c_str();
}

// The schedule as lumivor-report --tsv prints it.
EMSCRIPTEN_KEEPALIVE const char* PageScheduleTsv(int language) {
  answer = ScheduleTsv(ProgramScheduleRows(shown), shown.Decimals, LanguageNumbered(language));
  return answer.c_str();
}

// The same table in HTML, which word processors paste.
EMSCRIPTEN_KEEPALIVE const char* PageScheduleHtml(int language) {
  answer = ScheduleHtml(ProgramScheduleRows(shown), shown.Decimals, LanguageNumbered(language));
  return answer.c_str();
}

// The data of the chart as a table, which the page prints.
EMSCRIPTEN_KEEPALIVE const char* PageDataHtml(int language) {
  answer = DataTableHtml(shown, LanguageNumbered(language));
  return answer.c_str();
}

// The page's texts by name, as NamedTextsJson writes them.
EMSCRIPTEN_KEEPALIVE const char* PageTextsJson(int language) {
  answer = NamedTextsJson(LanguageNumbered(language));
  return answer.c_str();
}

// The chart's text alternative.
EMSCRIPTEN_KEEPALIVE const char* PageChartDescription(int language) {
  answer = ChartDescription(shown, LanguageNumbered(language));
  return answer.c_str();
}

// The notes of the bytes read last as list items; "" without a note.
EMSCRIPTEN_KEEPALIVE const char* PageNotesHtml(int language) {
  answer = NoteListItems(noted, LanguageNumbered(language));
  return answer.c_str();
}

// The "explanation" object of lumivor-report --explain --json. Tries every order of the parts
// the first time it is asked for the data.
EMSCRIPTEN_KEEPALIVE const char* PageExplanationJson() {
  answer = ExplanationJson(shown, Explained());
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* PageExplanationHtml(int language) {
  answer = ExplanationHtml(shown, Explained(), LanguageNumbered(language));
  return answer.c_str();
}

// The "check" object of lumivor-report --order --json for the order typed; "null" when it is
// no order of the scheduled parts or holds no number.
EMSCRIPTEN_KEEPALIVE const char* PageOrderCheckJson() {
  const TTypedOrder typed = CheckTypedOrder();
  answer = typed.check ? OrderCheckJson(shown, *typed.check) : "null";
  return answer.c_str();
}

// The check as HTML, or why the order is none in a sentence; "" when it holds no number.
EMSCRIPTEN_KEEPALIVE const char* PageOrderCheckHtml(int language) {
  const TTypedOrder typed = CheckTypedOrder();
  if (typed.check) {
    answer = OrderCheckHtml(shown, Explained(), *typed.check, LanguageNumbered(language));
  } else if (typed.problem) {
    answer = "<p>" + EscapedMarkup(OrderProblemText(Explained(), *typed.problem, LanguageNumbered(language))) + "</p>";
  } else {
    answer.clear();
  }
  return answer.c_str();
}
}
