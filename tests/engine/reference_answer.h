// An answer composed afresh from its combination number, as the method states it: the
// reference that the lists of the searches are checked against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_composer.h"
#include "engine/answer_text.h"
#include "engine/card.h"
#include "engine/masks.h"

namespace mincard::testing {

inline constexpr std::string_view kKeyLineBreak = "\r\n";

// The chosen conjunctions' texts in ascending order, each followed by CR LF; equal
// exactly when the sets are equal, whatever order they were chosen in.
inline void AppendAnswerKey(std::string& out, std::span<const Conjunction> chosen,
                            std::uint8_t top) {
  std::vector<std::string> texts;
  for (const Conjunction& c : chosen) texts.push_back(ConjunctionText(c.Mask, c.Row, top));
  std::sort(texts.begin(), texts.end());
  for (const std::string& text : texts) {
    out += text;
    out += kKeyLineBreak;
  }
}

struct ComposedAnswer {
  std::string Display;  // the unique conjunctions, then the chosen ones
  std::string Key;      // of the chosen ones only
};

// The answer of combination number index: a mixed-radix number whose first digit picks
// the candidate of the first choice row; each conjunction is chosen once, where first
// picked.
inline void ComposeAnswer(const Card& card, std::uint64_t index, ComposedAnswer& out) {
  std::vector<Conjunction> chosen;
  for (int q = 0; q < card.ChoiceRowCount; ++q) {
    const ChoiceRow& choice = card.ChoiceRows[q];
    const auto digit = index % choice.CandidateCount;
    index /= choice.CandidateCount;
    const std::uint8_t mask = card.ColumnOrder[choice.Candidates[digit]].Mask;
    const bool chosenAlready = std::any_of(chosen.begin(), chosen.end(), [&](Conjunction c) {
      return c.Mask == mask && SameConjunction(mask, c.Row, choice.Row);
    });
    if (!chosenAlready) chosen.push_back({choice.Row, mask});
  }
  out.Display.clear();
  out.Key.clear();
  AppendAnswerDisplay(out.Display, UniqueConjunctions(card), card.TopBit);
  if (card.UniqueRowCount > 0 && !chosen.empty()) out.Display += kAnswerSeparator;
  AppendAnswerDisplay(out.Display, chosen, card.TopBit);
  AppendAnswerKey(out.Key, chosen, card.TopBit);
}

}  // namespace mincard::testing
