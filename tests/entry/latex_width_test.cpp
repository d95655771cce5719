// LaTeX that fits the page at six and seven variables: every row of an align* block of
// answers or of a row list, and every piece of a sheet's line that TeX cannot break, is
// narrower than an item of a sheet on A4 at 12 pt, as TeX would set it with the widths
// of Computer Modern; and a long answer breaks before a sign, its next row indented.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_latex.h"
#include "engine/method.h"
#include "entry/exercise_set.h"
#include "entry/exercise_sheet.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

// The line of an enumerate item of article at 12 pt on A4: \textwidth 390 pt less the
// item's indent of 2.5 em, in em of 12 pt.
constexpr double kItemWidth = 30;
// Where a row list in a paragraph may break.
constexpr std::string_view kBreak = ",\\allowbreak ";
// A character of \texttt, in em.
constexpr double kTypewriterWidth = 0.525;

// TeX's widths in em of what the rows hold: the characters of cmmi10, cmsy10, cmr10 and
// cmex10 and the spaces of math around signs (4 mu) and relations (5 mu).
const std::map<std::string_view, double>& TexWidths() {
  static const std::map<std::string_view, double> widths = {
      {"A", 0.7500},
      {"B", 0.7590},
      {"C", 0.7153},
      {"D", 0.8278},
      {"E", 0.7382},
      {"F", 0.6431},
      {"G", 0.7861},
      {"H", 0.8313},
      {"m", 0.8778},
      {"d", 0.5205},
      {"(", 0.3889},
      {")", 0.3889},
      {"\\,", 0.1667},
      {"\\quad ", 1.0},
      {"{}", 0.0},
      {"\\text{--}", 0.5},
      {" \\lor ", 0.6667 + 0.4444},
      {" \\land ", 0.6667 + 0.4444},
      {" + ", 0.7778 + 0.4444},
      {" \\cdot ", 0.2778 + 0.4444},
      {", ", 0.2778 + 0.1667},  // a comma, and the thin space after it
      {",", 0.2778},
      {"\\sum ", 1.4444 + 0.1667},
      {"&= ", 0.7778 + 0.5556},
      {"&", 0.0},
      {" ", 0.0},
  };
  return widths;
}

// The width of a row of an align* block as TeX sets it; a token it does not know is a
// failure, so that a change of what the rows hold cannot pass unmeasured.
double RowWidth(std::string_view row) {
  double width = 0;
  while (!row.empty()) {
    if (row.starts_with("\\overline{")) {
      row.remove_prefix(std::string_view("\\overline{").size());
      continue;
    }
    if (row.front() == '}') {  // of an overline
      row.remove_prefix(1);
      continue;
    }
    if (row.front() >= '0' && row.front() <= '9') {
      width += 0.5;
      row.remove_prefix(1);
      continue;
    }
    std::string_view known;
    for (const auto& [token, em] : TexWidths()) {
      if (row.starts_with(token) && token.size() > known.size()) known = token;
    }
    if (known.empty()) {
      ADD_FAILURE() << "unmeasured: " << row;
      return 1e9;
    }
    width += TexWidths().at(known);
    row.remove_prefix(known.size());
  }
  return width;
}

