// The verdicts on students' answers, typed as text and judged against the program's
// shortest forms: each kind of verdict on a table of cases, and every shortest form of
// many functions found again at its place whatever the order of its terms and letters.
#include "engine/answer_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/function_column.h"
#include "entry/normal_form_text.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

std::vector<Answer> Shortest(const BooleanFunction& function, NormalForm form) {
  Method method;
  method.UseExactSearch({});
  return ShortestAnswers(method, function, form);
}

BooleanFunction Column(const char* column) {
  return *ReadFunctionColumn(column).Function;
}

// The verdict written short: "shortest 2", "longer 35 24 shorter 0:A|C redundant 0",
// "differs 3:0 4:0" (each row with the function's value).
std::string Summary(const AnswerVerdict& v, int varCount) {
  switch (v.Kind) {
    case VerdictKind::Shortest:
      return "shortest " + std::to_string(v.Place);
    case VerdictKind::Longer: {
      std::string s = "longer " + std::to_string(v.Cost) + " " + std::to_string(v.LeastCost);
      for (const ShorterTerm& t : v.ShorterTerms) {
        s += " shorter " + std::to_string(t.Term) + ":";
        for (int k = 0; k < varCount; ++k) {
          if (t.Letters >> (varCount - 1 - k) & 1) s += static_cast<char>('A' + k);
        }
      }
      for (const std::size_t t : v.RedundantTerms) s += " redundant " + std::to_string(t);
      for (const std::size_t t : v.DontCareTerms) s += " dont-care " + std::to_string(t);
      return s;
    }
    case VerdictKind::Differs:
      break;
  }
  std::string s = "differs";
  for (const DifferingRow& r : v.DifferingRows) {
    s += " " + std::to_string(r.Row) + ":" + (r.FunctionValue ? "1" : "0");
  }
  return s;
}

TEST(AnswerCheck, VerdictsOnATableOfCases) {
  const struct {
    const char* column;
    NormalForm form;
    const char* answer;
    const char* verdict;
  } cases[] = {
      // m(0,1,2,5,6,7): two shortest DNFs, each of three conjunctions of two letters
      {"11100111", NormalForm::Dnf, "^A&^C v ^B&C v A&B", "shortest 1"},
      {"11100111", NormalForm::Dnf, "^A&^B v B&^C v A&C", "shortest 2"},
      // the same sets in another order, in other notations
      {"11100111", NormalForm::Dnf, "CA + C'B + B'A'", "shortest 2"},
      {"11100111", NormalForm::Dnf, "f = (B∧A) ∨ (¬B∧C) ∨ (¬C∧¬A)", "shortest 1"},
      // a fourth conjunction that the others cover
      {"11100111", NormalForm::Dnf, "^A&^B v B&^C v A&C v A&B", "longer 32 24 redundant 3"},
      // a letter too many: ^A&^B&C loses A or C, and is covered by the others anyway
      {"11100111", NormalForm::Dnf, "^A&^B&C v ^A&^B v B&^C v A&C",
       "longer 35 24 shorter 0:AC redundant 0"},
      // letters too many and no conjunction to leave out
      {"11100111", NormalForm::Dnf, "^A&^B v ^A&B&^C v A&C v A&B&^C",
       "longer 38 24 shorter 1:AB shorter 3:AC"},
      // every conjunction needed, none can lose a letter, and yet longer: a cover of
      // four prime implicants where three do
      {"11100111", NormalForm::Dnf, "^A&^B v ^A&^C v A&C v A&B", "longer 32 24"},
      // another function, with the function's value on each row where it differs
      {"11100111", NormalForm::Dnf, "^A v C", "differs 3:0 6:1"},
      {"11100111", NormalForm::Dnf, "A v B", "differs 0:1 1:1 3:0 4:0"},
      // don't-care rows 0 and 3 count for neither side
      {"-01-0101", NormalForm::Dnf, "^A&B v A&C", "shortest 1"},
      {"-01-0101", NormalForm::Dnf, "^A&B&^C v A&C", "longer 19 16 shorter 0:BC"},
      {"-01-0101", NormalForm::Dnf, "B v A&C", "differs 6:0"},
      // a conjunction on don't-care rows alone (4 and 5) is no redundant one: it covers
      // no one row at all; in a CNF a clause on no zero row
      {"0111--10", NormalForm::Dnf, "^A&C v B&^C v A&^B", "longer 24 16 dont-care 2"},
      {"0111--10", NormalForm::Dnf, "A&^B v ^A&C v B&^C v ^A&B",
       "longer 32 16 redundant 3 dont-care 0"},
      {"0111--10", NormalForm::Cnf, "(A v B v C)(^A v ^B v ^C)(^A v B)",
       "longer 30 16 shorter 0:A shorter 1:B dont-care 2"},
      // CNFs of the same functions
      {"-01-0101", NormalForm::Cnf, "(^A v C)(A v B)", "shortest 1"},
      {"-01-0101", NormalForm::Cnf, "(C v ^A) & (^C v A)", "shortest 2"},
      {"-01-0101", NormalForm::Cnf, "(^A v C)&(A v B)&(A v B v C)",
       "longer 27 16 shorter 2:AC dont-care 2"},
      {"-01-0101", NormalForm::Cnf, "A v B", "differs 4:0 6:0"},
      {"11100111", NormalForm::Cnf, "(A v ^B v ^C)(^A v B v C)", "shortest 1"},
      // constants: their sentence or the digit, and a form that is the constant
      {"1-11", NormalForm::Dnf, "1", "shortest 1"},
      {"1-11", NormalForm::Dnf, "F = 1 (тождественная истина)", "shortest 1"},
      {"1-11", NormalForm::Dnf, "A v ^A", "longer 10 0 shorter 0:A shorter 1:A"},
      {"1-11", NormalForm::Dnf, "0", "differs 0:1 2:1 3:1"},
      {"0000", NormalForm::Cnf, "0", "shortest 1"},
      {"0000", NormalForm::Cnf, "(A)(^A)", "longer 10 0 shorter 0:A shorter 1:A"},
      {"0000", NormalForm::Dnf, "A&B", "differs 3:0"},
  };
  for (const auto& c : cases) {
    const BooleanFunction function = Column(c.column);
    const NormalFormReading reading = ParseNormalFormText(c.answer, c.form, function.VarCount());
    ASSERT_TRUE(reading.Form) << c.answer << ": " << reading.Error.Message.Russian;
    const std::vector<Answer> shortest = Shortest(function, c.form);
    EXPECT_EQ(Summary(CheckAnswer(function, *reading.Form, shortest), function.VarCount()),
              c.verdict)
        << c.column << " " << c.answer;
  }
}

