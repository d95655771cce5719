/*
 * Collects the candidates of all choice rows, sorts them so that equal conjunctions meet, and
 * numbers each run of equals once. Each number goes back to the place its candidate had before
 * sorting, so lookups by row and candidate still work.
 */
#include "engine/candidate_table.h"

#include <algorithm>
#include <bit>

namespace mincard {

void CandidateTable::Read(const Card& card) {
  std::vector<Entry>& entries = entries_;
  entries.clear();
  rowStart_.assign(1, 0);
  letters_.clear();
  conjunctions_.clear();
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const ChoiceRow& choice = card.ChoiceRows[q];
    for (int d = 0; d < choice.CandidateCount; ++d) {
      const int column = choice.Candidates[d];
      // Masking drops the variables outside the conjunction: rows 110 and 111 under mask 110 both
      // give 110, hence one id.
      const int values = choice.Row & card.ColumnOrder[column].Mask;
      entries.push_back(
          {static_cast<std::uint16_t>(column << 8 | values), static_cast<int>(entries.size())});
    }
    rowStart_.push_back(static_cast<int>(entries.size()));
  }
  numbers_.resize(entries.size());
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.id != b.id ? a.id < b.id : a.place < b.place;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].id != entries[i - 1].id) {
      const std::uint8_t mask = card.ColumnOrder[entries[i].id >> 8].Mask;
      const auto row = static_cast<std::uint8_t>(entries[i].id & 0xFF);
      letters_.push_back(std::popcount(mask));
      conjunctions_.push_back({row, mask});
    }
    // The first entry of a run has just added its conjunction, so the last number also fits the
    // duplicates after it.
    numbers_[entries[i].place] = ConjunctionCount() - 1;
  }
}

}  // namespace mincard
