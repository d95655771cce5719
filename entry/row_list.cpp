// The row list: m(1, 3, 5-7), Σm(...) or plain 1, 3, 5-7 for the rows where the function
// is 1; M(...), ΠM(...) for the rows where it is 0.
#include <bit>
#include <optional>

#include "entry/text_reading.h"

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

class RowListReader {
 public:
  RowListReader(std::u32string_view text, const TextLimits& limits, bool marked)
      : text_(text), limits_(limits), marked_(marked) {}

  FunctionTextResult Read(std::size_t pos) {
    if (marked_) {
      if (auto failure = ReadMark(pos)) return *std::move(failure);
    }
    for (;;) {
      pos = SkipBlanks(text_, pos);
      if (pos < text_.size() && IsDigit(text_[pos])) {
        if (auto failure = ReadRange(pos)) return *std::move(failure);
        pos = SkipBlanks(text_, pos);
        if (pos == text_.size()) {
          if (marked_) return Failure("список строк не закрыт: нет «)»", open_);
          break;
        }
        if (text_[pos] == U',') {
          comma_ = pos++;
          continue;
        }
        if (marked_ && text_[pos] == U')') {
          ++pos;
          break;
        }
        if (IsDigit(text_[pos])) return Failure("между номерами строк нужна запятая", pos);
        return Unexpected(pos);
      }
      if (auto failure = MissingNumber(pos)) return *std::move(failure);
      ++pos;  // the ")" of an empty m()
      break;
    }
    pos = SkipBlanks(text_, pos);
    if (pos < text_.size()) {
      return Failure("после списка строк лишний текст " + Quoted(text_.substr(pos)), pos);
    }
    FunctionTextResult result;
    const int needed = static_cast<int>(std::bit_width(highest_));
    result.Function.emplace(std::max(limits_.CurrentVars, needed), zeros_ ? ~rows_ : rows_);
    return result;
  }

 private:
  // Reads the mark up to and with its "(": Σ, ∑, Π or ∏, then m or M, either optional
  // but not both. Σ and m list the rows where the function is 1, Π and M those where it
  // is 0; a mark that mixes the two is refused. pos moves past the "(".
  std::optional<FunctionTextResult> ReadMark(std::size_t& pos) {
    const std::size_t markStart = pos;
    std::optional<bool> signZeros;  // the Σ or Π, when written
    if (IsSumSign(text_[pos]) || IsProductSign(text_[pos])) {
      signZeros = IsProductSign(text_[pos]);
      pos = SkipBlanks(text_, pos + 1);
    }
    std::optional<bool> letterZeros;  // the m or M, when written
    if (pos < text_.size() && (text_[pos] == U'm' || text_[pos] == U'M')) {
      letterZeros = text_[pos] == U'M';
      ++pos;
    }
    const std::u32string_view mark = text_.substr(markStart, pos - markStart);
    if (signZeros && letterZeros && *signZeros != *letterZeros) {
      return Failure("в знаке " + Quoted(mark) +
                         " смешаны два вида списка: Σm(…) — строки, где функция равна 1, ΠM(…) — "
                         "где она равна 0",
                     markStart);
    }
    zeros_ = signZeros.value_or(letterZeros.value_or(false));
    pos = SkipBlanks(text_, pos);
    if (pos == text_.size() || text_[pos] != U'(') {
      return Failure("после " + Quoted(mark) + " нужна скобка с номерами строк: m(1, 3, 5-7)", pos);
    }
    open_ = pos++;
    return std::nullopt;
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
        return Failure(
            "после " + Quoted(text_.substr(dash, 1)) + " нет номера строки: диапазон пишется 5-7",
            dash);
      }
      last = ReadNumber(text_, pos);
    }
    pos = last.End;
    for (const RowNumber& number : {first, last}) {
      if (number.Value > TopRow()) {
        return Failure("строки " + Number(number) + " нет: номера строк от 0 до " +
                           std::to_string(TopRow()) + " (не больше " +
                           std::to_string(limits_.MaxVars) + " переменных)",
                       number.Position);
      }
    }
    if (last.Value < first.Value) {
      return Failure("диапазон " + std::to_string(first.Value) + "-" + std::to_string(last.Value) +
                         " убывает: пишите " + std::to_string(last.Value) + "-" +
                         std::to_string(first.Value),
                     first.Position);
    }
    for (unsigned row = first.Value; row <= last.Value; ++row) rows_.set(row);
    highest_ = std::max(highest_, last.Value);
    return std::nullopt;
  }

  // Where a number should be and is not: the failure, or nothing for the ")" of m().
  std::optional<FunctionTextResult> MissingNumber(std::size_t pos) const {
    const bool afterComma = comma_ != std::u32string_view::npos;
    if (pos == text_.size()) {
      if (afterComma) return Failure("после запятой нет номера строки", comma_);
      return Failure("список строк не закрыт: нет «)»", open_);
    }
    const char32_t c = text_[pos];
    if (c == U',') {
      return Failure(
          afterComma ? "между запятыми нет номера строки" : "перед запятой нет номера строки", pos);
    }
    if (marked_ && c == U')') {
      if (afterComma) return Failure("после запятой нет номера строки", comma_);
      return std::nullopt;
    }
    if (IsDash(c)) {
      return Failure("перед " + Quoted(text_.substr(pos, 1)) +
                         " нет номера строки: номера строк от 0 до " + std::to_string(TopRow()),
                     pos);
    }
    return Unexpected(pos);
  }

  FunctionTextResult Unexpected(std::size_t pos) const {
    return Failure(
        "в списке строк допустимы номера, запятые и дефисы, а не " + Quoted(text_.substr(pos, 1)),
        pos);
  }

  std::string Number(const RowNumber& number) const {
    return Excerpt(text_.substr(number.Position, number.End - number.Position));
  }

  std::u32string_view text_;
  TextLimits limits_;
  bool marked_;
  bool zeros_ = false;                             // the rows listed are where it is 0
  std::size_t open_ = 0;                           // the "(" of m(
  std::size_t comma_ = std::u32string_view::npos;  // the last comma read
  BooleanFunction::Rows rows_;
  unsigned highest_ = 0;
};

}  // namespace

FunctionTextResult ReadRowList(std::u32string_view text, std::size_t pos, const TextLimits& limits,
                               bool marked) {
  return RowListReader(text, limits, marked).Read(pos);
}

}  // namespace mincard
