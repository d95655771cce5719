#include "entry/exercise_sheet.h"

#include <string_view>
#include <vector>

#include "engine/answer_latex.h"
#include "engine/answer_text.h"
#include "engine/latex_rows.h"
#include "entry/function_column.h"
#include "texts/sheet_phrases.h"

namespace mincard {

namespace {

// The rows as numbers, a run of three or more as a range, its ends joined by the dash.
std::vector<std::string> RowItems(const BooleanFunction::Rows& rows, int rowCount,
                                  const std::string& dash) {
  std::vector<std::string> items;
  for (int row = 0; row < rowCount;) {
    if (!rows[static_cast<std::size_t>(row)]) {
      ++row;
      continue;
    }
    int last = row;
    while (last + 1 < rowCount && rows[static_cast<std::size_t>(last + 1)]) ++last;
    if (last > row + 1) {
      items.push_back(std::to_string(row) + dash + std::to_string(last));
    } else {
      items.push_back(std::to_string(row));
      if (last > row) items.push_back(std::to_string(last));
    }
    row = last + 1;
  }
  return items;
}

std::string Joined(const std::vector<std::string>& items, std::string_view comma) {
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += comma;
    out += item;
  }
  return out;
}

constexpr const char* kLatexDash = "\\text{--}";
// A comma of a row list in a paragraph, where the line may break.
constexpr std::string_view kLatexBreakingComma = ",\\allowbreak ";
// A column of values of six variables is wider than a sheet's line: it may break after
// every so many.
constexpr std::size_t kColumnPiece = 16;
constexpr std::size_t kLongColumn = 32;

// The text in a fixed-width font, each "-" on its own: side by side, two or three would
// join into a dash and a column of values would print rows short.
std::string Typewriter(const std::string& text) {
  std::string out = "\\texttt{";
  for (const char c : text) {
    if (c == '-') {
      out += "{-}";
    } else {
      out += c;
    }
  }
  return out + "}";
}

// The function's column, in pieces that a line may break between when it is long.
std::string ColumnLatex(const BooleanFunction& function) {
  const std::string column = ColumnText(function);
  if (column.size() <= kLongColumn) return Typewriter(column);
  std::string out;
  for (std::size_t at = 0; at < column.size(); at += kColumnPiece) {
    if (at > 0) out += "\\allowbreak{}";
    out += Typewriter(column.substr(at, kColumnPiece));
  }
  return out;
}

// "3 функции 4 переменных", "3 functions of 4 variables".
Message Counts(const ExerciseSet& set) {
  return Counted(kSheetFunctions, static_cast<long long>(set.Exercises.size())) + Message(" ") +
         Counted(kSheetOfVariables, set.Request.VarCount);
}

// The command that makes the same sheet again.
std::string Command(const ExerciseSet& set) {
  const ExerciseRequest& r = set.Request;
  // The values come from the request, not from the finished exercises. A DNF request without
  // don't-care rows ends after the seed; the other two settings each add an option of their own.
  std::string command = "mincard-cli --exercises " + std::to_string(r.Count) + " --vars " +
                        std::to_string(r.VarCount) + " --seed " + std::to_string(r.Seed);
  if (r.DontCares) command += " --dont-cares";
  if (r.Form == NormalForm::Cnf) command += " --form cnf";
  return command;
}

const Phrase& Task(const ExerciseSet& set) {
  return kSheetTasks[set.Request.Form == NormalForm::Cnf][set.Request.DontCares];
}

}  // namespace

std::string RowListText(const BooleanFunction& function) {
  std::string text = "m(" + Joined(RowItems(function.Ones(), function.RowCount(), "-"), ", ") + ")";
  if (function.DontCares().any()) {
    text += " + d(" + Joined(RowItems(function.DontCares(), function.RowCount(), "-"), ", ") + ")";
  }
  return text;
}

