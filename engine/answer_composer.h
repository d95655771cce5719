// What every answer of a card begins with, and the conjunctions that one combination
// chooses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/answer.h"
#include "engine/candidate_table.h"
#include "engine/card.h"

namespace mincard {

// The unique conjunctions, which begin every answer, in the order of their rows: into
// the memory of out, or as a new vector.
void ReadUniqueConjunctions(const Card& card, std::vector<Conjunction>& out);
std::vector<Conjunction> UniqueConjunctions(const Card& card);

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
