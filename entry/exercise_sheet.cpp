#include "entry/exercise_sheet.h"

#include "engine/answer_latex.h"
#include "engine/answer_text.h"
#include "entry/function_column.h"

namespace mincard {

namespace {

// The rows as numbers joined by ", ", a run of three or more as a range, its ends joined
// by the dash.
std::string Rows(const BooleanFunction::Rows& rows, int rowCount, const char* dash = "-") {
  std::string out;
  for (int row = 0; row < rowCount;) {
    if (!rows[static_cast<std::size_t>(row)]) {
      ++row;
      continue;
    }
    int last = row;
    while (last + 1 < rowCount && rows[static_cast<std::size_t>(last + 1)]) ++last;
    if (!out.empty()) out += ", ";
    out += std::to_string(row);
    if (last > row) {
      out += last == row + 1 ? ", " : dash;
      out += std::to_string(last);
    }
    row = last + 1;
  }
  return out;
}

constexpr const char* kLatexDash = "\\text{--}";

const char* FormName(NormalForm form) {
  return form == NormalForm::Cnf ? "КНФ" : "ДНФ";
}

// "4 переменных": the count with its word in the genitive as a heading wants it.
std::string VariablesOf(int count) {
  return std::to_string(count) + (count == 1 ? " переменной" : " переменных");
}

std::string FunctionsCount(std::size_t count) {
  const std::size_t last = count % 10;
  const bool teens = count % 100 >= 11 && count % 100 <= 14;
  const char* word = teens || last == 0 || last >= 5 ? " функций"
                     : last == 1                     ? " функция"
                                                     : " функции";
  return std::to_string(count) + word;
}

// The command that makes the same sheet again.
std::string Command(const ExerciseSet& set) {
  const ExerciseRequest& r = set.Request;
  std::string command = "mincard-cli --exercises " + std::to_string(r.Count) + " --vars " +
                        std::to_string(r.VarCount) + " --seed " + std::to_string(r.Seed);
  if (r.DontCares) command += " --dont-cares";
  if (r.Form == NormalForm::Cnf) command += " --form cnf";
  return command;
}

std::string Task(const ExerciseSet& set) {
  return std::string("Найдите все кратчайшие ") + FormName(set.Request.Form) + " каждой функции" +
         (set.Request.DontCares ? " (- — значение функции не важно)." : ".");
}

}  // namespace

std::string RowListText(const BooleanFunction& function) {
  std::string text = "m(" + Rows(function.Ones(), function.RowCount()) + ")";
  if (function.DontCares().any()) {
    text += " + d(" + Rows(function.DontCares(), function.RowCount()) + ")";
  }
  return text;
}

std::string RowListLatex(const BooleanFunction& function) {
  std::string text = "\\sum m(" + Rows(function.Ones(), function.RowCount(), kLatexDash) + ")";
  if (function.DontCares().any()) {
    text += " + \\sum d(" + Rows(function.DontCares(), function.RowCount(), kLatexDash) + ")";
  }
  return text;
}

std::string ExerciseSheetText(const ExerciseSet& set) {
  std::string out = "Листок заданий: " + FunctionsCount(set.Exercises.size()) + " " +
                    VariablesOf(set.Request.VarCount) + ", зерно " +
                    std::to_string(set.Request.Seed) + "\n";
  out += "Тот же листок: " + Command(set) + "\n\n" + Task(set) + "\n\n";
  for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
    const BooleanFunction& f = set.Exercises[i].Function;
    const std::string number = std::to_string(i + 1) + ". ";
    out += number + "f = " + ColumnText(f) + "\n";
    out += std::string(number.size(), ' ') + "f = " + RowListText(f) + "\n";
  }
  out += "\nОтветы\n";
  for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
    out += '\n';
    out += std::to_string(i + 1) + ".\n";
    for (const Answer& answer : set.Exercises[i].Answers) out += "   " + AnswerText(answer) + "\n";
  }
  return out;
}

std::string ExerciseSheetLatex(const ExerciseSet& set) {
  std::string out =
      "\\documentclass[a4paper,12pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[T2A]{fontenc}\n"
      "\\usepackage[russian]{babel}\n"
      "\\usepackage{amsmath}\n"
      "\\begin{document}\n";
  out += "\\section*{Листок заданий: " + FunctionsCount(set.Exercises.size()) + " " +
         VariablesOf(set.Request.VarCount) + "}\n";
  out += "Зерно " + std::to_string(set.Request.Seed) + ", тот же листок: \\texttt{" + Command(set) +
         "}\n\n" + Task(set) + " Столбец значений дан от строки 0.\n";
  out += "\\begin{enumerate}\n";
  for (const Exercise& exercise : set.Exercises) {
    const BooleanFunction& f = exercise.Function;
    out += "\\item \\texttt{" + ColumnText(f) + "}, \\quad $f = " + RowListLatex(f) + "$\n";
  }
  out += "\\end{enumerate}\n\\newpage\n\\section*{Ответы}\n\\begin{enumerate}\n";
  for (const Exercise& exercise : set.Exercises) {
    out += "\\item\n" + AnswersLatex(exercise.Answers);
  }
  out += "\\end{enumerate}\n\\end{document}\n";
  return out;
}

}  // namespace mincard
