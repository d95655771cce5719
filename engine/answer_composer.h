// The answer of one combination: its display text and key, or the conjunctions it chooses.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/answer_text.h"
#include "engine/candidate_table.h"
#include "engine/card.h"

namespace mincard {

// The conjunctions chosen by one combination, each once, in the order first picked.
struct ChosenSet {
  Conjunction Items[kMaxRows];
  int Count = 0;
  std::span<const Conjunction> View() const { return {Items, static_cast<std::size_t>(Count)}; }
};

// Appends the conjunction unless an equal one is chosen already.
void AddChosen(ChosenSet& chosen, std::uint8_t mask, std::uint8_t row);

// The unique conjunctions, which begin every answer, in the order of their rows.
std::vector<Conjunction> UniqueConjunctions(const Card& card);
// Their texts joined as they begin every answer.
std::string UniqueText(const Card& card);

struct ComposedAnswer {
  std::string Display;  // the unique conjunctions, then the chosen ones
  std::string Key;      // of the chosen ones only
};

// The answer of combination number index: a mixed-radix number whose first digit picks
// the candidate of the first choice row. Builds every text afresh, as the method states
// it; the searches list the members that CombinationMembers reads, which give the same
// texts.
void ComposeAnswer(const Card& card, std::uint64_t index, ComposedAnswer& out);

// The conjunctions that a combination chooses, given as one digit per choice row: their
// numbers in the candidate table, each once, in the order first picked.
class CombinationMembers {
 public:
  explicit CombinationMembers(const CandidateTable& candidates);

  // Valid until the next call.
  std::span<const std::uint16_t> Read(std::span<const std::uint8_t> digits);

 private:
  const CandidateTable& candidates_;
  std::vector<std::uint32_t> seen_;  // per conjunction number: the last combination that chose it
  std::uint32_t combination_ = 0;
  std::vector<std::uint16_t> chosen_;
};

}  // namespace mincard
