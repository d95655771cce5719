#include "engine/answer_order.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/answer_composer.h"

namespace mincard {

void DigitColumn::Reset(int candidates, std::size_t count) {
  width_ = std::bit_ceil(static_cast<unsigned>(std::bit_width(candidates - 1u) | 1u));
  words_.assign((count * width_ + 63) / 64, 0);
}

namespace {

// The smallest combination that picks exactly the cover: each choice row picks its
// first candidate in it. Writes the digit of choice row q to column q at place i, and
// puts the members of the cover in the order in which the combination first picks
// them, the order of the answer's text (each is picked: in a least-cost cover every
// member is the only member on some row).
template <class Cover>
void ReadSmallestCombination(const CandidateTable& table, Cover cover,
                             std::vector<std::uint8_t>& mark, std::vector<DigitColumn>& columns,
                             std::size_t i) {
  enum : std::uint8_t { kOut, kIn, kPicked };
  for (std::uint16_t c : cover) mark[c] = kIn;
  auto placed = cover.begin();
  for (int q = 0; q < table.RowCount(); ++q) {
    int d = 0;
    while (mark[table.NumberOf(q, d)] == kOut) ++d;
    columns[q].Set(i, static_cast<unsigned>(d));
    const int number = table.NumberOf(q, d);
    if (mark[number] == kIn) {
      mark[number] = kPicked;
      *placed++ = static_cast<std::uint16_t>(number);
    }
  }
  for (std::uint16_t c : cover) mark[c] = kOut;
}

}  // namespace

// The smallest combinations compare by their digits from the last choice row, the most
// significant, to the first. The covers are sorted by one digit after the other, from
// the least significant, each time keeping the order of equal digits; each pass reads
// only one small column of digits. Fresh memory is taken in small steps between looks
// at the clock, since touching it for the first time is slow.
bool CoverOrder::List(const CandidateTable& table, CoverResult& covers, const Deadline& deadline,
                      std::string_view uniqueText, AnswerList& list) {
  const auto overdue = [&deadline](std::size_t step) {
    return (step & 0xFFF) == 0 && deadline.Passed();
  };
  const std::size_t count = covers.CoverCount();
  const int rows = table.RowCount();
  if (columns_.size() < static_cast<std::size_t>(rows)) columns_.resize(rows);
  for (int q = 0; q < rows; ++q) {
    if (deadline.Passed()) return false;
    columns_[q].Reset(table.CandidateCount(q), count);
  }
  mark_.assign(table.ConjunctionCount(), 0);
  const auto first = covers.Members.begin();
  for (std::size_t i = 0; i < count; ++i) {
    if (overdue(i)) return false;
    const auto cover =
        std::ranges::subrange(first + covers.Starts[i], first + covers.Starts[i + 1]);
    ReadSmallestCombination(table, cover, mark_, columns_, i);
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
  for (int q = 0; q < rows; ++q) {
    DigitColumn& column = columns_[q];
    start_.assign(table.CandidateCount(q) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) ++start_[column.Get(i) + 1];
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    for (std::size_t k = 0; k < count; ++k) {
      if (overdue(k)) return false;
      sorted_[start_[column.Get(order_[k])]++] = order_[k];
    }
    order_.swap(sorted_);
    if (large) column.Release();
  }
  list.Reset(uniqueText, table.Texts());
  std::swap(store_.Members, covers.Members);
  std::swap(store_.Starts, covers.Starts);
  list.TakeAnswers(store_, order_);
  std::swap(store_.Members, covers.Members);
  std::swap(store_.Starts, covers.Starts);
  if (large) {
    order_ = {};
    sorted_ = {};
  }
  return true;
}

}  // namespace mincard
