/*
 * Grades each row of a class sheet the way --check judges an answer. The row's figure cells become
 * claims, the caller's TGroundFinder turns the written order into a ground, and JudgeAnswer judges
 * both. A TGrade keeps, per figure column, whether the figure was right, and keeps the order's
 * optimality, or else the fault that stopped the judging. ClassGradesTsv walks the rows in sheet
 * order and writes a TSV line for each. It also tallies TCounts per column and per student for the
 * closing class line. SheetMisfit is a separate check, run by ClassReport before any grading.
 */
#include "report/ClassGrading.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "answer/AnswerReading.h"

namespace {

struct TGrade {
  std::string Fault;                       // why the row cannot be read or judged; "" when judged
  std::vector<std::optional<bool>> Right;  // by the sheet's figure columns: none where not given
  std::optional<bool> Optimal;             // none where not known
};

// Each figure the row gives, as the claims of --check; "" when each is a number, else why not.
std::string ClaimsOf(const TClassSheet& sheet, const TStudentRow& row, std::vector<TClaim>& claims) {
  for (std::size_t column = 0; column < sheet.Figures.size(); ++column) {
    const std::string& value = row.Figures[column];
    // An empty cell is no claim, so its column is left unjudged.
    if (value.empty()) continue;
    const TSheetFigure& figure = sheet.Figures[column];
    // The first bad value ends the reading, and the whole row becomes unreadable.
    const std::string problem = ClaimedValueProblem(figure.Key, value);
    if (!problem.empty()) return problem;
    // Columns of one kind share one claim: idle1 and idle2 fill slots 0 and 1 of the one Idle
    // claim.
    auto claim = std::find_if(claims.begin(), claims.end(), [&](const TClaim& one) { return one.Kind == figure.Kind; });
    // The first column of a kind starts a claim with no values, which the next lines grow.
    if (claim == claims.end()) claim = claims.insert(claims.end(), TClaim{figure.Kind, {}});
    // The values not given stay empty: not claimed.
    claim->Values.resize(std::max<std::size_t>(claim->Values.size(), figure.Index + 1));
    // Columns idle2 then idle1 with 6 and 1 give Values ["", "6"] and then ["1", "6"].
    claim->Values[figure.Index] = value;
  }
  return "";
}

// The claims sized as the figures are, so that CheckAnswer judges each value given.
void SizeClaims(const TAnswerGround& ground, std::vector<TClaim>& claims) {
  for (TClaim& claim : claims) {
    // An Idle claim gets a slot per machine, a Waiting claim a slot per place in the order, and
    // any other kind one slot. The max keeps a claim that is already longer, and the added slots
    // are empty, so they stay unclaimed.
    const std::size_t size = claim.Kind == TFigureKind::Idle      ? MachineCountOf(ground.Times)
                             : claim.Kind == TFigureKind::Waiting ? ground.Order.size()
                                                                  : 1;
    claim.Values.resize(std::max(claim.Values.size(), size));
  }
}

// "" with the row judged into `grade`, else why it cannot be.
std::string Judge(const TClassSheet& sheet, const TStudentRow& row, const TGroundFinder& findGround, TGrade& grade) {
  // The order of these checks decides which reason a faulty row shows: a reading fault first, then
  // a missing order, then a bad figure, then an order that is none of the data's, and last
  // JudgeAnswer's own reason.
  if (!row.Fault.empty()) return row.Fault;
  if (row.Order.empty()) return "the answer gives no order";
  std::vector<TClaim> claims;
  std::string why = ClaimsOf(sheet, row, claims);
  if (!why.empty()) return why;
  TAnswerGround ground;
  // The ground is found before SizeClaims, because the claims' sizes come from its times and its
  // order.
  why = findGround(row.Order, ground);
  if (!why.empty()) return why;
  SizeClaims(ground, claims);
  TAnswerVerdict verdict;
  // The reasons are taken in English, the language of the TSV's other words.
  why = JudgeAnswer(ground, claims, TLanguage::English, verdict);
  if (!why.empty()) return why;
  grade.Optimal = verdict.Check.Optimal;
  for (std::size_t column = 0; column < sheet.Figures.size(); ++column) {
    const std::vector<TJudgedFigure>& figures = verdict.Check.Figures;
    const auto judged = std::find_if(figures.begin(), figures.end(), [&](const TJudgedFigure& figure) {
      return FigureKey(figure) == sheet.Figures[column].Key;
    });
    // A column is right when its judged figure's Excess is 0. A column whose key matches no judged
    // figure, such as an empty cell, stays none.
    if (judged != figures.end()) grade.Right[column] = judged->Excess == 0;
  }
  return "";
}

TGrade Graded(const TClassSheet& sheet, const TStudentRow& row, const TGroundFinder& findGround) {
  TGrade grade;
  // Right is sized first, so a row that fails still has one none per column; Judge fills only what
  // it judges.
  grade.Right.resize(sheet.Figures.size());
  grade.Fault = Judge(sheet, row, findGround, grade);
  return grade;
}

// Right ones out of those judged.
struct TCount {
  int Right = 0;
  int Judged = 0;

