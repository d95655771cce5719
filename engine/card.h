// The minimizing card: the fixed tables that the steps of the method read and write.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/bit_set.h"

namespace mincard {

// The state of a cell (columns 1 ..) or of a row (column 0). Codes 1 to 8 are the
// eight display categories; 0 and 9 are drawn without figures; 10 marks a don't-care row.
enum CellState : std::uint8_t {
  csLive = 0,         // not struck or marked; as a row: F = 1, not yet settled
  csZero = 1,         // a struck zero row and its cells
  csZeroDup = 2,      // a conjunction that also stands on a zero row
  csLong = 3,         // contains a shorter live conjunction of its row
  csSingle = 4,       // the only live conjunction of its row (a unique conjunction)
  csAgain = 5,        // a unique conjunction already taken by an earlier row
  csSingleOn = 6,     // on a row covered by a unique conjunction: that conjunction
  csCovered = 7,      // on a covered row: every other remaining conjunction
  csMulti = 8,        // a candidate of a row that still needs a choice
  csZeroPending = 9,  // as a row: F = 0, not yet struck
  // As a row: F is not defined there, from step 1 on. Its cells stay live up to step 6 (a
  // zero row strikes them, and their long conjunctions are struck), so that the
  // conjunctions of the one rows grow through it; at step 7 its live cells take this code
  // and leave: it needs no cover, has no unique conjunction and is no choice row.
  csDontCare = 10,
};

inline constexpr int kMaxRows = 256;
inline constexpr int kMaxCandidates = 70;  // no antichain of subsets of 8 variables is larger
inline constexpr int kCardWords = kMaxRows / 64;  // a set of a card's rows or columns

// Calls f(std::integral_constant<int, W>{}) with W the words that a set of a card of
// combCount rows and columns takes, so that the work on its sets is compiled for that
// many words.
template <class F>
void WithCardWords(int combCount, F&& f) {
  if (combCount <= 64) {
    f(std::integral_constant<int, 1>{});
  } else if (combCount <= 128) {
    f(std::integral_constant<int, 2>{});
  } else {
    f(std::integral_constant<int, kCardWords>{});
  }
}

struct ColumnEntry {
  std::uint8_t Literals = 0;
  std::uint8_t Mask = 0;
};

struct ChoiceRow {
  std::uint8_t Row = 0;
  std::uint8_t CandidateCount = 0;
  std::uint8_t Candidates[kMaxCandidates] = {};  // card columns, ascending
};

// One card: its size and every table of the method. A plain value; copying it copies
// the whole state of the method at one step.
struct Card {
  std::uint8_t VarCount = 0;    // n, 1 to 8
  std::uint8_t TopBit = 0;      // 2^(n-1): the bit of variable A
  std::uint16_t CombCount = 0;  // 2^n: rows, and columns counting the label column

  std::uint8_t CardState[kMaxRows][kMaxRows] = {};  // [row][column]; column 0 is the row state
  // Per row of the card: the columns whose cell is csLive. The steps work on these sets
  // and write every change of a cell into CardState as well.
  BitSet<kCardWords> LiveCells[kMaxRows] = {};
  ColumnEntry ColumnOrder[kMaxRows] = {};
  std::uint8_t RowPick[kMaxRows] = {};  // each live row's first live column (step 7)

  std::int32_t ZeroRowCount = 0;
  std::int32_t DontCareRowCount = 0;  // from step 1
  std::uint8_t UniqueRows[kMaxRows] = {};
  std::int32_t UniqueRowCount = 0;
  ChoiceRow ChoiceRows[kMaxRows] = {};
  std::int32_t ChoiceRowCount = 0;

