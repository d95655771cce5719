// The row list: m(1, 3, 5-7), Σm(...) or plain 1, 3, 5-7 for the rows where the function
// is 1; M(...), ΠM(...) for the rows where it is 0; after either, + d(...) or + Σd(...)
// for the rows where its value does not matter.
#include <bit>
#include <optional>

#include "entry/text_reading.h"
#include "texts/reader_phrases.h"

namespace mincard {

namespace {

// Past any row of any table, so that a long number stays a number too large.
constexpr unsigned kNumberCap = 1000000;

struct RowNumber {
  unsigned Value = 0;  // at most kNumberCap
  std::size_t Position = 0;
  std::size_t End = 0;
};

RowNumber ReadNumber(std::u32string_view text, std::size_t pos) {
  RowNumber number{0, pos, pos};
  for (; number.End < text.size() && IsDigit(text[number.End]); ++number.End) {
    number.Value = std::min(kNumberCap, number.Value * 10 + (text[number.End] - U'0'));
  }
  return number;
}

// What the rows of one list of the text are.
enum class ListKind { Ones, Zeros, DontCares };

class RowListReader {
 public:
  // marked: the lists come with their marks, m( or d( and the like; dontCaresOnly: every
  // list is of don't-care rows, and a mark need not say so.
  RowListReader(std::u32string_view text, const TextLimits& limits, bool marked, bool dontCaresOnly)
      : text_(text),
        limits_(limits),
        marked_(marked),
        dontCaresOnly_(dontCaresOnly),
        kind_(dontCaresOnly ? ListKind::DontCares : ListKind::Ones) {}

  // The lists from pos, joined by "+"; a plain list stands alone.
  std::optional<FunctionTextResult> ReadLists(std::size_t pos) {
    for (;;) {
      if (marked_) {
        if (auto failure = ReadMark(pos)) return failure;
      }
      if (auto failure = ReadList(pos)) return failure;
      pos = SkipBlanks(text_, pos);
      if (!marked_ || pos == text_.size() || text_[pos] != U'+') break;
      plus_ = pos;
      pos = SkipBlanks(text_, pos + 1);
      if (pos == text_.size()) return Failure(kAfterPlus, plus_);
    }
    if (pos < text_.size()) {
      return Failure(Fill(kExtraText, {Quoted(text_.substr(pos))}), pos);
    }
    return std::nullopt;
  }

  // The function of the lists read.
  FunctionTextResult Function() const {
    FunctionTextResult result;
    const int vars = std::max(limits_.CurrentVars, VarsNeeded());
    const BooleanFunction::Rows ones =
        valueKind_ == ListKind::Zeros ? ~(values_ | dontCares_) : values_;
    result.Function.emplace(vars, ones, dontCares_);
    result.Listed = values_;
    return result;
  }

  const BooleanFunction::Rows& DontCares() const { return dontCares_; }
  int VarsNeeded() const { return std::max(1, static_cast<int>(std::bit_width(highest_))); }

 private:
  // Reads the mark up to and with its "(": Σ, ∑, Π or ∏, then m, M or d, either optional
  // but not both. Σ and m list the rows where the function is 1, Π and M those where it
  // is 0, d those where its value does not matter (with any of the signs); a mark that
  // mixes the first two is refused, and so is a second list of ones or zeros. pos moves
  // past the "(".
  std::optional<FunctionTextResult> ReadMark(std::size_t& pos) {
    const std::size_t markStart = pos;
    std::optional<bool> signZeros;  // the Σ or Π, when written
    if (pos < text_.size() && (IsSumSign(text_[pos]) || IsProductSign(text_[pos]))) {
      signZeros = IsProductSign(text_[pos]);
      pos = SkipBlanks(text_, pos + 1);
    }
    std::optional<bool> letterZeros;  // the m or M, when written
    bool dontCares = dontCaresOnly_;
    if (pos < text_.size() && (text_[pos] == U'm' || text_[pos] == U'M')) {
      letterZeros = text_[pos] == U'M';
      ++pos;
    } else if (pos < text_.size() && (text_[pos] == U'd' || text_[pos] == U'D')) {
      dontCares = true;
      ++pos;
    }
    const std::u32string_view mark = text_.substr(markStart, pos - markStart);
    if (dontCaresOnly_ && letterZeros) {
      return Failure(kDontCaresOnly, markStart);
    }
    if (!dontCares && plus_ != std::u32string_view::npos) {
      if (!signZeros && !letterZeros) return Failure(kAfterPlus, markStart);
      return Failure(Fill(kSecondList, {Quoted(mark)}), markStart);
    }
    if (signZeros && letterZeros && *signZeros != *letterZeros) {
      return Failure(Fill(kMixedMark, {Quoted(mark)}), markStart);
    }
    if (dontCares) {
      kind_ = ListKind::DontCares;
    } else {
      kind_ = signZeros.value_or(letterZeros.value_or(false)) ? ListKind::Zeros : ListKind::Ones;
      valueKind_ = kind_;
    }
    pos = SkipBlanks(text_, pos);
    if (pos == text_.size() || text_[pos] != U'(') {
      const char* example = dontCares ? "d(0, 7)" : "m(1, 3, 5-7)";
      return Failure(Fill(kNoParenthesis, {Quoted(mark), example}), pos);
    }
    open_ = pos++;
    return std::nullopt;
  }

