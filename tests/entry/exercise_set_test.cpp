// Exercise sets and their sheets: every function is worth solving, its key is the
// program's list, one seed gives one sheet, and the LaTeX sheet is a whole document with
// the key on its own page.
#include "entry/exercise_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/method.h"
#include "entry/exercise_sheet.h"
#include "entry/function_column.h"

namespace mincard {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

ExerciseRequest Request(int count, int vars, bool dontCares, NormalForm form, std::uint32_t seed) {
  ExerciseRequest request;
  request.Count = count;
  request.VarCount = vars;
  request.DontCares = dontCares;
  request.Form = form;
  request.Seed = seed;
  return request;
}

TEST(ExerciseSet, EveryFunctionIsWorthSolvingAndItsKeyIsTheProgramsList) {
  for (const ExerciseRequest& request : {
           Request(12, 3, false, NormalForm::Dnf, 1),
           Request(12, 4, false, NormalForm::Dnf, 2),
           Request(12, 4, true, NormalForm::Cnf, 3),
           Request(6, 5, true, NormalForm::Dnf, 4),
           Request(6, 5, false, NormalForm::Cnf, 5),
           Request(6, 6, false, NormalForm::Dnf, 6),
           Request(6, 6, true, NormalForm::Cnf, 7),
       }) {
    const ExerciseSet set = DrawExercises(request);
    ASSERT_EQ(set.Exercises.size(), static_cast<std::size_t>(request.Count));
    for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
      const Exercise& exercise = set.Exercises[i];
      const std::string column = ColumnText(exercise.Function);
      EXPECT_EQ(exercise.Function.VarCount(), request.VarCount);
      EXPECT_EQ(exercise.Function.DontCares().any(), request.DontCares) << column;
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(set.Exercises[j].Function, exercise.Function);
      // a fresh method, with no limit on the answers
      Method method;
      method.SetForm(request.Form);
      method.UseExactSearch({});
      method.Restart(static_cast<std::uint8_t>(request.VarCount));
      method.SetFunction(exercise.Function);
      while (method.CurrentStep() != Step::CollectChoices) method.Next();
      EXPECT_GT(method.GetCard().ChoiceRowCount, 0) << column;
      method.Next();
      const std::vector<Answer> answers = method.Outcome().List.Answers();
      EXPECT_EQ(exercise.Answers, answers) << column;
      EXPECT_LE(answers.size(), kMaxKeyAnswers) << column;
      EXPECT_EQ(answers.front().Kind, AnswerKind::Disjunction) << column;
    }
  }
}

// A draw with don't-care rows may give none; a sheet with them never holds such a
// function (seed 1 of three variables drew 11100011 as its fifth).
TEST(ExerciseSet, EveryFunctionOfASheetWithDontCareRowsHasOne) {
  std::size_t functions = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    for (const int vars : {3, 4}) {
      for (const NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
        const ExerciseSet set = DrawExercises(Request(10, vars, true, form, seed));
        ASSERT_EQ(set.Exercises.size(), 10u) << seed;
        for (const Exercise& exercise : set.Exercises) {
          EXPECT_TRUE(exercise.Function.DontCares().any())
              << seed << " " << ColumnText(exercise.Function);
          ++functions;
        }
      }
    }
  }
  EXPECT_EQ(functions, 1600u);
}

TEST(ExerciseSet, OneSeedGivesOneSheetAndAnotherSeedAnother) {
  const ExerciseRequest request = Request(10, 4, true, NormalForm::Dnf, 12345);
  const std::string text = ExerciseSheetText(DrawExercises(request), Language::Russian);
  EXPECT_EQ(ExerciseSheetText(DrawExercises(request), Language::Russian), text);
  EXPECT_EQ(ExerciseSheetLatex(DrawExercises(request), Language::Russian),
            ExerciseSheetLatex(DrawExercises(request), Language::Russian));
  ExerciseRequest other = request;
  other.Seed = 12346;
  EXPECT_NE(ExerciseSheetText(DrawExercises(other), Language::Russian), text);
  EXPECT_NE(text.find("зерно 12345"), std::string::npos);
  EXPECT_NE(text.find("mincard-cli --exercises 10 --vars 4 --seed 12345 --dont-cares"),
            std::string::npos);
}

// Of the 256 functions of three variables without don't-care rows 28 are worth solving,
// as many for CNFs (the DNFs of the negations); a draw of more finds every one, whatever
// its seed. With don't-care rows there are 1,496, more than a sheet holds.
TEST(ExerciseSet, FewFunctionsOfThreeVariablesAreWorthSolvingAndADrawFindsThemAll) {
  for (const NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
    std::vector<std::string> first;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      const ExerciseSet set = DrawExercises(Request(100, 3, false, form, seed));
      std::vector<std::string> columns;
      for (const Exercise& exercise : set.Exercises)
        columns.push_back(ColumnText(exercise.Function));
      std::sort(columns.begin(), columns.end());
      EXPECT_EQ(columns.size(), 28u) << seed;
      if (seed == 1) first = columns;
      EXPECT_EQ(columns, first) << seed;
    }
    EXPECT_EQ(DrawExercises(Request(28, 3, false, form, 5)).Exercises.size(), 28u);
    EXPECT_EQ(DrawExercises(Request(100, 3, true, form, 6)).Exercises.size(), 100u);
  }
}

TEST(ExerciseSheet, RowListsWriteRunsAsRanges) {
  EXPECT_EQ(RowListText(*ReadFunctionColumn("1110-0111-00-001").Function),
            "m(0-2, 6-8, 15) + d(4, 9, 12)");
  EXPECT_EQ(RowListText(*ReadFunctionColumn("0110").Function), "m(1, 2)");
}