std::string RowListLatex(const BooleanFunction& function) {
  const std::string_view comma = LatexRowsWrap(function.VarCount()) ? kLatexBreakingComma : ", ";
  const auto list = [&function, comma](const BooleanFunction::Rows& rows) {
    return Joined(RowItems(rows, function.RowCount(), kLatexDash), comma);
  };
  std::string text = "\\sum m(" + list(function.Ones()) + ")";
  if (function.DontCares().any()) text += " + \\sum d(" + list(function.DontCares()) + ")";
  return text;
}

void AppendRowListRows(std::string& out, const BooleanFunction& function) {
  LatexRows rows(out, LatexRowsWrap(function.VarCount()));
  const auto items = [&function](const BooleanFunction::Rows& marked) {
    return RowItems(marked, function.RowCount(), kLatexDash);
  };
  // A list's opening and first item stay together; the rest may go to the rows after.
  const auto rest = [&rows](const std::vector<std::string>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) rows.AddAfterComma(list[i]);
    rows.Add(")");
  };
  const std::vector<std::string> ones = items(function.Ones());
  rows.Add("\\sum m(" + (ones.empty() ? std::string() : ones.front()));
  rest(ones);
  if (function.DontCares().none()) return;
  const std::vector<std::string> dontCares = items(function.DontCares());
  rows.AddAfterSign(" + ", "\\sum d(" + dontCares.front());
  rest(dontCares);
}

Message ExerciseKeyHeading() {
  return kKeyHeading;
}

std::string ExerciseProblemsText(const ExerciseSet& set, Language language) {
  const std::string seed = std::to_string(set.Request.Seed);
  std::string out = Fill(kTextHeading, {Counts(set), seed}).In(language);
  out += Fill(kTextAgain, {Command(set)}).In(language) + "\n" + Message(Task(set)).In(language) +
         "\n\n";
  for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
    const BooleanFunction& f = set.Exercises[i].Function;
    const std::string number = std::to_string(i + 1) + ". ";
    out += number + "f = " + ColumnText(f) + "\n";
    out += std::string(number.size(), ' ') + "f = " + RowListText(f) + "\n";
  }
  return out;
}

std::string ExerciseSheetText(const ExerciseSet& set, Language language, Notation notation) {
  std::string out = ExerciseProblemsText(set, language);
  out += "\n" + ExerciseKeyHeading().In(language) + "\n";
  for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
    out += '\n';
    out += std::to_string(i + 1) + ".\n";
    for (const Answer& answer : set.Exercises[i].Answers) {
      // The card's constants are sentences in the reader's language.
      out +=
          "   " +
          (notation == Notation::Card ? AnswerText(answer, language) : AnswerIn(answer, notation)) +
          "\n";
    }
  }
  return out;
}

std::string ExerciseSheetLatex(const ExerciseSet& set, Language language, LatexSigns signs) {
  std::string out =
      "\\documentclass[a4paper,12pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n";
  out += Message(kLatexLanguage).In(language);
  out += "\\usepackage{amsmath}\n\\begin{document}\n";
  out += Fill(kLatexHeading, {Counts(set)}).In(language);
  out +=
      Fill(kLatexAgain, {std::to_string(set.Request.Seed), Typewriter(Command(set))}).In(language) +
      Message(Task(set)).In(language) + Message(kLatexColumn).In(language);
  out += "\\begin{enumerate}\n";
  for (const Exercise& exercise : set.Exercises) {
    const BooleanFunction& f = exercise.Function;
    out += "\\item " + ColumnLatex(f) + ", \\quad $f = " + RowListLatex(f) + "$\n";
  }
  out += "\\end{enumerate}\n\\newpage\n" + Message(kLatexKeyHeading).In(language) +
         "\\begin{enumerate}\n";
  for (const Exercise& exercise : set.Exercises) {
    out += "\\item\n" + AnswersLatex(exercise.Answers, signs);
  }
  out += "\\end{enumerate}\n\\end{document}\n";
  return out;
}

}  // namespace mincard
