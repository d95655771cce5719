#include "engine/few_combinations.h"

#include <bit>
#include <cstdint>

#include "engine/answer_text.h"

namespace mincard {

namespace {

// The conjunctions that a combination chooses: as a set, and as members in the order
// first picked, which is the order of the answer's text.
struct Choice {
  std::uint64_t Set = 0;
  int Count = 0;
  std::uint16_t Members[kMaxWalkedRows];
};

Choice Choose(const CandidateTable& table, const std::uint8_t* digits, int rows) {
  Choice choice;
  for (int q = 0; q < rows; ++q) {
    const int number = table.NumberOf(q, digits[q]);
    const std::uint64_t bit = std::uint64_t{1} << number;
    // Kept only when new, without a branch: whether it is follows no pattern.
    choice.Members[choice.Count] = static_cast<std::uint16_t>(number);
    choice.Count += (choice.Set & bit) == 0;
    choice.Set |= bit;
  }
  return choice;
}

}  // namespace

bool ListFewCombinations(const CandidateTable& table, int uniqueCost, std::size_t maxAnswers,
                         AnswerList& list, SearchProgress& progress) {
  const int rows = table.RowCount();
  if (rows > kMaxWalkedRows || table.ConjunctionCount() > 64) return false;
  std::size_t combinations = 1;
  for (int q = 0; q < rows; ++q) {
    combinations *= static_cast<std::size_t>(table.CandidateCount(q));
    if (combinations > kMaxWalkedCombinations) return false;
  }
  int cost[64];
  for (int c = 0; c < table.ConjunctionCount(); ++c)
    cost[c] = ConjunctionCost(table.LetterCount(c));

  // The sets of the least cost, each once, as their first combinations chose them: the
  // walk meets each set first at its smallest combination.
  Choice least[kMaxWalkedCombinations];
  int found = 0;
  int leastCost = 0;
  std::uint8_t digits[kMaxWalkedRows] = {};
  for (std::size_t index = 0; index < combinations; ++index) {
    if (index > 0) {
      int q = 0;
      while (++digits[q] == table.CandidateCount(q)) digits[q++] = 0;
    }
    const Choice choice = Choose(table, digits, rows);
    int choiceCost = 0;
    for (int m = 0; m < choice.Count; ++m) choiceCost += cost[choice.Members[m]];
    if (found > 0 && choiceCost > leastCost) continue;
    if (found == 0 || choiceCost < leastCost) {
      leastCost = choiceCost;
      found = 0;
    }
    bool known = false;
    for (int k = 0; k < found && !known; ++k) known = least[k].Set == choice.Set;
    if (!known) least[found++] = choice;
  }
  if (static_cast<std::size_t>(found) > maxAnswers) return false;

  for (int k = 0; k < found; ++k) {
    list.AddNewAnswer({least[k].Members, static_cast<std::size_t>(least[k].Count)});
  }
  progress = {combinations, uniqueCost + leastCost - 3, static_cast<std::uint64_t>(found)};
  return true;
}

}  // namespace mincard
