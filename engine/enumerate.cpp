#include "engine/enumerate.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/answer_composer.h"
#include "engine/answer_text.h"
#include "engine/candidate_table.h"
#include "engine/deadline.h"
#include "engine/masks.h"

namespace mincard {

std::uint64_t CombinationCount(const Card& card) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t total = 1;
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const std::uint64_t n = card.ChoiceRows[q].CandidateCount;
    // Dividing first keeps the product from wrapping: with total at 2^63 and n = 2, kMax / n is
    // 2^63 - 1, so the count saturates. Every choice row needs at least one candidate, as n is a
    // divisor.
    if (total > kMax / n) return kMax;
    total *= n;
  }
  return total;
}

namespace {

// Walks the combinations in index order like an odometer, keeping the letter and
// conjunction counts of the distinct chosen conjunctions up to date, so that the
// length of each answer text is known without building it.
class Odometer {
 public:
  Odometer(const Card& card, const CandidateTable& candidates)
      : candidates_(candidates),
        digits_(candidates.RowCount(), 0),
        useCount_(candidates.ConjunctionCount(), 0) {
    // The unique conjunctions are counted once here and never released, so they stay in every
    // length.
    for (const Conjunction& unique : UniqueConjunctions(card)) {
      letters_ += std::popcount(unique.Mask);
      ++conjunctions_;
    }
    for (int q = 0; q < candidates.RowCount(); ++q) Use(q, 0);
  }

  int TextLength() const { return AnswerTextLength(letters_, conjunctions_); }
  std::span<const std::uint8_t> Digits() const { return digits_; }

  void Advance() {
    // Row 0 turns fastest: with 2 and 3 candidates the digits run 00, 10, 01, 11, 02, 12, row 0
    // written first. The step after the last combination wraps to all zeros, so the caller must
    // count the steps.
    for (int q = 0; q < candidates_.RowCount(); ++q) {
      Release(q, digits_[q]);
      if (++digits_[q] < candidates_.CandidateCount(q)) {
        Use(q, digits_[q]);
        return;
      }
      digits_[q] = 0;
      Use(q, 0);
    }
  }

 private:
  void Use(int q, int digit) {
    const int number = candidates_.NumberOf(q, digit);
    // Rows that pick the same conjunction share it in the text, so only the first pick adds its
    // letters and only the last release takes them away.
    if (useCount_[number]++ == 0) {
      letters_ += candidates_.LetterCount(number);
      ++conjunctions_;
    }
  }
  void Release(int q, int digit) {
    const int number = candidates_.NumberOf(q, digit);
    if (--useCount_[number] == 0) {
      letters_ -= candidates_.LetterCount(number);
      --conjunctions_;
    }
  }

  const CandidateTable& candidates_;
  std::vector<std::uint8_t> digits_;
  std::vector<int> useCount_;  // per conjunction number: choice rows picking it now
  int letters_ = 0;
  int conjunctions_ = 0;
};

}  // namespace

bool ListAnswersWithoutChoice(const Card& card, AnswerList& list,
                              std::vector<Conjunction>& unique) {
  ReadUniqueConjunctions(card, unique);
  // No one row: F = 0, however many rows are don't-care rows. Some one row and no zero
  // row: F = 1.
  if (card.ZeroRowCount + card.DontCareRowCount >= card.CombCount) {
    list.ResetConstant(AnswerKind::ConstantZero, card.VarCount);
    return true;
  }
  // The order of the two tests matters: a card of don't-care rows alone passes both, and the first
  // one makes it 0.
  if (card.ZeroRowCount == 0) {
    list.ResetConstant(AnswerKind::ConstantOne, card.VarCount);
    return true;
  }
  if (card.ChoiceRowCount > 0) return false;
  list.Reset(card.VarCount, unique, {});
  list.AddNewAnswer({});
  return true;
}

AnswerOutcome ListAnswersExhaustive(const Card& card, const SearchLimits& limits) {
  AnswerOutcome outcome;
  std::vector<Conjunction> unique;
  if (ListAnswersWithoutChoice(card, outcome.List, unique)) return outcome;
  outcome.Combinations = CombinationCount(card);
  if (outcome.Combinations > kMaxEnumeratedCombinations) {
    outcome.TooManyCombinations = true;
    return outcome;
  }
  const Deadline deadline(limits.Seconds, limits.Control);
  const std::size_t maxAnswers = std::min(limits.MaxAnswers, kMaxListedAnswers);
  const CandidateTable candidates(card);
  AnswerList& list = outcome.List;
  list.Reset(card.VarCount, unique, candidates.Conjunctions());
  CombinationMembers members(candidates);
  Odometer odometer(card, candidates);
  // The chosen sets listed, as their sorted member numbers: each set is listed once.
  std::unordered_set<std::u16string> listed;
  std::u16string set;
  bool overflow = false;  // more shortest answers than the list may hold
  int shortest = std::numeric_limits<int>::max();
  std::uint64_t index = 0;
  for (; index < outcome.Combinations; ++index) {
    if ((index & 0xFFFF) == 0 && deadline.Passed()) {
      (deadline.Cancelled() ? outcome.Cancelled : outcome.TimedOut) = true;
      break;
    }
    if (index > 0) odometer.Advance();
    const int length = odometer.TextLength();
    if (length > shortest) continue;
    if (length < shortest) {
      shortest = length;
      list.Clear();
      listed.clear();
      overflow = false;
    }
    const std::span<const std::uint16_t> chosen = members.Read(odometer.Digits());
    set.assign(chosen.begin(), chosen.end());
    std::sort(set.begin(), set.end());
    if (list.Size() == maxAnswers) {
      overflow = overflow || !listed.contains(set);
    } else if (listed.insert(set).second) {
      list.AddNewAnswer(chosen);
    }
  }
  const bool tried = shortest != std::numeric_limits<int>::max();
  // Past the most listed, at least one more was found.
  outcome.Progress = {index, tried ? shortest : 0, list.Size() + (overflow ? 1 : 0)};
  const bool stopped = outcome.TimedOut || outcome.Cancelled;
  outcome.TooManyAnswers = overflow && !stopped;
  outcome.LeastLengthKnown = !stopped;
  if ((stopped || overflow) && !limits.KeepFound) list.Clear();
  return outcome;
}

}  // namespace mincard
