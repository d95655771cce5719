#include "engine/answer_composer.h"

namespace mincard {

std::vector<Conjunction> UniqueConjunctions(const Card& card) {
  std::vector<Conjunction> unique;
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    const std::uint8_t row = card.UniqueRows[k];
    unique.push_back({row, card.ColumnOrder[card.RowPick[row]].Mask});
  }
  return unique;
}

void AppendUniqueText(const Card& card, std::string& out) {
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    const std::uint8_t row = card.UniqueRows[k];
    if (k > 0) out += AnswerSeparator;
    AppendConjunctionText(out, card.ColumnOrder[card.RowPick[row]].Mask, row, card.TopBit);
  }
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
