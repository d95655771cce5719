// A set of the card's columns, one bit each: what the steps work on, a row at a time.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace mincard {

inline constexpr int kColumnWords = 4;  // 256 columns

struct ColumnSet {
  std::uint64_t Words[kColumnWords] = {};

  void Set(int c) { Words[c >> 6] |= std::uint64_t{1} << (c & 63); }
  void Reset(int c) { Words[c >> 6] &= ~(std::uint64_t{1} << (c & 63)); }
  bool Test(int c) const { return Words[c >> 6] >> (c & 63) & 1; }
};

// Calls f(std::integral_constant<int, W>{}) with W the words that a card of combCount
// columns takes, so that the work on its sets is compiled for that many words.
template <class F>
void WithColumnWords(int combCount, F&& f) {
  if (combCount <= 64) {
    f(std::integral_constant<int, 1>{});
  } else if (combCount <= 128) {
    f(std::integral_constant<int, 2>{});
  } else {
    f(std::integral_constant<int, kColumnWords>{});
  }
}

// The functions below read and write only the first W words of a set.

template <int W>
bool IsEmpty(const ColumnSet& s) {
  std::uint64_t any = 0;
  for (int w = 0; w < W; ++w) any |= s.Words[w];
  return any == 0;
}

template <int W>
int Count(const ColumnSet& s) {
  int count = 0;
  for (int w = 0; w < W; ++w) count += std::popcount(s.Words[w]);
  return count;
}

// The lowest column of the set, 0 when it is empty (column 0 is never in a set).
template <int W>
int FirstColumn(const ColumnSet& s) {
  for (int w = 0; w < W; ++w) {
    if (s.Words[w]) return w * 64 + std::countr_zero(s.Words[w]);
  }
  return 0;
}

// True when the set holds exactly one column.
template <int W>
bool IsSingle(const ColumnSet& s) {
  int seen = 0;
  for (int w = 0; w < W; ++w) {
    const std::uint64_t x = s.Words[w];
    if (x == 0) continue;
    if ((x & (x - 1)) != 0) return false;
    ++seen;
  }
  return seen == 1;
}

template <int W>
void AddColumns(ColumnSet& to, const ColumnSet& s) {
  for (int w = 0; w < W; ++w) to.Words[w] |= s.Words[w];
}

// Removes the columns below c.
template <int W>
void DropColumnsBelow(ColumnSet& s, int c) {
  for (int w = 0; w < W; ++w) {
    const int below = std::clamp(c - 64 * w, 0, 64);
    s.Words[w] &= below == 64 ? 0 : ~std::uint64_t{0} << below;
  }
}

// Removes the columns that are also in s from `from`, and returns them.
template <int W>
ColumnSet TakeCommon(ColumnSet& from, const ColumnSet& s) {
  ColumnSet common;
  for (int w = 0; w < W; ++w) {
    common.Words[w] = from.Words[w] & s.Words[w];
    from.Words[w] &= ~s.Words[w];
  }
  return common;
}

// Calls f(c) for each column c of the set, lowest first.
template <int W, class F>
void ForEachColumn(const ColumnSet& s, F f) {
  for (int w = 0; w < W; ++w) {
    for (std::uint64_t x = s.Words[w]; x != 0; x &= x - 1) f(w * 64 + std::countr_zero(x));
  }
}

}  // namespace mincard
