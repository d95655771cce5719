// The least-cost covers that the exact search found, listed as the enumeration lists
// them: each at the place, and with the text, of the smallest combination that gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/answer_list.h"
#include "engine/candidate_table.h"
#include "engine/cover_store.h"
#include "engine/deadline.h"

namespace mincard {

// The digits of a few neighbouring choice rows for every cover, packed in one field of
// 1, 2, 4 or 8 bits each, so that millions of covers take little memory.
class DigitColumn {
 public:
  // Room for count fields of the given bits, all zero.
  void Reset(int bits, std::size_t count);
  void Set(std::size_t i, unsigned digit) {
    words_[i * width_ / 64] |= std::uint64_t{digit} << (i * width_ % 64);
  }
  unsigned Get(std::size_t i) const {
    return static_cast<unsigned>(words_[i * width_ / 64] >> (i * width_ % 64)) &
           ((1u << width_) - 1);
  }
  void Release() { words_ = {}; }

 private:
  unsigned width_ = 1;
  std::vector<std::uint64_t> words_;
};

// Where a choice row's digit is kept: at bit Shift of the field of a column.
struct DigitField {
  int Column = 0;
  int Shift = 0;
};

// A choice row as the order reads it: its candidates' numbers; when there are at most 64
// conjunctions, also the numbers as bits and each number's digit; and where its digit
// goes.
struct RowDigits {
  const int* Numbers = nullptr;
  std::uint64_t Candidates = 0;
  const std::uint8_t* DigitOf = nullptr;  // per conjunction number
  DigitColumn* Column = nullptr;
  int Shift = 0;
};

// Puts covers in order, keeping its memory for the next covers.
class CoverOrder {
 public:
  // Makes the list, reset for the table's conjunctions, of the covers in the order of
  // their smallest combinations; false, with the list as it was, when the deadline passes
  // first. The covers are taken over by the list.
  bool List(const CandidateTable& table, CoverStore& covers, const Deadline& deadline,
            AnswerList& list);

 private:
  // Sets the choice rows' digits apart in fields; the later rows' digits are the more
  // significant bits of a field.
  void PlaceDigits(const CandidateTable& table, std::size_t count);

  std::vector<DigitColumn> columns_;
  std::vector<int> fieldBits_;      // per column in use: the bits of its field
  std::vector<DigitField> fields_;  // per choice row
  std::vector<RowDigits> rowDigits_;
  std::vector<std::uint8_t> digitOf_;  // 64 per choice row
  std::vector<std::uint8_t> mark_;     // per conjunction, when there are more than 64
  std::vector<std::uint32_t> order_, sorted_;
  std::vector<std::size_t> start_;
};

}  // namespace mincard
