#include "engine/enumerate.h"

#include <limits>
#include <vector>

#include "engine/masks.h"

namespace mincard {

void AddChosen(ChosenSet& chosen, std::uint8_t mask, std::uint8_t row) {
  for (int i = 0; i < chosen.Count; ++i) {
    const Conjunction& item = chosen.Items[i];
    if (item.Mask == mask && SameConjunction(mask, item.Row, row)) return;
  }
  chosen.Items[chosen.Count++] = {row, mask};
}

namespace {

Conjunction UniqueConjunction(const Card& card, int k) {
  const std::uint8_t row = card.UniqueRows[k];
  return {row, card.ColumnOrder[card.RowPick[row]].Mask};
}

Conjunction Candidate(const Card& card, int q, int digit) {
  const ChoiceRow& choice = card.ChoiceRows[q];
  return {choice.Row, card.ColumnOrder[choice.Candidates[digit]].Mask};
}

}  // namespace

void ComposeAnswerFromDigits(const Card& card, std::span<const std::uint8_t> digits,
                             ComposedAnswer& out) {
  out.Display.clear();
  out.Key.clear();
  out.Chosen.Count = 0;
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const Conjunction c = Candidate(card, q, digits[q]);
    AddChosen(out.Chosen, c.Mask, c.Row);
  }
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    if (k > 0) out.Display += AnswerSeparator;
    const Conjunction c = UniqueConjunction(card, k);
    AppendConjunctionText(out.Display, c.Mask, c.Row, card.TopBit);
  }
  if (card.UniqueRowCount > 0 && out.Chosen.Count > 0) out.Display += AnswerSeparator;
  AppendAnswerDisplay(out.Display, out.Chosen.View(), card.TopBit);
  AppendAnswerKey(out.Key, out.Chosen.View(), card.TopBit);
}

void ComposeAnswer(const Card& card, std::uint64_t index, ComposedAnswer& out) {
  std::uint8_t digits[kMaxRows] = {};
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const int n = card.ChoiceRows[q].CandidateCount;
    digits[q] = static_cast<std::uint8_t>(index % n);
    index /= n;
  }
  ComposeAnswerFromDigits(card, {digits, static_cast<std::size_t>(card.ChoiceRowCount)}, out);
}

std::uint64_t CombinationCount(const Card& card) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t total = 1;
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const std::uint64_t n = card.ChoiceRows[q].CandidateCount;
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
  explicit Odometer(const Card& card) : card_(card), digits_(card.ChoiceRowCount, 0) {
    for (int k = 0; k < card.UniqueRowCount; ++k) {
      const Conjunction c = UniqueConjunction(card, k);
      letters_ += CountLiterals(c.Mask, card.TopBit);
      ++conjunctions_;
    }
    // Gives each distinct candidate conjunction a small number.
    std::vector<int> numberOfId(1 << 16, -1);
    for (int q = 0; q < card.ChoiceRowCount; ++q) {
      const ChoiceRow& choice = card.ChoiceRows[q];
      for (int d = 0; d < choice.CandidateCount; ++d) {
        const Conjunction c = Candidate(card, q, d);
        int& number = numberOfId[ConjunctionId(c.Mask, c.Row)];
        if (number < 0) {
          number = static_cast<int>(letterCount_.size());
          letterCount_.push_back(CountLiterals(c.Mask, card.TopBit));
        }
        candidateNumber_.push_back(number);
      }
      rowStart_.push_back(static_cast<int>(candidateNumber_.size()) - choice.CandidateCount);
    }
    useCount_.assign(letterCount_.size(), 0);
    for (int q = 0; q < card.ChoiceRowCount; ++q) Use(q, 0);
  }

  int TextLength() const { return AnswerTextLength(letters_, conjunctions_); }
  std::span<const std::uint8_t> Digits() const { return digits_; }

  void Advance() {
    for (int q = 0; q < card_.ChoiceRowCount; ++q) {
      Release(q, digits_[q]);
      if (++digits_[q] < card_.ChoiceRows[q].CandidateCount) {
        Use(q, digits_[q]);
        return;
      }
      digits_[q] = 0;
      Use(q, 0);
    }
  }

 private:
  void Use(int q, int digit) {
    const int number = candidateNumber_[rowStart_[q] + digit];
    if (useCount_[number]++ == 0) {
      letters_ += letterCount_[number];
      ++conjunctions_;
    }
  }
  void Release(int q, int digit) {
    const int number = candidateNumber_[rowStart_[q] + digit];
    if (--useCount_[number] == 0) {
      letters_ -= letterCount_[number];
      --conjunctions_;
    }
  }

  const Card& card_;
  std::vector<std::uint8_t> digits_;
  std::vector<int> rowStart_;         // per choice row: its first entry in candidateNumber_
  std::vector<int> candidateNumber_;  // per choice row and candidate: the conjunction's number
  std::vector<int> letterCount_;      // per conjunction number
  std::vector<int> useCount_;         // per conjunction number: choice rows picking it now
  int letters_ = 0;
  int conjunctions_ = 0;
};

}  // namespace

bool ListAnswersWithoutChoice(const Card& card, AnswerList& list) {
  if (card.ZeroRowCount == 0) {
    list.AddConstant(ConstantOneAnswer);
    return true;
  }
  if (card.ZeroRowCount >= card.CombCount) {
    list.AddConstant(ConstantZeroAnswer);
    return true;
  }
  if (card.ChoiceRowCount > 0) return false;
  ComposedAnswer composed;
  ComposeAnswer(card, 0, composed);
  list.AddAnswer(composed.Display, composed.Key);
  return true;
}

AnswerOutcome ListAnswersExhaustive(const Card& card) {
  AnswerOutcome outcome;
  if (ListAnswersWithoutChoice(card, outcome.List)) return outcome;
  outcome.Combinations = CombinationCount(card);
  if (outcome.Combinations > MaxEnumeratedCombinations) {
    outcome.TooManyCombinations = true;
    return outcome;
  }
  ComposedAnswer composed;
  Odometer odometer(card);
  int shortest = std::numeric_limits<int>::max();
  for (std::uint64_t index = 0; index < outcome.Combinations; ++index) {
    if (index > 0) odometer.Advance();
    const int length = odometer.TextLength();
    if (length > shortest) continue;
    if (length < shortest) {
      shortest = length;
      outcome.List.DropLongerThan(static_cast<std::size_t>(shortest));
    }
    ComposeAnswerFromDigits(card, odometer.Digits(), composed);
    outcome.List.AddAnswer(composed.Display, composed.Key);
  }
  return outcome;
}

}  // namespace mincard