  // The rows and columns of CardState (and the entries of ColumnOrder, RowPick and
  // UniqueRows up to the row count), and the records of ChoiceRows, that may hold
  // anything but zeros: the clearing of the next card touches only these, so that a small
  // card is cleared in microseconds and the tables still read as all zeros past them.
  std::uint16_t DirtyRows = 0;
  std::uint16_t DirtyColumns = 0;
  std::uint16_t DirtyChoiceRows = 0;
};

// Sets the size of the card for n variables (n above 8 counts as 8).
void SetCardSize(Card& card, std::uint8_t varCount);

// Step 0's part of the card: every byte of CardState becomes csLive, and so does every
// cell of the card in LiveCells; the other tables hold nothing of an earlier card.
void ClearCardState(Card& card);

// For each byte of eight set bits: the eight bytes that they stand for, 0xFF where the
// bit is set, in the order of the bytes in memory.
inline constexpr std::array<std::uint64_t, 256> kByteSpread = [] {
  std::array<std::uint64_t, 256> spread{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned k = 0; k < 8; ++k) {
      if (!(bits >> k & 1)) continue;
      const unsigned shift = std::endian::native == std::endian::little ? 8 * k : 8 * (7 - k);
      spread[bits] |= std::uint64_t{0xFF} << shift;
    }
  }
  return spread;
}();

// Writes the code into the cells of row r that are in the set: eight cells at a time,
// the bytes of the set's columns taking the code and the others staying. A card of up
// to four variables has its row in two such chunks, both written without a branch;
// larger cards only the chunks that hold cells of the set. Measured against a write per
// cell: 6 to 10 % less time on every four-variable function, 3 % on five variables.
template <int W>
void PaintCells(Card& card, int r, const BitSet<kCardWords>& cells, std::uint8_t code) {
  const std::uint64_t codes = code * std::uint64_t{0x0101010101010101};
  std::uint8_t* row = card.CardState[r];
  if (W == 1 && card.CombCount <= 16) {
    for (int k = 0; k < 2; ++k) {
      const std::uint64_t spread = kByteSpread[cells.Words[0] >> (8 * k) & 0xFF];
      std::uint64_t bytes;
      std::memcpy(&bytes, row + 8 * k, 8);
      bytes = (bytes & ~spread) | (codes & spread);
      std::memcpy(row + 8 * k, &bytes, 8);
    }
    return;
  }
  for (int w = 0; w < W; ++w) {
    for (std::uint64_t bits = cells.Words[w]; bits != 0;) {
      const int k = std::countr_zero(bits) / 8;
      const std::uint64_t spread = kByteSpread[bits >> (8 * k) & 0xFF];
      bits &= ~(std::uint64_t{0xFF} << (8 * k));
      std::uint8_t* chunk = row + 64 * w + 8 * k;
      std::uint64_t bytes;
      std::memcpy(&bytes, chunk, 8);
      bytes = (bytes & ~spread) | (codes & spread);
      std::memcpy(chunk, &bytes, 8);
    }
  }
}

// Tests of a row's state (its byte in column 0).
inline bool IsLiveRow(std::uint8_t state) {
  return state == csLive;
}
inline bool IsZeroRow(std::uint8_t state) {
  return state == csZero || state == csZeroPending;
}
inline bool IsSingleRow(std::uint8_t state) {
  return state == csSingle;
}
inline bool IsDontCareRow(std::uint8_t state) {
  return state == csDontCare;
}

// The rows whose state passes the test (row 0 among them, so that an empty set is told by
// IsEmpty, not by Lowest). The states follow no pattern that a branch on each row could
// predict, so they are read into the set without one: measured against a loop over the
// rows with a branch, 8 % less time on the four- and five-variable benchmarks.
template <int W, class Test>
BitSet<kCardWords> RowsWhere(const Card& card, Test test) {
  BitSet<kCardWords> rows;
  for (int w = 0; w < W; ++w) {
    const int count = std::min(64, card.CombCount - 64 * w);
    std::uint64_t bits = 0;
    for (int k = 0; k < count; ++k) {
      bits |= std::uint64_t{test(card.CardState[64 * w + k][0])} << k;
    }
    rows.Words[w] = bits;
  }
  return rows;
}

}  // namespace mincard
