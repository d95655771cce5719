// Step 10: the texts of conjunctions and answers, and the list of shortest answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "card_fixture.h"
#include "engine/answer_text.h"
#include "engine/enumerate.h"
#include "entry/function_number.h"
#include "reference_answer.h"

namespace mincard {
namespace {

using testing::AnswerTexts;
using testing::AppendAnswerKey;
using testing::ComposeAnswer;
using testing::ComposedAnswer;
using testing::MethodAfter;
using Answers = std::vector<std::string>;

// The top bit decides which letter a mask bit is: A is the top bit, B the next one down. For mask
// 5, row 6, top 8, mask bits 4 and 1 pick B and D; the row has bit 4 but not bit 1, so the text is
// " B&^D". Row bit 2 lies outside the mask and leaves no trace, and mask 0 gives an empty text.
TEST(AnswerText, ConjunctionTexts) {
  const struct {
    std::uint8_t mask, row, top;
    const char* text;
  } cases[] = {
      {5, 4, 4, " A&^C"},    {2, 3, 4, " B"},
      {7, 2, 4, "^A& B&^C"}, {6, 0, 4, "^A&^B"},
      {3, 5, 4, "^B& C"},    {5, 6, 8, " B&^D"},
      {1, 0, 1, "^A"},       {1, 1, 1, " A"},
      {0, 5, 4, ""},         {0xFF, 0x0F, 128, "^A&^B&^C&^D& E& F& G& H"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConjunctionText(c.mask, c.row, c.top), c.text) << int(c.mask) << " " << int(c.row);
  }
}

TEST(AnswerText, DisplayAndKey) {
  // A Conjunction is written row first, then mask, the reverse of the order in the table above:
  // {5, 3} is row 101 under mask 011, so B is 0 and C is 1.
  const Conjunction all[] = {{5, 3}, {6, 3}, {0, 6}};  // not B and C, B and not C, not A not B
  std::string display;
  AppendAnswerDisplay(display, all, 4);
  EXPECT_EQ(display, "^B& C v  B&^C v ^A&^B");
  // Six letters take 12 characters with their signs, the three "&" 3 more and the two " v "
  // another 6, 21 in all.
  EXPECT_EQ(display.size(), static_cast<std::size_t>(AnswerTextLength(6, 3)));

  std::string key;
  AppendAnswerKey(key, std::span(all).subspan(2), 4);
  EXPECT_EQ(key, "^A&^B\r\n");

  const Conjunction reversed[] = {{0, 6}, {6, 3}, {5, 3}};
  // The key is appended, so the strings compared must start out empty. Equal keys for the two
  // orders mean that a key identifies the set of conjunctions, whatever order they were chosen in.
  std::string forward, backward, other;
  AppendAnswerKey(forward, all, 4);
  AppendAnswerKey(backward, reversed, 4);
  EXPECT_EQ(forward, backward);
  // Only the last conjunction differs, ^B&^C in place of ^B& C, so one inverted letter must be
  // enough to change the key.
  const Conjunction different[] = {{0, 6}, {6, 3}, {4, 3}};
  AppendAnswerKey(other, different, 4);
  EXPECT_NE(forward, other);

  std::string none;
  AppendAnswerKey(none, {}, 4);
  EXPECT_EQ(none, "");
}

// The check inside is an EXPECT because a GoogleTest ASSERT returns without a value and can't be
// used in a function that returns one.
Answers AnswersOf(std::string_view column) {
  const Method method = MethodAfter(column, 10);
  EXPECT_TRUE(method.Finished());
  return AnswerTexts(method.Outcome().List);
}

// The lists are compared as vectors, so the order of answers, and of conjunctions within an
// answer, counts as well as their number. In "1--0" the only one row is 00 and the only zero row
// 11, so ^A and ^B each do with one letter and both are listed. When all rows are don't-care, the
// constant zero wins over the constant one.
TEST(Answers, ListedAsTheMethodGivesThem) {
  const struct {
    const char* name;
    const char* column;
    Answers answers;
  } cases[] = {
      {"sample 4 (60471)",
       "1110110000110111",
       {"^A&^C v  A& C v ^A&^B&^D v  A& B& D", "^A&^C v  A& C v ^B& C&^D v  A& B& D",
        "^A&^C v  A& C v ^A&^B&^D v  B&^C& D", "^A&^C v  A& C v ^B& C&^D v  B&^C& D"}},
      {"sample 5 (858980599)",
       "00110011001100110000000011110111",
       {"^A& D v  A& B&^C v  A& B& E v  B& D"}},
      {"sample 3 (230)", "11100110", {"^B& C v  B&^C v ^A&^B", "^B& C v  B&^C v ^A&^C"}},
      {"sample 2 (13)", "1101", {"^A v  B"}},
      {"no choice row", "01110011", {"^A& C v  B"}},
      {"uniques in row order", "0111", {" B v  A"}},
      {"one variable 01", "01", {" A"}},
      {"one variable 10", "10", {"^A"}},
      {"constant one", "1111", {"F = 1 (тождественная истина)"}},
      {"constant one, one variable", "11", {"F = 1 (тождественная истина)"}},
      {"constant zero", "00000000", {"F = 0 (тождественная ложь)"}},
      {"shorter answer removes longer ones",
       "01111110",
       {"^B& C v ^A& B v  A&^C", "^A& C v  B&^C v  A&^B"}},
      {"odd BCD digits, codes 10 to 15 don't-care", "0101010101------", {" D"}},
      {"don't-care rows lengthen the conjunction", "00100010--------", {" C&^D"}},
      {"a don't-care row on either side", "1--0", {"^A", "^B"}},
      {"one row beside don't-care rows", "0-1-", {" A"}},
      {"no zero row, don't-care rows", "1---", {"F = 1 (тождественная истина)"}},
      {"one row and a don't-care row", "1-", {"F = 1 (тождественная истина)"}},
      {"no one row, don't-care rows", "0-", {"F = 0 (тождественная ложь)"}},
      {"every row don't-care", "--------", {"F = 0 (тождественная ложь)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswersOf(c.column), c.answers) << c.name;
}

TEST(Answers, ConstantAnswersAreKindsWithoutConjunctions) {
  const struct {
    const char* column;
    Answer answer;
  } cases[] = {
      {"1111", {AnswerKind::ConstantOne, 2, {}}},
      {"00000000", {AnswerKind::ConstantZero, 3, {}}},
      // Unique conjunctions alone: ^A& C v  B.
      {"01110011", {AnswerKind::Disjunction, 3, {{1, 5}, {2, 2}}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MethodAfter(c.column, 10).Outcome().List.Answers(), std::vector{c.answer})
        << c.column;
  }
}

// An index is read as one digit per choice row, the first row being the lowest digit. Here each of
// the six rows has two candidates, so the digits are bits: 25 is 011001, which takes the second
// candidate on the first, fourth and fifth rows. Conjunctions chosen again by a later row are
// written once, which leaves three.
TEST(Answers, ComposedCombinationsOfTheSixChoiceRowExample) {
  const Method method = MethodAfter("01111110", 9);
  const struct {
    std::uint64_t index;
    const char* display;
  } cases[] = {
      {0, "^A& C v ^A& B v  A&^B v  A&^C"},
      {1, "^B& C v ^A& B v  A&^B v  A&^C"},
      {4, "^A& C v ^A& B v  A&^B v  A&^C"},  // same set as index 0
      {6, "^A& C v  B&^C v  A&^B v  A&^C"},
      {8, "^A& C v ^A& B v  A&^C v  A&^B"},  // index 0's set in another order
      {24, "^A& C v ^A& B v  A&^C v ^B& C"},
      {25, "^B& C v ^A& B v  A&^C"},
      {38, "^A& C v  B&^C v  A&^B"},
  };
  // One object serves all the cases, so composing must replace the text of the index before.
  ComposedAnswer composed;
  for (const auto& c : cases) {
    ComposeAnswer(method.GetCard(), c.index, composed);
    EXPECT_EQ(composed.Display, c.display) << c.index;
  }
  ComposedAnswer first, reordered;
  ComposeAnswer(method.GetCard(), 0, first);
  ComposeAnswer(method.GetCard(), 8, reordered);
  EXPECT_EQ(first.Key, reordered.Key);
  ComposeAnswer(method.GetCard(), 2, composed);
  // Index 2 chooses five different conjunctions: 5 texts of 5 characters and 4 separators of 3
  // make 37.
  EXPECT_EQ(composed.Display.size(), 37u);
}

TEST(Answers, ListMakesAnswersFromMembers) {
  // Four variables: A&^C, then B, ^A&^D and C&D by their numbers.
  const Conjunction unique[] = {{8, 10}};
  const Conjunction chosen[] = {{4, 4}, {0, 9}, {3, 3}};
  AnswerList list(4, unique, chosen);
  // Members are places in the chosen array, kept in the order given: {2, 0} puts C& D before B,
  // both after the unique conjunction.
  const std::uint16_t first[] = {2, 0}, second[] = {1};
  list.AddNewAnswer(first);
  list.AddNewAnswer(second);
  EXPECT_EQ(list.Answers(),
            (std::vector<Answer>{{AnswerKind::Disjunction, 4, {{8, 10}, {3, 3}, {4, 4}}},
                                 {AnswerKind::Disjunction, 4, {{8, 10}, {0, 9}}}}));
  EXPECT_EQ(AnswerTexts(list), (Answers{" A&^C v  C& D v  B", " A&^C v ^A&^D"}));

  // A store taken over is listed in the given order of its places.
  CoverStore store;
  for (std::uint16_t member : {0, 1, 2}) {
    store.Push(member);
    // Closing a cover after members 0 and 2 leaves two covers, {0} and {1, 2}; the order {1, 0}
    // below then lists the second one first.
    if (member != 1) store.EndCover();
  }
  AnswerList taken(4, {}, chosen);
  std::vector<std::uint32_t> order = {1, 0};
  taken.TakeAnswers(store, order);
  EXPECT_EQ(store.Count(), 0u) << "the store is left empty";
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(AnswerTexts(taken), (Answers{"^A&^D v  C& D", " B"}));
  // An answer added after a takeover goes behind those taken, and its members still refer to the
  // same chosen array.
  taken.AddNewAnswer(second);
  EXPECT_EQ(AnswerTexts(taken), (Answers{"^A&^D v  C& D", " B", "^A&^D"}));
  // One answer read into the memory of another.
  Answer answer;
  // The second read must replace the conjunction left by the first, not add to it.
  taken.Read(2, answer);
  taken.Read(1, answer);
  EXPECT_EQ(answer, (Answer{AnswerKind::Disjunction, 4, {{4, 4}}}));
  taken.Clear();
  EXPECT_TRUE(taken.Answers().empty());

  AnswerList constant;
  constant.ResetConstant(AnswerKind::ConstantZero, 4);
  EXPECT_EQ(constant.Answers(), (std::vector{Answer{AnswerKind::ConstantZero, 4, {}}}));
  EXPECT_EQ(AnswerTexts(constant), Answers{std::string(kConstantZeroAnswer)});
}

// Letters are the set bits of the masks, whatever the rows hold: masks 5, 10, 13 and 13 give 2 + 2
// + 3 + 3 = 10.
TEST(Answers, LetterCount) {
  const struct {
    Answer answer;
    int letters;
  } cases[] = {
      {{AnswerKind::Disjunction, 4, {{5, 5}, {10, 10}, {0, 13}, {13, 13}}}, 10},
      {{AnswerKind::Disjunction, 1, {{1, 1}}}, 1},
      {{AnswerKind::ConstantOne, 4, {}}, 0},
      {{AnswerKind::ConstantZero, 4, {}}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LetterCount(c.answer), c.letters) << AnswerText(c.answer);
}

// A row with k ones has k * (5 - k) candidates, each pairing a letter that is 1 with one that is
// 0: 4 for 00001, 6 for 00011. The search refuses such a product up front, reporting the count and
// an empty list.
TEST(Answers, TooManyCombinationsIsDeclinedWithTheCount) {
  // Zero only on 00000 and 11111: thirty choice rows of four or six candidates.
  std::string column(32, '1');
  column.front() = column.back() = '0';
  const Method method = MethodAfter(column, 9);
  const AnswerOutcome outcome = ListAnswersExhaustive(method.GetCard());
  EXPECT_TRUE(outcome.TooManyCombinations);
  EXPECT_GT(outcome.Combinations, kMaxEnumeratedCombinations);
  EXPECT_TRUE(outcome.List.Answers().empty());
}

TEST(Answers, EnumerationKeepsItsLimits) {
  // Two shortest answers among 64 combinations, the first of them found after longer ones.
  const Method three = MethodAfter("01111110", 9);
  // The limits are seconds, then answers; zero seconds doesn't stop the search. Indexes 0, 1 and 6
  // already give three different sets of four conjunctions, yet a limit of 2 holds, because longer
  // answers no longer count once a shorter one is found.
  EXPECT_EQ(ListAnswersExhaustive(three.GetCard(), {0, 2}).List.Size(), 2u);
  const AnswerOutcome capped = ListAnswersExhaustive(three.GetCard(), {0, 1});
  EXPECT_TRUE(capped.TooManyAnswers);
  EXPECT_EQ(capped.List.Size(), 0u);
  // Going over the limit doesn't end the search early: all 64 combinations are still tried, since
  // a shorter answer could come later, and only then is the list given up.
  EXPECT_EQ(capped.Progress.Nodes, 64u);

  // 1,934,917,632 combinations: seconds of work, stopped after a twentieth of one.
  const Method many = MethodAfter(testing::NumberedColumn(5, 1532883903), 9);
  const AnswerOutcome timed = ListAnswersExhaustive(many.GetCard(), {0.05});
  EXPECT_TRUE(timed.TimedOut);
  EXPECT_FALSE(timed.TooManyAnswers);
  // A search that ran out of time lists nothing, since what it had found might not be the
  // shortest.
  EXPECT_EQ(timed.List.Size(), 0u);
  EXPECT_GT(timed.Progress.Nodes, 0u);
  EXPECT_LT(timed.Progress.Nodes, timed.Combinations);
}

// Step 10 as the method states it: every index composed from its number, the shortest
// texts kept, each chosen set once. The texts and the keys of the chosen sets, in order.
std::pair<Answers, Answers> ListByIndex(const Card& card) {
  Answers texts, keys;
  ComposedAnswer composed;
  // Starting from the largest size makes the first composed answer count as shorter, so it sets
  // the length.
  std::size_t shortest = SIZE_MAX;
  for (std::uint64_t index = 0; index < CombinationCount(card); ++index) {
    ComposeAnswer(card, index, composed);
    if (composed.Display.size() > shortest) continue;
    if (composed.Display.size() < shortest) {
      shortest = composed.Display.size();
      texts.clear();
      keys.clear();
    }
    // The first order met is the one kept: in the example above, index 8 has the key of index 0
    // and would be dropped as a repeat.
    if (std::find(keys.begin(), keys.end(), composed.Key) != keys.end()) continue;
    if (std::find(texts.begin(), texts.end(), composed.Display) != texts.end()) continue;
    texts.push_back(composed.Display);
    keys.push_back(composed.Key);
  }
  return {texts, keys};
}

TEST(Answers, EnumerationAgreesWithComposingEveryIndex) {
  std::vector<std::string> columns;
  for (unsigned number = 0; number < 256; ++number) {
    columns.push_back(testing::NumberedColumn(3, number));
  }
  // Steps of 97 take 676 of the four-variable functions, from 1 to 65476.
  for (unsigned number = 1; number < 65535; number += 97) {
    columns.push_back(testing::NumberedColumn(4, number));
  }
  for (const std::string& column : columns) {
    const Method method = MethodAfter(column, 9);
    const Card& card = method.GetCard();
    // Constant functions are answered by a kind without conjunctions, so there is no combination
    // to compare.
    if (card.ZeroRowCount == 0 || card.ZeroRowCount == card.CombCount) continue;
    // The reference composes a text for each index and searches the kept keys one by one, so
    // larger functions would take too long.
    if (CombinationCount(card) > 100000) continue;
    const auto [texts, keys] = ListByIndex(card);
    const AnswerOutcome outcome = ListAnswersExhaustive(card);
    ASSERT_EQ(AnswerTexts(outcome.List), texts) << column;
    Answers listedKeys;
    for (const Answer& answer : outcome.List.Answers()) {
      // The chosen conjunctions follow the unique ones.
      const auto chosen = std::span(answer.Conjunctions).subspan(card.UniqueRowCount);
      // The new string is filled in place through the reference that emplace_back returns. Keys
      // from ListByIndex cover the chosen conjunctions alone, so the unique ones at the front must
      // be left out here too.
      AppendAnswerKey(listedKeys.emplace_back(), chosen, card.TopBit);
    }
    ASSERT_EQ(listedKeys, keys) << column;
  }
}

}  // namespace
}  // namespace mincard
