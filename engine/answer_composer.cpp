#include "engine/answer_composer.h"

#include "engine/masks.h"

namespace mincard {

void AddChosen(ChosenSet& chosen, std::uint8_t mask, std::uint8_t row) {
  for (int i = 0; i < chosen.Count; ++i) {
    const Conjunction& item = chosen.Items[i];
    if (item.Mask == mask && SameConjunction(mask, item.Row, row)) return;
  }
  chosen.Items[chosen.Count++] = {row, mask};
}

std::vector<Conjunction> UniqueConjunctions(const Card& card) {
  std::vector<Conjunction> unique;
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    const std::uint8_t row = card.UniqueRows[k];
    unique.push_back({row, card.ColumnOrder[card.RowPick[row]].Mask});
  }
  return unique;
}

std::string UniqueText(const Card& card) {
  std::string text;
  AppendAnswerDisplay(text, UniqueConjunctions(card), card.TopBit);
  return text;
}

void ComposeAnswer(const Card& card, std::uint64_t index, ComposedAnswer& out) {
  ChosenSet chosen;
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const ChoiceRow& choice = card.ChoiceRows[q];
    const auto digit = index % choice.CandidateCount;
    index /= choice.CandidateCount;
    AddChosen(chosen, card.ColumnOrder[choice.Candidates[digit]].Mask, choice.Row);
  }
  out.Display.clear();
  out.Key.clear();
  AppendAnswerDisplay(out.Display, UniqueConjunctions(card), card.TopBit);
  if (card.UniqueRowCount > 0 && chosen.Count > 0) out.Display += AnswerSeparator;
  AppendAnswerDisplay(out.Display, chosen.View(), card.TopBit);
  AppendAnswerKey(out.Key, chosen.View(), card.TopBit);
}

CombinationMembers::CombinationMembers(const CandidateTable& candidates)
    : candidates_(candidates), seen_(candidates.ConjunctionCount(), 0) {}

std::span<const std::uint16_t> CombinationMembers::Read(std::span<const std::uint8_t> digits) {
  ++combination_;
  chosen_.clear();
  for (int q = 0; q < candidates_.RowCount(); ++q) {
    const int number = candidates_.NumberOf(q, digits[q]);
    if (seen_[number] != combination_) {
      seen_[number] = combination_;
      chosen_.push_back(static_cast<std::uint16_t>(number));
    }
  }
  return chosen_;
}

}  // namespace mincard