// The rows of the block between \begin{align*} and \end{align*}, without their " \\".
std::vector<std::string> Rows(const std::string& block) {
  std::vector<std::string> rows;
  std::size_t at = block.find('\n') + 1;
  for (std::size_t end; (end = block.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string row = block.substr(at, end - at);
    if (row.starts_with("\\end{")) break;
    if (row.ends_with(" \\\\")) row.resize(row.size() - 3);
    rows.push_back(row);
  }
  return rows;
}

void ExpectRowsFit(const std::string& block, const std::string& what) {
  const std::vector<std::string> rows = Rows(block);
  ASSERT_FALSE(rows.empty()) << what;
  for (const std::string& row : rows) {
    EXPECT_LE(RowWidth(row), kItemWidth) << what << ": " << row;
  }
}

std::vector<Answer> SomeAnswers(const BooleanFunction& function, NormalForm form) {
  Method method;
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetForm(form);
  method.SetFunction(function);
  method.UseExactSearch({.MaxAnswers = 20, .KeepFound = true});
  while (method.Next()) {
  }
  return method.Outcome().List.Answers();
}

TEST(LatexWidth, AnswersAndRowListsOfSixAndSevenVariablesFitTheLine) {
  RandomGenerator random{38};
  std::size_t brokenRows = 0;
  for (const int vars : {6, 7}) {
    for (int k = 0; k < 8; ++k) {
      const BooleanFunction function =
          k % 2 ? RandomFunctionWithDontCares(vars, random) : RandomFunction(vars, random);
      const NormalForm form = k % 4 < 2 ? NormalForm::Dnf : NormalForm::Cnf;
      const std::vector<Answer> answers = SomeAnswers(function, form);
      ASSERT_FALSE(answers.empty());
      for (const LatexSigns signs : {LatexSigns::Logic, LatexSigns::Algebra}) {
        const std::string block = AnswersLatex(answers, signs);
        ExpectRowsFit(block, std::to_string(vars) + " variables");
        brokenRows += Rows(block).size() - answers.size();
      }
      std::string rowList = "\\begin{align*}\nF &= ";
      AppendRowListRows(rowList, function);
      ExpectRowsFit(rowList + "\n\\end{align*}\n", "the row list");
    }
  }
  EXPECT_GT(brokenRows, 0u);  // the answers were long enough to need rows of their own
}

// Up to five variables every answer and every row list keeps the one row it always had,
// however long: what those blocks held stays byte for byte as it was.
TEST(LatexWidth, TextsOfFewerThanSixVariablesKeepOneRowEach) {
  RandomGenerator random{5};
  for (const int vars : {2, 3, 4, 5}) {
    for (int k = 0; k < 8; ++k) {
      const BooleanFunction function =
          k % 2 ? RandomFunctionWithDontCares(vars, random) : RandomFunction(vars, random);
      const NormalForm form = k % 4 < 2 ? NormalForm::Dnf : NormalForm::Cnf;
      const std::vector<Answer> answers = SomeAnswers(function, form);
      for (const LatexSigns signs : {LatexSigns::Logic, LatexSigns::Algebra}) {
        std::string expected(kLatexListBegin);
        for (std::size_t i = 0; i < answers.size(); ++i) {
          expected += "F &= ";
          AppendAnswerLatex(expected, answers[i], signs);
          expected += i + 1 == answers.size() ? "\n" : " \\\\\n";
        }
        expected += kLatexListEnd;
        EXPECT_EQ(AnswersLatex(answers, signs), expected) << vars << " variables";
      }
      std::string rowList;
      AppendRowListRows(rowList, function);
      EXPECT_EQ(rowList, RowListLatex(function));
      EXPECT_EQ(rowList.find("\\allowbreak"), std::string::npos) << rowList;
    }
  }
}

// A long answer breaks before a sign, the rows after the first indented under it, and
// not early: the term that starts a row would have filled the row before past three
// quarters of the line.
TEST(LatexWidth, ALongAnswerBreaksBeforeASignUnderItsFirstRow) {
  Answer answer{AnswerKind::Disjunction, 6, {}};
  for (std::uint8_t row = 0; row < 12; ++row) answer.Conjunctions.push_back({row, 0b111111});
  const std::string block = AnswersLatex(std::vector{answer});
  const std::vector<std::string> rows = Rows(block);
  ASSERT_EQ(rows.size(), 4u) << block;
  EXPECT_EQ(rows[0].substr(0, 5), "F &= ");
  for (std::size_t k = 1; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].substr(0, 17), "&\\quad {} \\lor \\o") << rows[k];
    const std::string next = rows[k].substr(9, rows[k].find(" \\lor ", 15) - 9);
    EXPECT_GT(RowWidth(rows[k - 1] + next), kItemWidth * 0.75) << rows[k - 1];
  }
  EXPECT_TRUE(
      block.ends_with(" \\lor \\overline{A}\\,\\overline{B}C\\overline{D}EF\n\\end{align*}\n"))
      << block;
}

// A sheet of six variables: the columns of values break after every 16 values, the row
// lists after each comma, and the key's rows fit.
TEST(LatexWidth, ASheetOfSixVariablesFitsItsLines) {
  for (const NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
    ExerciseRequest request;
    request.Count = 6;
    request.VarCount = 6;
    request.DontCares = form == NormalForm::Cnf;
    request.Form = form;
    request.Seed = 38;
    const std::string sheet = ExerciseSheetLatex(DrawExercises(request), Language::English);
    std::size_t pieces = 0;
    for (std::size_t at = sheet.find("\\texttt{"); at != std::string::npos;
         at = sheet.find("\\texttt{", at + 1)) {
      const std::size_t end = sheet.find('}', at);
      std::string piece = sheet.substr(at + 8, end - at - 8);
      EXPECT_LE(static_cast<double>(piece.size()) * kTypewriterWidth, kItemWidth) << piece;
      ++pieces;
    }
    EXPECT_GE(pieces, 4u * 6);
    for (std::size_t at = sheet.find("$f = "); at != std::string::npos;
         at = sheet.find("$f = ", at + 1)) {
      const std::string math = sheet.substr(at + 5, sheet.find('$', at + 1) - at - 5);
      std::size_t from = 0;
      for (std::size_t comma; from < math.size(); from = comma + kBreak.size()) {
        comma = std::min(math.find(kBreak, from), math.size());
        EXPECT_LE(RowWidth(math.substr(from, comma - from)), kItemWidth) << math;
      }
    }
    for (std::size_t at = sheet.find("\\begin{align*}"); at != std::string::npos;
         at = sheet.find("\\begin{align*}", at + 1)) {
      ExpectRowsFit(sheet.substr(at, sheet.find("\\end{align*}", at) + 12 - at), "the key");
    }
  }
}

}  // namespace
}  // namespace mincard