// Each shortest form, written as the program writes it, read back with its terms and
// their letters reversed, is found at its own place; every form of one more term, the
// first term again, is longer by that term's cost with the copy (and the original) to
// leave out.
TEST(AnswerCheck, EveryShortestFormOfRandomFunctionsIsFoundAtItsPlace) {
  RandomGenerator random{2029};
  for (int i = 0; i < 300; ++i) {
    const int vars = 2 + i % 4;
    const BooleanFunction function =
        i % 2 ? RandomFunctionWithDontCares(vars, random) : RandomFunction(vars, random);
    for (const NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
      const std::vector<Answer> shortest = Shortest(function, form);
      ASSERT_FALSE(shortest.empty());
      for (std::size_t k = 0; k < shortest.size(); ++k) {
        Answer reversed = shortest[k];
        std::reverse(reversed.Conjunctions.begin(), reversed.Conjunctions.end());
        const NormalFormReading reading = ParseNormalFormText(AnswerText(reversed), form, vars);
        ASSERT_TRUE(reading.Form) << AnswerText(reversed) << ": " << reading.Error.Message.Russian;
        EXPECT_EQ(reading.Form->Conjunctions, reversed.Conjunctions);
        const AnswerVerdict verdict = CheckAnswer(function, *reading.Form, shortest);
        EXPECT_EQ(verdict.Kind, VerdictKind::Shortest) << AnswerText(reversed);
        EXPECT_EQ(verdict.Place, k + 1) << AnswerText(reversed);
        if (shortest[k].Kind != AnswerKind::Disjunction) continue;
        Answer doubled = shortest[k];
        doubled.Conjunctions.push_back(doubled.Conjunctions.front());
        const AnswerVerdict longer = CheckAnswer(function, doubled, shortest);
        ASSERT_EQ(longer.Kind, VerdictKind::Longer) << AnswerText(doubled);
        EXPECT_EQ(longer.Cost, AnswerCost(shortest[k]) +
                                   ConjunctionCost(std::popcount(doubled.Conjunctions[0].Mask)));
        EXPECT_EQ(longer.LeastCost, AnswerCost(shortest[k]));
        EXPECT_TRUE(longer.ShorterTerms.empty()) << AnswerText(doubled);
        const std::vector<std::size_t> copies{0, doubled.Conjunctions.size() - 1};
        EXPECT_TRUE(std::includes(longer.RedundantTerms.begin(), longer.RedundantTerms.end(),
                                  copies.begin(), copies.end()))
            << AnswerText(doubled);
      }
    }
  }
}

// A form that is not the function differs exactly on the defined rows where its value is
// another, whatever its length.
TEST(AnswerCheck, DifferingRowsAreTheDefinedRowsOfAnotherValue) {
  RandomGenerator random{29};
  for (int i = 0; i < 200; ++i) {
    const BooleanFunction function = RandomFunctionWithDontCares(4, random);
    const BooleanFunction other = RandomFunction(4, random);
    const std::vector<Answer> answers = Shortest(other, NormalForm::Dnf);
    const std::vector<Answer> shortest = Shortest(function, NormalForm::Dnf);
    const AnswerVerdict verdict = CheckAnswer(function, answers.front(), shortest);
    std::vector<int> expected;
    for (int row = 0; row < 16; ++row) {
      if (!function.IsDontCare(row) && function.IsOne(row) != other.IsOne(row)) {
        expected.push_back(row);
      }
    }
    std::vector<int> rows;
    for (const DifferingRow& r : verdict.DifferingRows) {
      rows.push_back(r.Row);
      EXPECT_EQ(r.FunctionValue, function.IsOne(r.Row));
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(verdict.Kind == VerdictKind::Differs, !expected.empty());
  }
}

}  // namespace
}  // namespace mincard
