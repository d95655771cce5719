#include "engine/answer_order.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/answer_composer.h"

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

// The smallest combination that picks exactly the cover: each choice row picks its
// first candidate in it. Writes each choice row's digit to its field at place i, and
// puts the members of the cover in the order in which the combination first picks
// them, the order of the answer's text (each is picked: in a least-cost cover every
// member is the only member on some row).
template <class Cover>
void ReadSmallestCombination(std::span<const RowDigits> rows, Cover cover,
                             std::vector<std::uint8_t>& mark, std::size_t i) {
  enum : std::uint8_t { kOut, kIn, kPicked };
  for (std::uint16_t c : cover) mark[c] = kIn;
  auto placed = cover.begin();
  for (const RowDigits& row : rows) {
    int d = 0;
    while (mark[row.Numbers[d]] == kOut) ++d;
    row.Column->Set(i, static_cast<unsigned>(d) << row.Shift);
    const int number = row.Numbers[d];
    if (mark[number] == kIn) {
      mark[number] = kPicked;
      *placed++ = static_cast<std::uint16_t>(number);
    }
  }
  for (std::uint16_t c : cover) mark[c] = kOut;
}

}  // namespace

// The smallest combinations compare by their digits from the last choice row, the most
// significant, to the first. The covers are sorted by one field of digits after the
// other, from the least significant, each time keeping the order of equal fields; each
// pass reads only one small column of fields. Fresh memory is taken in small steps
// between looks at the clock, since touching it for the first time is slow.
bool CoverOrder::List(const CandidateTable& table, CoverResult& covers, const Deadline& deadline,
                      std::string_view uniqueText, AnswerList& list) {
  const auto overdue = [&deadline](std::size_t step) {
    return (step & 0xFFF) == 0 && deadline.Passed();
  };
  const std::size_t count = covers.CoverCount();
  PlaceDigits(table, count);
  const int columns = static_cast<int>(fieldBits_.size());
  if (columns_.size() < fieldBits_.size()) columns_.resize(fieldBits_.size());
  for (int g = 0; g < columns; ++g) {
    if (deadline.Passed()) return false;
    columns_[g].Reset(fieldBits_[g], count);
  }
  rowDigits_.clear();
  for (int q = 0; q < table.RowCount(); ++q) {
    rowDigits_.push_back({table.NumbersOf(q), &columns_[fields_[q].Column], fields_[q].Shift});
  }
  mark_.assign(table.ConjunctionCount(), 0);
  const auto first = covers.Members.begin();
  for (std::size_t i = 0; i < count; ++i) {
    if (overdue(i)) return false;
    const auto cover =
        std::ranges::subrange(first + covers.Starts[i], first + covers.Starts[i + 1]);
    ReadSmallestCombination(rowDigits_, cover, mark_, i);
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
