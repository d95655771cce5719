// The session's operations and views, as a front end uses them: commands in, what they
// changed out, and the views read after them.
#include "session/session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/answer_text.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/random_function.h"
#include "entry/sample_function.h"

namespace mincard {
namespace {

BooleanFunction Column(std::string_view bits) {
  return *ReadFunctionColumn(bits).Function;
}

void Walk(Session& session, Step to) {
  while (session.CurrentStep() != to) ASSERT_TRUE(session.Next().StepRan);
}

// The check as a front end runs it: the check's search, if the verdict waits for one, at
// once.
Changes CheckNow(Session& session, std::string_view text) {
  Changes changes = session.Check(text);
  if (const std::unique_ptr<AnswerSearch> search = session.StartCheckSearch()) {
    EXPECT_TRUE(session.LastCheck().Judging);
    search->Run();
    changes |= session.FinishCheckSearch(*search);
  }
  EXPECT_FALSE(session.LastCheck().Judging);
  return changes;
}

// The bytes of the card's cells, its label column included.
std::vector<std::uint8_t> CardBytes(const Session& session) {
  const Card& card = session.GetCard();
  std::vector<std::uint8_t> bytes;
  for (int row = 0; row < card.CombCount; ++row) {
    bytes.insert(bytes.end(), card.CardState[row], card.CardState[row] + card.CombCount);
  }
  return bytes;
}

std::string Lines(const StepExplanation& explanation) {
  std::string text;
  for (const std::string& line : explanation.Lines) text += line + "|";
  if (!explanation.DontCareNote.empty()) text += "note:" + std::string(explanation.DontCareNote);
  return text;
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

TEST(Session, ExplanationsFollowTheFormTheLanguageAndTheDontCareRows) {
  Session session;
  session.SetFunction(Column("01-1"));
  struct Case {
    Step At;
    NormalForm Form;
    Language In;
    bool Note;
  };
  const Case cases[] = {
      {Step::TruthTable, NormalForm::Dnf, Language::Russian, true},
      {Step::BuildCard, NormalForm::Cnf, Language::English, true},
      {Step::StrikeZeroRows, NormalForm::Dnf, Language::English, true},
      {Step::RemainingConjunctions, NormalForm::Cnf, Language::Russian, false},
      {Step::StrikeFirstZeroRow, NormalForm::Cnf, Language::Russian, true},
      {Step::MarkUniqueConjunctions, NormalForm::Cnf, Language::English, true},
      {Step::MarkUniqueConjunctions, NormalForm::Dnf, Language::Russian, true},
      {Step::CollectChoices, NormalForm::Dnf, Language::English, false},
  };
  for (const Case& c : cases) {
    session.SetForm(c.Form);
    Walk(session, c.At);
    const StepExplanation shown = session.Explanation(c.In);
    const StepPhraseTable& table = c.Form == NormalForm::Dnf ? kDnfStepPhrases : kCnfStepPhrases;
    const StepPhrase& phrase = table[static_cast<std::size_t>(StepNumber(c.At))];
    ASSERT_EQ(shown.Lines.size(), phrase.LineCount());
    for (std::size_t i = 0; i < shown.Lines.size(); ++i) {
      EXPECT_EQ(shown.Lines[i], Message(phrase.Lines[i]).In(c.In));
    }
    EXPECT_EQ(!shown.DontCareNote.empty(), c.Note) << StepNumber(c.At);
    // Each form's note speaks of its own terms: a CNF's of disjunctions alone.
    const std::string_view own = c.In == Language::Russian
                                     ? (c.Form == NormalForm::Dnf ? "конъюнкц" : "дизъюнкц")
                                     : (c.Form == NormalForm::Dnf ? "conjunction" : "disjunction");
    const std::string_view other =
        c.In == Language::Russian ? (c.Form == NormalForm::Dnf ? "дизъюнкц" : "конъюнкц")
                                  : (c.Form == NormalForm::Dnf ? "disjunction" : "conjunction");
    if (c.At != Step::TruthTable && c.Note) {
      EXPECT_NE(shown.DontCareNote.find(own), std::string_view::npos) << shown.DontCareNote;
    }
    EXPECT_EQ(shown.DontCareNote.find(other), std::string_view::npos) << shown.DontCareNote;
  }
  // A function without don't-care rows has no notes.
  session.SetFunction(Column("0111"));
  EXPECT_TRUE(session.Explanation(Language::Russian).DontCareNote.empty());
}

TEST(Session, MessageFileTextsReplaceTheDnfsInTheirLanguage) {
  Session session;
  session.ReplaceStepText(Language::English, Step::TruthTable, {"First", "", "third"});
  session.ReplaceStepText(Language::English, Step::BuildCard, {});  // keeps its text
  EXPECT_EQ(Lines(session.Explanation(Language::English)), "First||third|");
  EXPECT_EQ(Lines(session.Explanation(Language::Russian)),
            "Задаём значения функции (это выполняется автоматически).|");
  session.SetForm(NormalForm::Cnf);
  EXPECT_EQ(Lines(session.Explanation(Language::English)),
            "We set the values of the function (this is done automatically).|");
  session.SetForm(NormalForm::Dnf);
  session.Next();
  EXPECT_EQ(Lines(session.Explanation(Language::English)), "We fill in the table.|");
}

TEST(Session, HeadlinesAreCutAfterTwoHundredCharacters) {
  Session session;
  const std::string exact(200, 'x');
  std::string wide;  // 100 characters past the basic plane: two units each
  for (int i = 0; i < 101; ++i) wide += "\xF0\x9D\x90\x80";
  struct Case {
    std::string Line;
    std::string Headline;
  };
  const Case cases[] = {
      {"  " + exact + "  ", exact},
      {exact + "y", std::string(199, 'x') + "…"},
      {wide,
       [&] {
         std::string kept;
         for (int i = 0; i < 99; ++i) kept += "\xF0\x9D\x90\x80";
         return kept + "…";
       }()},
  };
  for (const Case& c : cases) {
    session.ReplaceStepText(Language::Russian, Step::TruthTable, {c.Line, "second"});
    EXPECT_EQ(session.Headline(Step::TruthTable, Language::Russian), c.Headline);
  }
  EXPECT_EQ(session.Headline(kLastStep, Language::Russian), "");
}

TEST(Session, MarkedCellsNameTheirMarkAndStep) {
  Session session;
  session.SetFunction(Column("11100110"));
  EXPECT_EQ(session.MarkNote(3, 0, Language::Russian), "");  // the truth table
  Walk(session, Step::MarkUniqueConjunctions);
  const Card& card = session.GetCard();
  int row = 0;
  while (card.CardState[row][0] != csSingle) ++row;
  EXPECT_EQ(session.MarkNote(row, card.RowPick[row], Language::Russian),
            "Уникальные конъюнкции — шаг 7: Пометим конъюнкции, оставшиеся единственными на "
            "своих строках.");
  EXPECT_EQ(session.MarkNote(7, 0, Language::English),  // not the first zero row
            "Conjunctions on \"zero\" rows — step 3: We strike out all the \"zero\" rows and every "
            "occurrence of every conjunction of those rows.");
  session.SetForm(NormalForm::Cnf);
  Walk(session, Step::StrikeFirstZeroRow);
  int struck = 0;
  while (card.CardState[struck][0] != csZero) ++struck;
  EXPECT_EQ(session.MarkNote(struck, 0, Language::English),
            "Disjunctions on \"one\" rows — step 2: We strike out a \"one\" row, and with it every "
            "occurrence of every disjunction of that row.");
  EXPECT_TRUE(session.RowStruck(struck));
  for (const int off : {-1, 8}) EXPECT_EQ(session.MarkNote(off, 0, Language::Russian), "");
  EXPECT_EQ(session.ColumnLetters(1).size(), 1u);
  EXPECT_EQ(session.ColumnLetters(7), "ABC");
  EXPECT_EQ(session.ColumnLetters(0), "");
}

TEST(Session, ChecksJudgeTheTextForTheFunctionAndTheForm) {
  struct Case {
    const char* Text;
    NormalForm Form;
    std::optional<VerdictKind> Kind;  // none: the text cannot be read
    std::size_t DifferingRows = 0;
  };
  const Case cases[] = {
      {"B'C + BC' + A'C'", NormalForm::Dnf, VerdictKind::Shortest},
      {"^B&C v B&^C v ^A&^B&^C", NormalForm::Dnf, VerdictKind::Longer},
      {"B v C", NormalForm::Dnf, VerdictKind::Differs, 3},
      {"(^B v ^C)&(^A v B v C)", NormalForm::Cnf, VerdictKind::Shortest},
      {"A & (B v", NormalForm::Dnf, std::nullopt},
      {"A v D", NormalForm::Dnf, std::nullopt},  // a letter past the function's
  };
  for (const Case& c : cases) {
    Session session;
    session.SetForm(c.Form);
    session.SetVarCount(3);
    EXPECT_TRUE(CheckNow(session, c.Text).Checked);
    const StudentCheck& check = session.LastCheck();
    EXPECT_EQ(check.Text, c.Text);
    EXPECT_EQ(check.Verdict.has_value(), c.Kind.has_value()) << c.Text;
    if (!c.Kind) {
      EXPECT_FALSE(check.Error.Message.Empty()) << c.Text;
      continue;
    }
    EXPECT_EQ(check.Verdict->Kind, *c.Kind) << c.Text;
    EXPECT_EQ(check.DifferingRows.count(), c.DifferingRows) << c.Text;
  }
}

// The place of a shortest answer is told once the list is shown; a blank text clears the
// check, and a new function is judged again.
TEST(Session, ChecksFollowTheSession) {
  Session session;
  session.SetVarCount(3);
  CheckNow(session, "B'C + BC' + A'C'");
  EXPECT_EQ(session.CheckNotes().Russian,
            "Ответ — одна из кратчайших ДНФ; её место в списке видно на шаге 10.\n");
  Walk(session, kLastStep);
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is a shortest DNF, no. 2 of 2 in the program's list.\n");
  EXPECT_TRUE(session.Back().Checked);
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is one of the shortest DNFs; its place in the list shows at step 10.\n");
  session.Restart();
  session.SetRowValue(7, RowValue::One);
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Differs);
  EXPECT_TRUE(session.LastCheck().DifferingRows[7]);
  session.Check("  ");
  EXPECT_FALSE(session.LastCheck().Verdict.has_value());
  EXPECT_TRUE(session.CheckNotes().Empty());
}

// Before the last step a check that needs the shortest forms waits for the check's own
// search; another function is told from the rows at once, and a search made for a
// function since changed gives nothing.
TEST(Session, ChecksWaitForTheirSearchUnlessTheRowsDecide) {
  Session session;
  session.SetVarCount(3);
  EXPECT_EQ(session.StartCheckSearch(), nullptr);
  session.Check("B v C");
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Differs);
  EXPECT_EQ(session.StartCheckSearch(), nullptr);
  session.Check("B'C + BC' + A'C'");
  EXPECT_TRUE(session.LastCheck().Judging);
  EXPECT_FALSE(session.LastCheck().Verdict.has_value());
  EXPECT_EQ(session.CheckNotes().English,
            "The answer is the function; searching for the shortest forms to compare it with…\n");
  const std::unique_ptr<AnswerSearch> stale = session.StartCheckSearch();
  ASSERT_NE(stale, nullptr);
  stale->Run();
  session.SetForm(NormalForm::Cnf);
  session.SetForm(NormalForm::Dnf);
  EXPECT_FALSE(session.CheckSearchFits(*stale));
  EXPECT_FALSE(session.FinishCheckSearch(*stale).Any());
  EXPECT_TRUE(session.LastCheck().Judging);
  // The same function's search serves every text checked meanwhile.
  const std::unique_ptr<AnswerSearch> search = session.StartCheckSearch();
  session.Check("^B&C v B&^C v ^A&^B&^C");
  EXPECT_TRUE(session.CheckSearchFits(*search));
  search->Run();
  EXPECT_TRUE(session.FinishCheckSearch(*search).Checked);
  EXPECT_EQ(session.LastCheck().Verdict->Kind, VerdictKind::Longer);
  EXPECT_EQ(session.StartCheckSearch(), nullptr);
}

}  // namespace
}  // namespace mincard
