#include "engine/answer_order.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <vector>

namespace mincard {

void DigitColumn::Reset(int bits, std::size_t count) {
  width_ = std::bit_ceil(static_cast<unsigned>(bits | 1));
  words_.assign((count * width_ + 63) / 64, 0);
}

// A field holds the digits of neighbouring rows while they need at most 8 bits (fewer
// for few covers, so that a pass of the sort has not many more buckets than covers), and
// no more bits than the rows would take in fields of their own; so a pass of the sort
// orders the covers by several rows at once.
void CoverOrder::PlaceDigits(const CandidateTable& table, std::size_t count) {
  const int rows = table.RowCount();
  fields_.resize(rows);
  fieldBits_.clear();
  const int most = std::clamp(static_cast<int>(std::bit_width(count)), 1, 8);
  int alone = 0;  // the bits that the rows of the last field would take in fields of their own
  for (int q = 0; q < rows; ++q) {
    const int need = std::bit_width(static_cast<unsigned>(table.CandidateCount(q) - 1));
    const int own = static_cast<int>(std::bit_ceil(static_cast<unsigned>(need | 1)));
    const int joined = q == 0 ? 0 : fieldBits_.back() + need;
    if (q == 0 || joined > most ||
        static_cast<int>(std::bit_ceil(static_cast<unsigned>(joined | 1))) > alone + own) {
      fieldBits_.push_back(0);
      alone = 0;
    }
    fields_[q] = {static_cast<int>(fieldBits_.size()) - 1, fieldBits_.back()};
    fieldBits_.back() += need;
    alone += own;
  }
}

namespace {

// A cover's members as the bits of one word, for at most 64 conjunctions. A row's first
// candidate in the cover is the lowest number that both hold, since the numbers ascend
// along the row. No branch depends on the cover.
class CoverBits {
 public:
  template <class Cover>
  void Hold(Cover cover) {
    held_ = 0;
    picked_ = 0;
    for (std::uint16_t c : cover) held_ |= std::uint64_t{1} << c;
  }
  int FirstDigit(const RowDigits& row) const {
    return row.DigitOf[std::countr_zero(held_ & row.Candidates)];
  }
  // True when the member is picked for the first time.
  bool Pick(int number) {
    const std::uint64_t bit = std::uint64_t{1} << number;
    const bool first = (picked_ & bit) == 0;
    picked_ |= bit;
    return first;
  }
  template <class Cover>
  void Release(Cover) {}

 private:
  std::uint64_t held_ = 0;
  std::uint64_t picked_ = 0;
};

// A cover's members as marks per conjunction, for any number of conjunctions: a row's
// candidates are read until one is marked.
class CoverMarks {
 public:
  explicit CoverMarks(std::vector<std::uint8_t>& mark) : mark_(mark) {}
  template <class Cover>
  void Hold(Cover cover) {
    for (std::uint16_t c : cover) mark_[c] = kIn;
  }
  int FirstDigit(const RowDigits& row) const {
    int d = 0;
    while (mark_[row.Numbers[d]] == kOut) ++d;
    return d;
  }
  bool Pick(int number) {
    if (mark_[number] != kIn) return false;
    mark_[number] = kPicked;
    return true;
  }
  template <class Cover>
  void Release(Cover cover) {
    for (std::uint16_t c : cover) mark_[c] = kOut;
  }

 private:
  enum : std::uint8_t { kOut, kIn, kPicked };
  std::vector<std::uint8_t>& mark_;
};

// The smallest combination that picks exactly the cover: each choice row picks its
// first candidate in it. Writes each choice row's digit to its field at place i, and
// puts the members of the cover in the order in which the combination first picks
// them, the order of the answer's text (each is picked: in a least-cost cover every
// member is the only member on some row).
template <class Members, class Cover>
void ReadSmallestCombination(std::span<const RowDigits> rows, Cover cover, Members& members,
                             std::size_t i) {
  members.Hold(cover);
  auto placed = cover.begin();
  for (const RowDigits& row : rows) {
    const int d = members.FirstDigit(row);
    row.Column->Set(i, static_cast<unsigned>(d) << row.Shift);
    const int number = row.Numbers[d];
    if (members.Pick(number)) *placed++ = static_cast<std::uint16_t>(number);
  }
  members.Release(cover);
}

}  // namespace

// The smallest combinations compare by their digits from the last choice row, the most
// significant, to the first. The covers are sorted by one field of digits after the
// other, from the least significant, each time keeping the order of equal fields; each
// pass reads only one small column of fields. Fresh memory is taken in small steps
// between looks at the clock, since touching it for the first time is slow.
bool CoverOrder::List(const CandidateTable& table, CoverStore& covers, const Deadline& deadline,
                      AnswerList& list) {
  const auto overdue = [&deadline](std::size_t step) {
    return (step & 0xFFF) == 0 && deadline.Passed();
  };
  const std::size_t count = covers.Count();
  PlaceDigits(table, count);
  const int columns = static_cast<int>(fieldBits_.size());
  if (columns_.size() < fieldBits_.size()) columns_.resize(fieldBits_.size());
  for (int g = 0; g < columns; ++g) {
    if (deadline.Passed()) return false;
    columns_[g].Reset(fieldBits_[g], count);
  }
  const bool asBits = table.ConjunctionCount() <= 64;
  digitOf_.assign(asBits ? table.RowCount() * 64 : 0, 0);
  rowDigits_.clear();
  for (int q = 0; q < table.RowCount(); ++q) {
    std::uint64_t candidates = 0;
    std::uint8_t* digitOf = nullptr;
    if (asBits) {
      digitOf = digitOf_.data() + 64 * q;
      for (int d = 0; d < table.CandidateCount(q); ++d) {
        candidates |= std::uint64_t{1} << table.NumberOf(q, d);
        digitOf[table.NumberOf(q, d)] = static_cast<std::uint8_t>(d);
      }
    }
    rowDigits_.push_back(
        {table.NumbersOf(q), candidates, digitOf, &columns_[fields_[q].Column], fields_[q].Shift});
  }
  const auto readAll = [&](auto& members) {
    for (std::size_t i = 0; i < count; ++i) {
      if (overdue(i)) return false;
      ReadSmallestCombination(rowDigits_, covers.Cover(i), members, i);
    }
    return true;
  };
  if (asBits) {
    CoverBits bits;
    if (!readAll(bits)) return false;
  } else {
    mark_.assign(table.ConjunctionCount(), 0);
    CoverMarks marks(mark_);
    if (!readAll(marks)) return false;
  }

  order_.clear();
  sorted_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (overdue(i)) return false;
    order_.push_back(static_cast<std::uint32_t>(i));
    sorted_.push_back(0);
  }
  // Many covers take much memory: each column goes as soon as it is read.
  const bool large = count > (std::size_t{1} << 16);
  for (int g = 0; g < columns && count > 1; ++g) {
    DigitColumn& column = columns_[g];
    start_.assign((std::size_t{1} << fieldBits_[g]) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) ++start_[column.Get(i) + 1];
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    for (std::size_t k = 0; k < count; ++k) {
      if (overdue(k)) return false;
      sorted_[start_[column.Get(order_[k])]++] = order_[k];
    }
    order_.swap(sorted_);
    if (large) column.Release();
  }
  list.TakeAnswers(covers, order_);
  if (large) {
    order_ = {};
    sorted_ = {};
  }
  return true;
}

}  // namespace mincard
