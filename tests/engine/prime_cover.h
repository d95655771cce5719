// An answer list derived without the card: the prime implicants of the function (of its
// ones and its don't-care rows, "-" in the column), the essential ones, and every
// least-cost choice among the rest that covers the ones, found by a plain search that
// collects sets. Tests compare the card's answers with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/answer_text.h"

namespace mincard::testing {

inline std::set<std::set<std::string>> ShortestPrimeCovers(const std::string& column) {
  const int rows = static_cast<int>(column.size());
  int n = 0;
  while ((1 << n) < rows) ++n;
  const auto one = [&](int r) { return column[r] == '1'; };
  std::vector<int> ones;
  for (int r = 0; r < rows; ++r) {
    if (one(r)) ones.push_back(r);
  }
  if (ones.empty()) return {{std::string(kConstantZeroAnswer)}};
  if (column.find('0') == std::string::npos) return {{std::string(kConstantOneAnswer)}};

  struct Cube {
    int mask, value;
  };
  const auto covers = [](Cube c, int r) { return (r & c.mask) == c.value; };
  const auto implicant = [&](Cube c) {
    for (int r = 0; r < rows; ++r) {
      if (covers(c, r) && column[r] == '0') return false;
    }
    return true;
  };
  std::vector<Cube> primes;
  for (int mask = 1; mask < rows; ++mask) {
    for (int value = 0; value < rows; ++value) {
      if ((value & ~mask) || !implicant({mask, value})) continue;
      bool prime = true;
      for (int bit = 1; bit < rows; bit <<= 1) {
        if ((mask & bit) && implicant({mask & ~bit, value & ~bit})) prime = false;
      }
      if (prime) primes.push_back({mask, value});
    }
  }
  const auto text = [&](Cube c) {
    return ConjunctionText(static_cast<std::uint8_t>(c.mask), static_cast<std::uint8_t>(c.value),
                           static_cast<std::uint8_t>(1 << (n - 1)));
  };
  const auto cost = [&](Cube c) { return 3 * __builtin_popcount(c.mask) + 2; };

  // Each prime as the set of the function's ones that it covers (at most 64 ones).
  std::vector<std::uint64_t> reach(primes.size(), 0);
  for (std::size_t p = 0; p < primes.size(); ++p) {
    for (std::size_t i = 0; i < ones.size(); ++i) {
      if (covers(primes[p], ones[i])) reach[p] |= std::uint64_t{1} << i;
    }
  }
  std::vector<bool> essential(primes.size(), false);
  std::uint64_t open =
      ones.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << ones.size()) - 1;
  for (std::size_t i = 0; i < ones.size(); ++i) {
    std::vector<std::size_t> by;
    for (std::size_t p = 0; p < primes.size(); ++p) {
      if (reach[p] >> i & 1) by.push_back(p);
    }
    if (by.size() == 1) essential[by[0]] = true;
  }
  for (std::size_t p = 0; p < primes.size(); ++p) {
    if (essential[p]) open &= ~reach[p];
  }

  // Every set of other primes, found in any order, that covers the rest at least cost.
  std::set<std::vector<int>> best;
  int bestCost = 1 << 30;
  std::vector<int> chosen;
  std::function<void(std::uint64_t, int)> search = [&](std::uint64_t left, int spent) {
    if (spent > bestCost) return;
    if (left == 0) {
      if (spent < bestCost) best.clear(), bestCost = spent;
      std::vector<int> set = chosen;
      std::sort(set.begin(), set.end());
      best.insert(set);
      return;
    }
    const int first = __builtin_ctzll(left);
    for (int p = 0; p < static_cast<int>(primes.size()); ++p) {
      if (essential[p] || !(reach[p] >> first & 1)) continue;
      chosen.push_back(p);
      search(left & ~reach[p], spent + cost(primes[p]));
      chosen.pop_back();
    }
  };
  search(open, 0);

  std::set<std::set<std::string>> answers;
  for (const std::vector<int>& set : best) {
    std::set<std::string> answer;
    for (std::size_t p = 0; p < primes.size(); ++p) {
      if (essential[p]) answer.insert(text(primes[p]));
    }
    for (int p : set) answer.insert(text(primes[p]));
    answers.insert(answer);
  }
  return answers;
}

// Answers as sets of conjunction texts, whatever their order in the text; a constant
// answer as its text alone: the form in which ShortestPrimeCovers gives its covers.
inline std::set<std::set<std::string>> AnswerSets(const std::vector<Answer>& answers) {
  std::set<std::set<std::string>> sets;
  for (const Answer& answer : answers) {
    std::set<std::string> terms;
    for (const Conjunction& c : answer.Conjunctions) {
      terms.insert(ConjunctionText(c.Mask, c.Row, TopBitOf(answer)));
    }
    if (answer.Kind != AnswerKind::Disjunction) terms.insert(AnswerText(answer));
    sets.insert(terms);
  }
  return sets;
}

}  // namespace mincard::testing
