// The session's operations and views, as a front end uses them: commands in, what they
// changed out, and the views read after them; here the walk, Back, the row values, the
// start functions and the chosen answer on the card and the map.
#include "session/session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/answer_text.h"
#include "entry/function_number.h"
#include "entry/random_function.h"
#include "entry/sample_function.h"
#include "session_test_support.h"

namespace mincard {
namespace {

// The bytes of the card's cells, its label column included.
std::vector<std::uint8_t> CardBytes(const Session& session) {
  const Card& card = session.GetCard();
  std::vector<std::uint8_t> bytes;
  for (int row = 0; row < card.CombCount; ++row) {
    bytes.insert(bytes.end(), card.CardState[row], card.CardState[row] + card.CombCount);
  }
  return bytes;
}

struct FunctionCase {
  const char* Name;
  const char* Column;
  NormalForm Form;
};

const FunctionCase kFunctions[] = {
    {"ThreeVariablesDnf", "01101011", NormalForm::Dnf},
    {"ThreeVariablesCnf", "01101011", NormalForm::Cnf},
    {"Parity", "0110100110010110", NormalForm::Dnf},     // the parity: no two ones adjacent
    {"OddDigits", "0101010101------", NormalForm::Dnf},  // the odd BCD digits
    {"DontCaresCnf", "1-0-11-01110-0-1", NormalForm::Cnf},
    {"One", "11111111", NormalForm::Dnf},      // F = 1
    {"Zero", "00000000", NormalForm::Dnf},     // F = 0
    {"ZeroCnf", "00000000", NormalForm::Cnf},  // F = 0 of a CNF: the card's 1 everywhere
    {"FiveVariables", "01111110111111101111111011111110", NormalForm::Dnf},
};

class SessionWalk : public testing::TestWithParam<FunctionCase> {};

// The walk lists exactly the method's answers, and Next at the end changes nothing.
TEST_P(SessionWalk, ListsTheMethodsAnswers) {
  const BooleanFunction f = Column(GetParam().Column);
  Session session;
  session.SetForm(GetParam().Form);
  const Changes started = session.SetFunction(f);
  EXPECT_TRUE(started.Table && started.StepRan && started.Function);
  EXPECT_FALSE(session.ShowsCard());
  Walk(session, kLastStep);
  Method method;
  const std::vector<Answer> expected = ShortestAnswers(method, f, GetParam().Form);
  EXPECT_EQ(std::vector<Answer>(session.Answers().begin(), session.Answers().end()), expected);
  EXPECT_TRUE(session.Finished());
  EXPECT_FALSE(session.Next().Any());
  EXPECT_EQ(session.Explanation(Language::Russian).Lines.size(), 0u);
}

// Back from every step shows the card the walk showed one step before, and at step 0
// the function as step 1 read it.
TEST_P(SessionWalk, BackShowsTheStepBefore) {
  Session session;
  session.SetForm(GetParam().Form);
  session.SetFunction(Column(GetParam().Column));
  std::vector<std::vector<std::uint8_t>> cards{CardBytes(session)};
  while (!session.Finished()) {
    session.Next();
    cards.push_back(CardBytes(session));
  }
  for (int step = StepNumber(kLastStep); step > 0; --step) {
    const Changes back = session.Back();
    ASSERT_TRUE(back.StepRan);
    EXPECT_EQ(back.Table, step == 1);
    EXPECT_EQ(StepNumber(session.CurrentStep()), step - 1);
    EXPECT_EQ(CardBytes(session), cards[static_cast<std::size_t>(step - 1)]) << step;
    EXPECT_TRUE(session.Answers().empty());
  }
  EXPECT_EQ(session.Function(), Column(GetParam().Column));
  EXPECT_FALSE(session.Back().Any());
}

INSTANTIATE_TEST_SUITE_P(Functions, SessionWalk, testing::ValuesIn(kFunctions),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Session, RowValuesAreSetAtStepZeroAlone) {
  Session session;
  session.SetFunction(Column("0000"));
  struct Case {
    int Row;
    RowValue Value;
    bool Changes;
  };
  const Case cases[] = {
      {1, RowValue::One, true},      {1, RowValue::One, false},  // the value it has
      {3, RowValue::DontCare, true}, {4, RowValue::One, false},  // past the table
      {-1, RowValue::One, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(session.SetRowValue(c.Row, c.Value).Function, c.Changes) << c.Row;
  }
  EXPECT_EQ(session.Function(), Column("010-"));
  session.Next();
  EXPECT_FALSE(session.SetRowValue(0, RowValue::One).Any());
  // Step 1 read the function as edited, and Back shows it so.
  EXPECT_EQ(session.GetCard().CardState[3][0], csDontCare);
  session.Back();
  EXPECT_EQ(session.Function(), Column("010-"));
}

TEST(Session, RestartAndNewCountsTakeTheStartFunction) {
  Session session;
  EXPECT_EQ(session.Function(), SampleFunction(4));
  session.SetRowValue(0, RowValue::DontCare);
  const BooleanFunction edited = session.Function();
  Walk(session, Step::StrikeZeroRows);
  session.Restart();  // the function as typed
  EXPECT_EQ(session.CurrentStep(), Step::TruthTable);
  EXPECT_EQ(session.Function(), edited);
  session.SetVarCount(9);  // kept within the card's sizes
  EXPECT_EQ(session.Function(), SampleFunction(8));
  session.SetVarCount(0);
  EXPECT_EQ(session.Function(), SampleFunction(1));

  // Random functions come from the session's one generator, a new one at each restart;
  // a new form keeps the one drawn.
  RandomGenerator random;
  session.SetStartFunction(StartFunction::Random);
  session.SetVarCount(5);
  EXPECT_EQ(session.Function(), RandomFunction(5, random));
  session.Restart();
  EXPECT_EQ(session.Function(), RandomFunction(5, random));
  const BooleanFunction drawn = session.Function();
  Walk(session, Step::BuildCard);
  session.SetForm(NormalForm::Cnf);
  EXPECT_EQ(session.Function(), drawn);
  EXPECT_EQ(session.Form(), NormalForm::Cnf);
  EXPECT_EQ(session.CurrentStep(), Step::TruthTable);
  session.SetStartFunction(StartFunction::RandomWithDontCares);
  session.Restart();
  EXPECT_EQ(session.Function(), RandomFunctionWithDontCares(5, random));
  EXPECT_EQ(session.ProposeFunctionNumber(), std::uint64_t{random.RandomBelow(0xFFFFFFFFu)} + 1);
}

// The answer chosen is framed in its columns, solid where it is unique, and the map
// loops it; without a choice the map loops the unique conjunctions from step 7 on.
TEST(Session, ChosenAnswersAreFramedAndLooped) {
  Session session;
  session.SetFunction(Column("11100110"));  // ^B& C v  B&^C v ^A&^B or ^A&^C
  Walk(session, Step::StrikeLongConjunctions);
  EXPECT_TRUE(session.MapLoops().empty());
  for (int step = 7; step <= 9; ++step) {
    session.Next();
    ASSERT_EQ(session.MapLoops().size(), 2u) << step;
    for (const FramedConjunction& loop : session.MapLoops()) {
      EXPECT_TRUE(loop.InEveryAnswer);
      EXPECT_EQ(loop.Colour, kCategoryColour);
    }
  }
  Walk(session, kLastStep);
  ASSERT_EQ(session.Answers().size(), 2u);
  for (const int bad : {2, -2, 100}) {
    session.ChooseAnswer(bad);
    EXPECT_EQ(session.ChosenAnswer(), -1) << bad;
    EXPECT_TRUE(session.Framed().empty());
  }
  EXPECT_TRUE(session.ChooseAnswer(1).Chosen);
  EXPECT_EQ(session.ChosenAnswer(), 1);
  const Answer& answer = session.Answers()[1];
  ASSERT_EQ(session.Framed().size(), answer.Conjunctions.size());
  const Card& card = session.GetCard();
  for (std::size_t i = 0; i < answer.Conjunctions.size(); ++i) {
    const FramedConjunction& framed = session.Framed()[i];
    EXPECT_EQ(framed.Value, answer.Conjunctions[i]);
    EXPECT_EQ(card.ColumnOrder[framed.Column].Mask, answer.Conjunctions[i].Mask);
    EXPECT_EQ(framed.Colour, static_cast<int>(i));
    EXPECT_EQ(framed.InEveryAnswer, i < 2) << i;  // the two unique conjunctions come first
  }
  EXPECT_EQ(session.MapLoops().size(), session.Framed().size());
  session.ChooseAnswer(-1);
  EXPECT_EQ(session.MapLoops().size(), 2u);
  session.ChooseAnswer(0);
  session.Back();
  EXPECT_EQ(session.ChosenAnswer(), -1);
  EXPECT_TRUE(session.Framed().empty());
}

TEST(Session, ConstantAnswersFrameTheLabelColumnOrNothing) {
  struct Case {
    const char* Column;
    NormalForm Form;
    std::size_t Frames;
  };
  const Case cases[] = {
      {"1111", NormalForm::Dnf, 1},
      {"0000", NormalForm::Dnf, 0},
      {"0000", NormalForm::Cnf, 1},  // the card of not-f is 1 everywhere
      {"1111", NormalForm::Cnf, 0},
  };
  for (const Case& c : cases) {
    Session session;
    session.SetForm(c.Form);
    session.SetFunction(Column(c.Column));
    Walk(session, kLastStep);
    session.ChooseAnswer(0);
    EXPECT_EQ(session.ChosenAnswer(), 0) << c.Column;
    ASSERT_EQ(session.Framed().size(), c.Frames) << c.Column;
    if (c.Frames == 1) {
      EXPECT_EQ(session.Framed()[0].Column, 0);
      EXPECT_TRUE(session.Framed()[0].InEveryAnswer);
    }
  }
}

}  // namespace
}  // namespace mincard
