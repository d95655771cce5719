// A set of small numbers, one bit each: the rows or the columns of a card, the rows of a
// covering problem.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace mincard {

template <int N>
struct BitSet {
  std::uint64_t Words[N] = {};

  void Set(int i) { Words[i >> 6] |= std::uint64_t{1} << (i & 63); }
  void Reset(int i) { Words[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
  bool Test(int i) const { return Words[i >> 6] >> (i & 63) & 1; }
  bool operator==(const BitSet&) const = default;
};

// The functions below read and write only the first W words of a set, so that a set made
// for the largest card is worked on for the words that a smaller one takes; the numbers
// past them must not be in it. They are declared inline, as members defined in a class
// are, so that GCC inlines them into the search's loops as it would members.

template <int W, int N>
inline bool IsEmpty(const BitSet<N>& s) {
  static_assert(W <= N);
  std::uint64_t any = 0;
  for (int w = 0; w < W; ++w) any |= s.Words[w];
  return any == 0;
}

template <int W, int N>
inline int Count(const BitSet<N>& s) {
  static_assert(W <= N);
  int count = 0;
  for (int w = 0; w < W; ++w) count += std::popcount(s.Words[w]);
  return count;
}

// How many numbers both sets hold.
template <int W, int N>
inline int CountCommon(const BitSet<N>& a, const BitSet<N>& b) {
  static_assert(W <= N);
  int count = 0;
  for (int w = 0; w < W; ++w) count += std::popcount(a.Words[w] & b.Words[w]);
  return count;
}

// The lowest number of the set, 0 when it is empty.
template <int W, int N>
inline int Lowest(const BitSet<N>& s) {
  static_assert(W <= N);
  for (int w = 0; w < W; ++w) {
    if (s.Words[w]) return w * 64 + std::countr_zero(s.Words[w]);
  }
  return 0;
}

// True when the set holds exactly one number.
template <int W, int N>
inline bool IsSingle(const BitSet<N>& s) {
  static_assert(W <= N);
  int seen = 0;
  for (int w = 0; w < W; ++w) {
    const std::uint64_t x = s.Words[w];
    if (x == 0) continue;
    if ((x & (x - 1)) != 0) return false;
    ++seen;
  }
  return seen == 1;
}

// Adds the numbers of s to `to`.
template <int W, int N>
inline void AddAll(BitSet<N>& to, const BitSet<N>& s) {
  static_assert(W <= N);
  for (int w = 0; w < W; ++w) to.Words[w] |= s.Words[w];
}

// to keeps only the numbers that s holds too.
template <int W, int N>
inline void KeepCommon(BitSet<N>& to, const BitSet<N>& s) {
  static_assert(W <= N);
  for (int w = 0; w < W; ++w) to.Words[w] &= s.Words[w];
}

// The numbers of a that b does not hold.
template <int W, int N>
inline BitSet<N> Without(const BitSet<N>& a, const BitSet<N>& b) {
  static_assert(W <= N);
  BitSet<N> rest;
  for (int w = 0; w < W; ++w) rest.Words[w] = a.Words[w] & ~b.Words[w];
  return rest;
}

// Removes the numbers below i.
template <int W, int N>
inline void DropBelow(BitSet<N>& s, int i) {
  static_assert(W <= N);
  for (int w = 0; w < W; ++w) {
    const int below = std::clamp(i - 64 * w, 0, 64);
    s.Words[w] &= below == 64 ? 0 : ~std::uint64_t{0} << below;
  }
}

// Removes the numbers that s also holds from `from`, and returns them.
template <int W, int N>
inline BitSet<N> TakeCommon(BitSet<N>& from, const BitSet<N>& s) {
  static_assert(W <= N);
  BitSet<N> common;
  for (int w = 0; w < W; ++w) {
    common.Words[w] = from.Words[w] & s.Words[w];
    from.Words[w] &= ~s.Words[w];
  }
  return common;
}

// Calls f(i) for each number i of the set, lowest first.
template <int W, int N, class F>
inline void ForEach(const BitSet<N>& s, F f) {
  static_assert(W <= N);
  for (int w = 0; w < W; ++w) {
    for (std::uint64_t x = s.Words[w]; x != 0; x &= x - 1) f(w * 64 + std::countr_zero(x));
  }
}

// ForEach while f returns true.
template <int W, int N, class F>
inline void ForEachWhile(const BitSet<N>& s, F f) {
  static_assert(W <= N);
  for (int w = 0; w < W; ++w) {
    for (std::uint64_t x = s.Words[w]; x != 0; x &= x - 1) {
      if (!f(w * 64 + std::countr_zero(x))) return;
    }
  }
}

}  // namespace mincard
