// The writer of many answers' texts writes each exactly as AppendAnswerText does, though
// it keeps the texts of conjunctions from one answer to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_fixture.h"
#include "eight_variable_set.h"
#include "engine/answer_text_writer.h"

namespace mincard {
namespace {

using testing::EightVariableFunctions;

Answer Terms(std::uint8_t varCount, NormalForm form, std::vector<Conjunction> terms) {
  return {AnswerKind::Disjunction, varCount, std::move(terms), form};
}

// One writer writes them all in turn, after text already there: a slot or a common start
// kept from an answer of other variables or of the other form would write the wrong
// letters. The same with no common start, with one that some answers begin with (one of
// them is no more than it), and with one of two terms.
TEST(AnswerTextWriter, WritesEachAnswerAsItsText) {
  constexpr NormalForm kDnf = NormalForm::Dnf;
  constexpr NormalForm kCnf = NormalForm::Cnf;
  const struct {
    Answer answer;
    const char* text;
  } cases[] = {
      {Terms(3, kDnf, {{5, 7}, {0, 1}}), " A&^B& C v ^C"},
      {Terms(4, kDnf, {{5, 7}, {0, 1}}), " B&^C& D v ^D"},
      {Terms(3, kCnf, {{5, 7}, {0, 1}}), "(^A v  B v ^C)&( C)"},
      {Terms(3, kDnf, {{5, 7}, {5, 7}, {0, 1}, {5, 7}}), " A&^B& C v  A&^B& C v ^C v  A&^B& C"},
      {Terms(3, kCnf, {{0, 1}}), "( C)"},
      {Terms(8, kDnf, {{0x0F, 0xFF}, {0x80, 0x80}}), "^A&^B&^C&^D& E& F& G& H v  A"},
      {Terms(8, kCnf, {{0x0F, 0xFF}, {0x80, 0x80}}),
       "( A v  B v  C v  D v ^E v ^F v ^G v ^H)&(^A)"},
      {Terms(1, kDnf, {{1, 1}}), " A"},
      // Mask bits above the variables, which no answer has, and no variables at all are
      // no letters, as for AppendAnswerText.
      {Terms(2, kDnf, {{1, 0xF3}, {2, 0x82}}), "^A& B v  A"},
      {Terms(0, kDnf, {{1, 1}, {0, 2}}), " v "},
      {Terms(4, kDnf, {}), ""},
      {Answer{AnswerKind::ConstantOne, 3, {}, kDnf}, "F = 1 (тождественная истина)"},
      {Answer{AnswerKind::ConstantZero, 3, {}, kCnf}, "F = 0 (тождественная ложь)"},
      {Terms(4, kDnf, {{5, 7}, {8, 8}}), " B&^C& D v  A"},
      {Terms(3, kDnf, {{5, 7}}), " A&^B& C"},
      {Terms(3, kDnf, {{5, 3}, {0, 1}}), "^B& C v ^C"},
  };
  const std::vector<std::vector<Conjunction>> starts = {{}, {{5, 7}}, {{5, 7}, {0, 1}}};
  for (const std::vector<Conjunction>& commonStart : starts) {
    SCOPED_TRACE(::testing::Message() << "common start of " << commonStart.size() << " terms");
    AnswerTextWriter writer;
    writer.SetCommonStart(commonStart);
    std::string written = "before";
    std::string expected = "before";
    for (const auto& c : cases) {
      EXPECT_EQ(AnswerText(c.answer), c.text);
      writer.Append(written, c.answer);
      written += '\n';
      expected += c.text;
      expected += '\n';
    }
    EXPECT_EQ(written, expected);
  }
}

// Every answer of functions of many answers, in both forms and with don't-care rows,
// one list after the other through one writer, each list's unique conjunctions its
// common start.
TEST(AnswerTextWriter, WritesEveryAnswerOfAListAsItsText) {
  const std::vector<std::string> eight = EightVariableFunctions();
  ASSERT_GE(eight.size(), 6u);
  AnswerTextWriter writer;
  Answer answer;
  int listsWithUniqueConjunctions = 0;
  for (const std::string& column :
       {eight[5], eight[1], std::string("-1-0--1-0-1-10-1-1-0-10---1-0-10"),
        std::string("0-11-1-0"), std::string("0111111011111110")}) {
    for (NormalForm form : {NormalForm::Dnf, NormalForm::Cnf}) {
      const BooleanFunction function = ReadFunctionColumn(column).Function.value();
      Method method;
      method.SetForm(form);
      method.Restart(static_cast<std::uint8_t>(function.VarCount()));
      method.SetFunction(function);
      while (method.Next()) {
      }
      const AnswerList& list = method.Outcome().List;
      ASSERT_GT(list.Size(), 0u) << column;
      writer.SetCommonStart(list.Unique());
      listsWithUniqueConjunctions += !list.Unique().empty();
      for (std::size_t i = 0; i < list.Size(); ++i) {
        list.Read(i, answer);
        std::string text;
        writer.Append(text, answer);
        ASSERT_EQ(text, AnswerText(answer)) << column << " answer " << i;
      }
    }
  }
  EXPECT_GE(listsWithUniqueConjunctions, 3);
}

}  // namespace
}  // namespace mincard
