/*
 * Gathers an answer's terms: those fixed by the card's unique rows, and those that a combination's
 * digits pick from the candidate table.
 */
#include "engine/answer_composer.h"

namespace mincard {

void ReadUniqueConjunctions(const Card& card, std::vector<Conjunction>& out) {
  out.clear();
  for (int k = 0; k < card.UniqueRowCount; ++k) {
    const std::uint8_t row = card.UniqueRows[k];
    const std::uint8_t mask = card.ColumnOrder[card.RowPick[row]].Mask;
    // Row must be 0 outside the mask: row 0110 with mask 1100 gives Row 0100.
    out.push_back({static_cast<std::uint8_t>(row & mask), mask});
  }
}

std::vector<Conjunction> UniqueConjunctions(const Card& card) {
  std::vector<Conjunction> unique;
  ReadUniqueConjunctions(card, unique);
  return unique;
}

CombinationMembers::CombinationMembers(const CandidateTable& candidates)
    : candidates_(candidates), seen_(candidates.ConjunctionCount(), 0) {}

std::span<const std::uint16_t> CombinationMembers::Read(std::span<const std::uint8_t> digits) {
  // A new stamp outdates every mark in seen_ without clearing it; the first is 1, since 0 there
  // means not chosen yet.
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