// The key of each function lists its answers; the text sheet names each function by its
// column and row list.
TEST(ExerciseSheet, TextSheetHoldsEveryFunctionAndItsKey) {
  const ExerciseSet set = DrawExercises(Request(5, 4, true, NormalForm::Cnf, 77));
  const std::string text = ExerciseSheetText(set, Language::Russian);
  const std::size_t key = text.find("\nОтветы\n");
  ASSERT_NE(key, std::string::npos);
  for (const Exercise& exercise : set.Exercises) {
    const std::size_t column = text.find("f = " + ColumnText(exercise.Function));
    EXPECT_LT(column, key);
    EXPECT_NE(text.find("f = " + RowListText(exercise.Function), column), std::string::npos);
  }
  EXPECT_NE(text.find("кратчайшие КНФ"), std::string::npos);
}

// No TeX on the build machines: the document's structure is checked instead of a run of
// pdflatex. Every environment closes in the order it opened, the problems come before
// the page break and the key after it, one item each.
TEST(ExerciseSheet, LatexSheetIsAWholeDocumentWithTheKeyOnItsOwnPage) {
  const ExerciseSet set = DrawExercises(Request(7, 4, true, NormalForm::Dnf, 9));
  const std::string latex = ExerciseSheetLatex(set, Language::Russian);
  EXPECT_EQ(latex.rfind("\\documentclass", 0), 0u);
  EXPECT_NE(latex.find("\\usepackage{amsmath}"), std::string::npos);
  EXPECT_EQ(latex.substr(latex.size() - 15), "\\end{document}\n");
  std::vector<std::string> open;
  for (std::size_t at = latex.find("\\begin{"); at != std::string::npos;
       at = latex.find("\\begin{", at + 1)) {
    const std::size_t end = latex.find('}', at);
    open.push_back(latex.substr(at + 7, end - at - 7));
  }
  EXPECT_EQ(Count(latex, "\\begin{"), Count(latex, "\\end{"));
  // environments close in the reverse order of opening, checked by a stack
  std::vector<std::string> stack;
  for (std::size_t at = latex.find('\\'); at != std::string::npos; at = latex.find('\\', at + 1)) {
    for (const std::string word : {"begin", "end"}) {
      if (latex.compare(at + 1, word.size() + 1, word + "{") != 0) continue;
      const std::size_t from = at + word.size() + 2;
      const std::string name = latex.substr(from, latex.find('}', from) - from);
      if (word == "begin") {
        stack.push_back(name);
      } else {
        ASSERT_FALSE(stack.empty()) << name;
        EXPECT_EQ(stack.back(), name);
        stack.pop_back();
      }
    }
  }
  EXPECT_TRUE(stack.empty());
  EXPECT_EQ(open.front(), "document");
  const std::size_t page = latex.find("\\newpage");
  ASSERT_NE(page, std::string::npos);
  const std::string problems = latex.substr(0, page);
  const std::string key = latex.substr(page);
  EXPECT_EQ(Count(problems, "\\item "), set.Exercises.size());
  EXPECT_EQ(Count(key, "\\item\n"), set.Exercises.size());
  std::size_t answers = 0;
  for (const Exercise& exercise : set.Exercises) answers += exercise.Answers.size();
  EXPECT_EQ(Count(key, "F &= "), answers);
  EXPECT_EQ(Count(problems, "F &= "), 0u);
  // the braces balance: nothing of the functions or answers opens a group it leaves open
  EXPECT_EQ(Count(latex, "{"), Count(latex, "}"));
}

// Side by side in \texttt, "--" and "---" would print as dashes: each "-" of a column
// and of the command stands alone, so that the column prints every row. The fonts come
// after cmap, which lets the text be copied from the PDF file, in both languages.
TEST(ExerciseSheet, LatexSheetPrintsEveryDashAndItsTextCopies) {
  const ExerciseSet set = DrawExercises(Request(8, 5, true, NormalForm::Cnf, 3));
  for (const Language language : {Language::Russian, Language::English}) {
    const std::string latex = ExerciseSheetLatex(set, language);
    std::vector<std::string> typewritten;
    for (std::size_t at = latex.find("\\texttt{"); at != std::string::npos;
         at = latex.find("\\texttt{", at + 1)) {
      std::string text;
      std::size_t end = at + 8;
      for (int depth = 1; (depth += latex[end] == '{' ? 1 : latex[end] == '}' ? -1 : 0) > 0;) {
        text += latex[end++];
      }
      const std::string dashes = text;
      for (std::size_t dash = text.find("{-}"); dash != std::string::npos;
           dash = text.find("{-}", dash)) {
        text.replace(dash, 3, "-");
        ++dash;
      }
      EXPECT_EQ(Count(dashes, "-"), Count(dashes, "{-}")) << dashes;
      typewritten.push_back(text);
    }
    ASSERT_EQ(typewritten.size(), set.Exercises.size() + 1);
    EXPECT_EQ(typewritten.front(),
              "mincard-cli --exercises 8 --vars 5 --seed 3 --dont-cares --form cnf");
    for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
      EXPECT_EQ(typewritten[i + 1], ColumnText(set.Exercises[i].Function));
    }
    const std::size_t cmap = latex.find("\\usepackage{cmap}\n");
    ASSERT_NE(cmap, std::string::npos);
    EXPECT_LT(cmap, latex.find("]{fontenc}"));
    EXPECT_LT(latex.find("\\usepackage[utf8]{inputenc}"), cmap);
  }
  EXPECT_NE(ExerciseSheetLatex(set, Language::Russian).find("\\usepackage[T2A]{fontenc}"),
            std::string::npos);
}

}  // namespace
}  // namespace mincard
