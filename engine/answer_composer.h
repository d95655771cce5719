// The display text and the key of the answer of one combination.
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

struct ComposedAnswer {
  std::string Display;  // the unique conjunctions, then the chosen ones
  std::string Key;      // of the chosen ones only
};

// The answer of combination number index: a mixed-radix number whose first digit picks
// the candidate of the first choice row. Builds every text afresh; the searches use an
// AnswerComposer, which gives the same texts.
void ComposeAnswer(const Card& card, std::uint64_t index, ComposedAnswer& out);

// Builds answers from texts made once per card: for each combination, given as one digit
// per choice row, it only joins them. The strings of out keep their capacity.
class AnswerComposer {
 public:
  AnswerComposer(const Card& card, const CandidateTable& candidates);

  void Compose(std::span<const std::uint8_t> digits, ComposedAnswer& out);

 private:
  const CandidateTable& candidates_;
  std::string uniqueText_;           // the unique conjunctions, which begin every answer
  std::vector<std::uint32_t> seen_;  // per conjunction number: the last combination that chose it
  std::uint32_t combination_ = 0;
  std::vector<int> chosen_;
};

}  // namespace mincard