  // Reads the numbers and ranges of one list up to and with its ")", or to the end of a
  // plain list.
  std::optional<FunctionTextResult> ReadList(std::size_t& pos) {
    comma_ = std::u32string_view::npos;
    for (;;) {
      pos = SkipBlanks(text_, pos);
      if (pos < text_.size() && IsDigit(text_[pos])) {
        if (auto failure = ReadRange(pos)) return failure;
        pos = SkipBlanks(text_, pos);
        if (pos == text_.size()) {
          if (marked_) return Failure(kNotClosed, open_);
          return std::nullopt;
        }
        if (text_[pos] == U',') {
          comma_ = pos++;
          continue;
        }
        if (marked_ && text_[pos] == U')') {
          ++pos;
          return std::nullopt;
        }
        if (IsDigit(text_[pos])) return Failure(kNoComma, pos);
        return Unexpected(pos);
      }
      if (auto failure = MissingNumber(pos)) return failure;
      ++pos;  // the ")" of an empty m()
      return std::nullopt;
    }
  }

  unsigned TopRow() const { return (1u << limits_.MaxVars) - 1; }

  // Reads "5" or "5-7" and marks its rows; pos moves past it.
  std::optional<FunctionTextResult> ReadRange(std::size_t& pos) {
    const RowNumber first = ReadNumber(text_, pos);
    RowNumber last = first;
    pos = SkipBlanks(text_, first.End);
    if (pos < text_.size() && IsDash(text_[pos])) {
      const std::size_t dash = pos;
      pos = SkipBlanks(text_, pos + 1);
      if (pos == text_.size() || !IsDigit(text_[pos])) {
        return Failure(Fill(kNoRangeEnd, {Quoted(text_.substr(dash, 1))}), dash);
      }
      last = ReadNumber(text_, pos);
    }
    pos = last.End;
    for (const RowNumber& number : {first, last}) {
      if (number.Value > TopRow()) {
        return Failure(Fill(kNoSuchRow, {Number(number), std::to_string(TopRow()),
                                         std::to_string(limits_.MaxVars)}),
                       number.Position);
      }
    }
    if (last.Value < first.Value) {
      return Failure(Fill(kDescending, {std::to_string(first.Value), std::to_string(last.Value)}),
                     first.Position);
    }
    const bool dontCares = kind_ == ListKind::DontCares;
    BooleanFunction::Rows& rows = dontCares ? dontCares_ : values_;
    const BooleanFunction::Rows& others = dontCares ? values_ : dontCares_;
    for (unsigned row = first.Value; row <= last.Value; ++row) {
      if (others[row]) return Conflict(row, first.Position);
      rows.set(row);
    }
    highest_ = std::max(highest_, last.Value);
    return std::nullopt;
  }

  // A row both in the list of ones (or zeros) and in the list of don't-care rows.
  FunctionTextResult Conflict(unsigned row, std::size_t position) const {
    const bool zeros = valueKind_ == ListKind::Zeros;
    return Failure(Fill(kListedTwice, {std::to_string(row), zeros ? "M" : "m", zeros ? "0" : "1"}),
                   position);
  }

  // Where a number should be and is not: the failure, or nothing for the ")" of m().
  std::optional<FunctionTextResult> MissingNumber(std::size_t pos) const {
    const bool afterComma = comma_ != std::u32string_view::npos;
    if (pos == text_.size()) {
      if (afterComma) return Failure(kNoNumberAfterComma, comma_);
      return Failure(kNotClosed, open_);
    }
    const char32_t c = text_[pos];
    if (c == U',') {
      return Failure(afterComma ? kNoNumberBetweenCommas : kNoNumberBeforeComma, pos);
    }
    if (marked_ && c == U')') {
      if (afterComma) return Failure(kNoNumberAfterComma, comma_);
      return std::nullopt;
    }
    if (IsDash(c)) {
      return Failure(Fill(kNoRangeStart, {Quoted(text_.substr(pos, 1)), std::to_string(TopRow())}),
                     pos);
    }
    return Unexpected(pos);
  }

  FunctionTextResult Unexpected(std::size_t pos) const {
    return Failure(Fill(kUnexpected, {Quoted(text_.substr(pos, 1))}), pos);
  }

  std::string Number(const RowNumber& number) const {
    return Excerpt(text_.substr(number.Position, number.End - number.Position));
  }

  std::u32string_view text_;
  TextLimits limits_;
  bool marked_;
  bool dontCaresOnly_;
  ListKind kind_;                                  // of the list being read
  ListKind valueKind_ = ListKind::Ones;            // of the list of ones or zeros
  std::size_t open_ = 0;                           // the "(" of m(
  std::size_t comma_ = std::u32string_view::npos;  // the last comma read in the list
  std::size_t plus_ = std::u32string_view::npos;   // the last "+" between lists
  BooleanFunction::Rows values_;                   // the rows of the list of ones or zeros
  BooleanFunction::Rows dontCares_;
  unsigned highest_ = 0;
};

}  // namespace

FunctionTextResult ReadRowList(std::u32string_view text, std::size_t pos, const TextLimits& limits,
                               bool marked) {
  RowListReader reader(text, limits, marked, false);
  if (auto failure = reader.ReadLists(pos)) return *std::move(failure);
  return reader.Function();
}

DontCareRowsReading ReadDontCareRows(std::u32string_view text, std::size_t pos,
                                     const TextLimits& limits, bool marked) {
  RowListReader reader(text, limits, marked, true);
  DontCareRowsReading reading;
  if (auto failure = reader.ReadLists(pos)) {
    reading.Error = std::move(failure->Error);
    return reading;
  }
  reading.Rows = reader.DontCares();
  reading.VarCount = reader.VarsNeeded();
  return reading;
}

}  // namespace mincard
