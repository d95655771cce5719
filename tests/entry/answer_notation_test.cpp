// The answers in each notation: their exact text on a few answers, and on many functions
// the formula reader reads every notation back as the function.
#include "entry/answer_notation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/answer_latex.h"
#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/function_text.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

constexpr Notation kNotations[] = {Notation::Card, Notation::Prime, Notation::Bar, Notation::Logic,
                                   Notation::C};

TEST(AnswerNotation, EachNotationOfAFewAnswers) {
  const Answer dnf{AnswerKind::Disjunction, 3, {{2, 6}, {5, 5}}};                    // ^A&B v A&C
  const Answer cnf{AnswerKind::Disjunction, 4, {{8, 12}, {1, 1}}, NormalForm::Cnf};  // (^A v B)(^D)
  const Answer eight{AnswerKind::Disjunction, 8, {{0, 0xA8}, {0x01, 0x03}}};         // ^A^C^E v ^GH
  const Answer one{AnswerKind::ConstantOne, 4, {}};
  const struct {
    Notation notation;
    const char* dnf;
    const char* cnf;
    const char* eight;
    const char* one;
  } cases[] = {
      {Notation::Card, "^A& B v  A& C", "(^A v  B)&(^D)", "^A&^C&^E v ^G& H",
       "F = 1 (тождественная истина)"},
      {Notation::Prime, "A'B + AC", "(A' + B)(D')", "A'C'E' + G'H", "1"},
      {Notation::Bar, "ĀB ∨ AC", "(Ā ∨ B)(D\u0304)", "ĀC\u0304Ē ∨ ḠH", "1"},
      {Notation::Logic, "¬A∧B ∨ A∧C", "(¬A ∨ B) ∧ (¬D)", "¬A∧¬C∧¬E ∨ ¬G∧H", "1"},
      {Notation::C, "!A&B | A&C", "(!A | B) & (!D)", "!A&!C&!E | !G&H", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerIn(dnf, c.notation), c.dnf);
    EXPECT_EQ(AnswerIn(cnf, c.notation), c.cnf);
    EXPECT_EQ(AnswerIn(eight, c.notation), c.eight);
    EXPECT_EQ(AnswerIn(one, c.notation), c.one);
  }
  EXPECT_EQ(AnswerIn(Answer{AnswerKind::ConstantZero, 2, {}}, Notation::C), "0");
  std::string latex;
  AppendAnswerLatex(latex, dnf);
  EXPECT_EQ(latex, "\\overline{A}B \\lor AC");
  latex.clear();
  AppendAnswerLatex(latex, dnf, LatexSignsOf(Notation::Prime));
  latex += "; ";
  AppendAnswerLatex(latex, cnf, LatexSignsOf(Notation::Prime));
  EXPECT_EQ(latex, "\\overline{A}B + AC; (\\overline{A} + B) \\cdot (\\overline{D})");
  EXPECT_EQ(LatexSignsOf(Notation::Bar), LatexSigns::Logic);
}

TEST(AnswerNotation, NamesOfTheNotations) {
  EXPECT_EQ(NotationNamed("card"), Notation::Card);
  EXPECT_EQ(NotationNamed("prime"), Notation::Prime);
  EXPECT_EQ(NotationNamed("bar"), Notation::Bar);
  EXPECT_EQ(NotationNamed("logic"), Notation::Logic);
  EXPECT_EQ(NotationNamed("c"), Notation::C);
  EXPECT_EQ(NotationNamed("C"), std::nullopt);
  EXPECT_EQ(NotationNamed(""), std::nullopt);
  for (Notation notation : kNotations) EXPECT_EQ(NotationNamed(NameOf(notation)), notation);
}

// An answer is its terms, each written as an answer of one term, joined by the separator:
// the pieces that the printout breaks a long answer between.
TEST(AnswerNotation, AnAnswerIsItsTermsJoinedByTheSeparator) {
  const Answer answers[] = {
      {AnswerKind::Disjunction, 3, {{2, 6}, {5, 5}}},
      {AnswerKind::Disjunction, 4, {{8, 12}, {1, 1}, {0, 2}}, NormalForm::Cnf},
      {AnswerKind::Disjunction, 8, {{0, 0xA8}, {0x01, 0x03}}},
      {AnswerKind::Disjunction, 2, {{1, 1}}},
  };
  for (const Answer& answer : answers) {
    for (Notation notation : kNotations) {
      std::string joined;
      for (const Conjunction& c : answer.Conjunctions) {
        if (!joined.empty()) joined += TermSeparator(notation, answer.Form);
        joined += AnswerIn({AnswerKind::Disjunction, answer.VarCount, {c}, answer.Form}, notation);
      }
      EXPECT_EQ(joined, AnswerIn(answer, notation)) << NameOf(notation);
    }
  }
}

// Every answer of the function, in every notation, read back by the formula reader: the
// function on each of its defined rows.
void ExpectEveryNotationReadsBack(Method& method, const BooleanFunction& function,
                                  NormalForm form) {
  method.SetForm(form);
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  while (method.Next()) {
  }
  const AnswerList& list = method.Outcome().List;
  ASSERT_GT(list.Size(), 0u);
  Answer answer;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    list.Read(i, answer);
    for (Notation notation : kNotations) {
      const std::string text = AnswerIn(answer, notation);
      const FunctionTextResult read = ParseFunctionText(text, kMaxTextVars, function.VarCount());
      ASSERT_TRUE(read.Function) << text << ": " << read.Error.Message.English;
      const BooleanFunction back = WidenedFunction(*read.Function, function.VarCount());
      for (int row = 0; row < function.RowCount(); ++row) {
        if (function.IsDontCare(row)) continue;
        ASSERT_EQ(back.IsOne(row), function.IsOne(row)) << text << " row " << row;
      }
    }
  }
}

TEST(AnswerNotation, EveryNotationReadsBackAsTheFunction) {
  Method method;
  for (NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
    for (int number = 0; number < 256; ++number) {
      BooleanFunction function(3);
      for (int row = 0; row < 8; ++row) function.SetValue(row, (number >> row & 1) != 0);
      ExpectEveryNotationReadsBack(method, function, form);
    }
    // Up to seven variables: the answers of random eight-variable functions take
    // seconds, and the letter H is in the texts above.
    RandomGenerator random;
    for (int vars = 1; vars <= 7; ++vars) {
      for (int k = 0; k < (vars <= 5 ? 1000 : vars == 6 ? 30 : 4); ++k) {
        ExpectEveryNotationReadsBack(method, RandomFunctionWithDontCares(vars, random), form);
        ExpectEveryNotationReadsBack(method, RandomFunction(vars, random), form);
      }
    }
  }
}

}  // namespace
}  // namespace mincard