  void Add(const std::optional<bool>& right) {
    // A value not known is neither judged nor right.
    if (!right) return;
    ++Judged;
    Right += *right ? 1 : 0;
  }
  // Gives "0/0" when nothing was judged.
  std::string Text() const { return std::to_string(Right) + "/" + std::to_string(Judged); }
};

// A cell of the TSV: a tab in a name would split it.
std::string Cell(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

std::string Line(const std::vector<std::string>& cells) {
  std::string line;
  // The cells are joined by tabs, with none before the first, and the line ends with a newline.
  for (std::size_t index = 0; index < cells.size(); ++index) line += (index == 0 ? "" : "\t") + Cell(cells[index]);
  return line + "\n";
}

}  // namespace

std::string SheetMisfit(const TClassSheet& sheet, int machines, int jobs) {
  for (const TSheetFigure& figure : sheet.Figures) {
    // Index counts from 0, so idle3 on 2 machines has Index 2 and reads "asks for machine 3; the
    // data has 2 machines".
    if (figure.Kind == TFigureKind::Idle && figure.Index >= machines) {
      return "the column " + figure.Key + " asks for machine " + std::to_string(figure.Index + 1) + "; the data has " +
             std::to_string(machines) + " machines";
    }
    if (figure.Kind == TFigureKind::Waiting && figure.Index >= jobs) {
      return "the column " + figure.Key + " asks for place " + std::to_string(figure.Index + 1) +
             " of the order; the data's orders have " + std::to_string(jobs) + " places at most";
    }
  }
  // Only the first misfit column is told.
  return "";
}

std::string ClassGradesTsv(const TClassSheet& sheet, const TGroundFinder& findGround) {
  std::vector<std::string> header{"student"};
  for (const TSheetFigure& figure : sheet.Figures) header.push_back(figure.Key);
  header.insert(header.end(), {"optimal", "score"});
  std::string tsv = Line(header);

  // One tally per figure column, and one for optimality, feed the class line; an unreadable row
  // adds to none of them.
  std::vector<TCount> figureCounts(sheet.Figures.size());
  TCount optimalCount;
  int scoreSum = 0;
  int scored = 0;
  for (const TStudentRow& row : sheet.Students) {
    const TGrade grade = Graded(sheet, row, findGround);
    std::vector<std::string> cells{row.Student};
    if (!grade.Fault.empty()) {
      cells.push_back("unreadable: " + grade.Fault);
      // Empty cells pad the unreadable row to the header's width, so the spreadsheet's columns
      // stay aligned.
      cells.resize(header.size());
      tsv += Line(cells);
      continue;
    }
    TCount count;
    for (std::size_t column = 0; column < grade.Right.size(); ++column) {
      const std::optional<bool>& right = grade.Right[column];
      cells.push_back(right ? (*right ? "right" : "wrong") : "");
      figureCounts[column].Add(right);
      count.Add(right);
    }
    cells.push_back(grade.Optimal ? (*grade.Optimal ? "yes" : "no") : "");
    optimalCount.Add(grade.Optimal);
    // The student's score counts optimality as one more judged item beside the figures.
    count.Add(grade.Optimal);
    if (count.Judged > 0) {
      // Integer division rounds down: 2 right out of 3 gives 66.
      const int score = count.Right * 100 / count.Judged;
      cells.push_back(std::to_string(score));
      scoreSum += score;
      ++scored;
    } else {
      // A row with nothing judged gets an empty score and is left out of the class mean.
      cells.push_back("");
    }
    tsv += Line(cells);
  }

  std::vector<std::string> total{"class"};
  for (const TCount& count : figureCounts) total.push_back(count.Text());
  total.push_back(optimalCount.Text());
  // The mean is rounded down too: scores 66 and 100 give 83. The cell is empty when no row was
  // scored.
  total.push_back(scored > 0 ? std::to_string(scoreSum / scored) : "");
  return tsv + Line(total);
}
