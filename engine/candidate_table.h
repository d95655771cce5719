// The candidates of the choice rows, with one number for each distinct conjunction:
// several rows may offer the same one. The conjunctions are numbered in the order of
// their columns, so the numbers of a row's candidates ascend as its candidates do.
#pragma once

#include <vector>

#include "engine/answer.h"
#include "engine/card.h"

namespace mincard {

class CandidateTable {
 public:
  CandidateTable() = default;
  explicit CandidateTable(const Card& card) { Read(card); }
  // Reads the choice rows of a card that has run step 9, in the memory of the last card
  // read.
  void Read(const Card& card);

  int RowCount() const { return static_cast<int>(rowStart_.size()) - 1; }
  int CandidateCount(int q) const { return rowStart_[q + 1] - rowStart_[q]; }
  // The number of the conjunction that choice row q offers as its candidate d.
  int NumberOf(int q, int d) const { return numbers_[rowStart_[q] + d]; }
  // The numbers of the candidates of choice row q, in their order.
  const int* NumbersOf(int q) const { return numbers_.data() + rowStart_[q]; }

  int ConjunctionCount() const { return static_cast<int>(letters_.size()); }
  // The letters of the conjunction with the number.
  int LetterCount(int number) const { return letters_[number]; }
  // The conjunctions, by number.
  const std::vector<Conjunction>& Conjunctions() const { return conjunctions_; }

 private:
  std::vector<int> rowStart_;  // per choice row, and one past the last: its first entry in numbers_
  std::vector<int> numbers_;   // per choice row and candidate
  std::vector<int> letters_;   // per number
  std::vector<Conjunction> conjunctions_;  // per number
  struct Entry {
    std::uint16_t id;  // the column, then the values of its variables
    int place;         // in numbers_
  };
  std::vector<Entry> entries_;  // while the card is read
};

}  // namespace mincard
