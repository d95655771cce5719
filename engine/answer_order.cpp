#include "engine/answer_order.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/answer_composer.h"

namespace mincard {

namespace {

// One choice row's digit of every cover, in as few bits as its candidate count needs
// (1, 2, 4 or 8), so that millions of covers take little memory.
class DigitColumn {
 public:
  DigitColumn(int candidates, std::size_t count)
      : width_(std::bit_ceil(static_cast<unsigned>(std::bit_width(candidates - 1u) | 1u))),
        words_((count * width_ + 63) / 64, 0) {}

  void Set(std::size_t i, unsigned digit) {
    words_[i * width_ / 64] |= std::uint64_t{digit} << (i * width_ % 64);
  }
  unsigned Get(std::size_t i) const {
    return static_cast<unsigned>(words_[i * width_ / 64] >> (i * width_ % 64)) &
           ((1u << width_) - 1);
  }

 private:
  unsigned width_;
  std::vector<std::uint64_t> words_;
};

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
bool ListCoversInOrder(const Card& card, const CandidateTable& table, CoverResult covers,
                       const Deadline& deadline, AnswerList& list) {
  const auto overdue = [&deadline](std::size_t step) {
    return (step & 0xFFF) == 0 && deadline.Passed();
  };
  const std::size_t count = covers.CoverCount();
  const int rows = table.RowCount();
  std::vector<DigitColumn> columns;
  for (int q = 0; q < rows; ++q) {
    if (deadline.Passed()) return false;
    columns.emplace_back(table.CandidateCount(q), count);
  }
  std::vector<std::uint8_t> mark(table.ConjunctionCount(), 0);
  const auto first = covers.Members.begin();
  for (std::size_t i = 0; i < count; ++i) {
    if (overdue(i)) return false;
    const auto cover =
        std::ranges::subrange(first + covers.Starts[i], first + covers.Starts[i + 1]);
    ReadSmallestCombination(table, cover, mark, columns, i);
  }

  std::vector<std::uint32_t> order, sorted;
  order.reserve(count);
  sorted.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (overdue(i)) return false;
    order.push_back(static_cast<std::uint32_t>(i));
    sorted.push_back(0);
  }
  for (int q = 0; q < rows; ++q) {
    std::vector<std::size_t> start(table.CandidateCount(q) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) ++start[columns[q].Get(i) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (std::size_t k = 0; k < count; ++k) {
      if (overdue(k)) return false;
      sorted[start[columns[q].Get(order[k])]++] = order[k];
    }
    order.swap(sorted);
    columns[q] = DigitColumn(1, 0);  // read no more
  }
  list = AnswerList(UniqueText(card), table.Texts());
  list.TakeAnswers({std::move(covers.Members), std::move(covers.Starts)}, std::move(order));
  return true;
}

}  // namespace mincard
