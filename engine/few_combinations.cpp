#include "engine/few_combinations.h"

#include <bit>
#include <cstdint>

#include "engine/answer_text.h"

namespace mincard {

namespace {

// The conjunctions of a combination given as one digit per choice row.
std::uint64_t ChosenSet(const CandidateTable& table, const std::uint8_t* digits, int rows) {
  std::uint64_t set = 0;
  for (int q = 0; q < rows; ++q) set |= std::uint64_t{1} << table.NumberOf(q, digits[q]);
  return set;
}

// The members of the smallest combination that chooses exactly the set, in the order of
// its text: each row picks its first candidate in the set.
int SmallestCombinationMembers(const CandidateTable& table, std::uint64_t set, int rows,
                               std::uint16_t* members) {
  std::uint64_t placed = 0;
  int count = 0;
  for (int q = 0; q < rows; ++q) {
    const int* numbers = table.NumbersOf(q);
    int d = 0;
    while (!(set >> numbers[d] & 1)) ++d;
    if (!(placed >> numbers[d] & 1)) {
      placed |= std::uint64_t{1} << numbers[d];
      members[count++] = static_cast<std::uint16_t>(numbers[d]);
    }
  }
  return count;
}

}  // namespace

bool ListFewCombinations(const CandidateTable& table, int uniqueCost, std::size_t maxAnswers,
                         std::string_view uniqueText, AnswerList& list, SearchProgress& progress) {
  const int rows = table.RowCount();
  if (rows > MaxWalkedRows || table.ConjunctionCount() > 64) return false;
  std::size_t combinations = 1;
  for (int q = 0; q < rows; ++q) {
    combinations *= static_cast<std::size_t>(table.CandidateCount(q));
    if (combinations > MaxWalkedCombinations) return false;
  }
  int cost[64];
  for (int c = 0; c < table.ConjunctionCount(); ++c)
    cost[c] = ConjunctionCost(table.LetterCount(c));

  // The sets of the least cost, each once, in the order first chosen: the order of their
  // smallest combinations.
  std::uint64_t least[MaxWalkedCombinations];
  int found = 0;
  int leastCost = 0;
  std::uint8_t digits[MaxWalkedRows] = {};
  for (std::size_t index = 0; index < combinations; ++index) {
    if (index > 0) {
      int q = 0;
      while (++digits[q] == table.CandidateCount(q)) digits[q++] = 0;
    }
    const std::uint64_t set = ChosenSet(table, digits, rows);
    int setCost = 0;
    for (std::uint64_t bits = set; bits != 0; bits &= bits - 1)
      setCost += cost[std::countr_zero(bits)];
    if (found > 0 && setCost > leastCost) continue;
    if (found == 0 || setCost < leastCost) {
      leastCost = setCost;
      found = 0;
    }
    bool known = false;
    for (int k = 0; k < found && !known; ++k) known = least[k] == set;
    if (!known) least[found++] = set;
  }
  if (static_cast<std::size_t>(found) > maxAnswers) return false;

  list.Reset(uniqueText, table.Texts());
  std::uint16_t members[MaxWalkedRows];
  for (int k = 0; k < found; ++k) {
    const int count = SmallestCombinationMembers(table, least[k], rows, members);
    list.AddNewAnswer({members, static_cast<std::size_t>(count)});
  }
  progress = {combinations, uniqueCost + leastCost - 3, static_cast<std::uint64_t>(found)};
  return true;
}

}  // namespace mincard
