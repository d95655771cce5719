/*
 * Turns what the user typed for a function (a formula, a row list, a column of signs or a number)
 * into a value, or into a phrase in two languages saying what is wrong. The readers that fill
 * Options return an empty message on success; those that return an optional write their error only
 * when they return nothing. Options::Vars goes both ways: it comes in as the count known so far
 * and leaves as the count of the function stored beside it, so it must be set before a reader
 * runs. Batch lines use the column and number readers directly, without Options.
 */
#include "cli/function_options.h"

#include <algorithm>
#include <charconv>

#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/shown_text.h"
#include "texts/reader_phrases.h"

namespace mincard::cli {

namespace {

// %1 the option, %2 the place, %3 what is wrong
constexpr Phrase kTextMistake{"%1, знак %2: %3", "%1, character %2: %3"};
// %2 the value the row has by the list
constexpr Phrase kListedTwice{
    "строка %1 указана и в --ones, и в --dc: на ней функция либо равна %2, либо её значение не "
    "важно",
    "row %1 is both in --ones and in --dc: the function is either %2 there or its value does not "
    "matter"};
constexpr Phrase kColumnCharacter{
    "столбец функции %1 содержит не только 0, 1 и -; допустимы 0, 1 и знаки безразличной строки "
    "-, x, X, *",
    "the function column %1 holds more than 0, 1 and -; allowed are 0, 1 and the signs of a "
    "don't-care row -, x, X, *"};
// %1 the length, %2 the variables, %3 the length they need
constexpr Phrase kColumnLengthForVars{
    "длина столбца функции %1 не подходит; для %2 переменных нужна длина %3",
    "the function column's length %1 does not fit; %2 variables need the length %3"};
// For a column read with no count of variables demanded, where the length alone decides.
constexpr Phrase kColumnLength{
    "длина столбца функции %1 не подходит; допустима длина 2^N при N от 1 до 8 (2, 4, 8, ..., "
    "256)",
    "the function column's length %1 does not fit; the length must be 2^N for N from 1 to 8 (2, "
    "4, 8, ..., 256)"};
// %1 the number as typed, %2 the highest number, %3 the variables
constexpr Phrase kNumberNotWhole{
    "номер функции %1 не целое число; допустимы целые числа от 0 до %2",
    "the function number %1 is not a whole number; allowed are whole numbers from 0 to %2"};
constexpr Phrase kNumberNegative{
    "номер функции %1 меньше 0; допустимы целые числа от 0 до %2",
    "the function number %1 is less than 0; allowed are whole numbers from 0 to %2"};
constexpr Phrase kNumberTooLarge{
    "номер функции %1 больше %2 для %3 переменных; допустимы целые числа от 0 до %2",
    "the function number %1 is greater than %2, the highest for N = %3; allowed are whole "
    "numbers from 0 to %2"};

}  // namespace

Message ReadFunctionText(std::string_view name, bool formula, std::string_view text, bool varsGiven,
                         const DontCareRowsReading& dontCares, Options& o) {
  // Row numbers count in the table of every variable, so a list is read in it at once.
  const int tableVars = std::max(o.Vars, dontCares.VarCount);
  const FunctionTextResult result = formula ? ParseFunctionText(text, kMaxTextVars, o.Vars)
                                            : ParseRowList(text, kMaxTextVars, tableVars);
  if (!result.Function) return TextMistake(name, result.Error);
  const int vars = result.Function->VarCount();
  // A formula without --vars sets the count itself, even below the one that came in: with o.Vars 4
  // and a function of 3 variables it becomes 3. Otherwise the count can only grow. The next line
  // raises it again if the don't-care rows need more.
  o.Vars = formula && !varsGiven ? vars : std::max(o.Vars, vars);
  o.Vars = std::max(o.Vars, dontCares.VarCount);
  BooleanFunction function = WidenedFunction(*result.Function, o.Vars);
  if (dontCares.Rows) {
    // A row clashes only if the list names it and it has a value of 0 or 1, which the message has
    // to print.
    const BooleanFunction::Rows named = result.Listed & *dontCares.Rows & function.Defined();
    // Rows go upwards, so the lowest clashing row is the one reported. The changes so far are in a
    // local copy, and o.Function stays as it was on a refusal.
    for (int row = 0; row < function.RowCount(); ++row) {
      if (named[static_cast<std::size_t>(row)]) {
        return Fill(kListedTwice, {std::to_string(row), function.IsOne(row) ? "1" : "0"});
      }
      if ((*dontCares.Rows)[static_cast<std::size_t>(row)]) {
        function.SetValue(row, RowValue::DontCare);
      }
    }
  }
  o.Function = function;
  return {};
}

std::optional<BooleanFunction> ColumnFunction(std::string_view bits, int vars, Message& error) {
  ColumnReading reading = ReadFunctionColumn(bits);
  // A wrong character is reported before a wrong length. With vars 5, a column of 16 proper signs
  // fails in the second branch, which names the needed length 1 << 5 = 32.
  if (reading.Fault == ColumnFault::BadCharacter) {
    error = Fill(kColumnCharacter, {Quoted(bits)});
  } else if (!reading.Function || (vars != 0 && reading.Function->VarCount() != vars)) {
    const std::string length = std::to_string(bits.size());
    error = vars == 0 ? Fill(kColumnLength, {length})
                      : Fill(kColumnLengthForVars, {length, std::to_string(vars),
                                                    std::to_string(std::size_t{1} << vars)});
  } else {
    // A member is not moved from implicitly on return, hence the explicit move.
    return std::move(reading.Function);
  }
  return std::nullopt;
}

Message ReadColumn(std::string_view bits, bool varsGiven, Options& o) {
  Message error;
  // Without --vars the count in o.Vars must not restrict the length, so 0 is passed. On failure
  // o.Function is emptied and o.Vars keeps its value.
  o.Function = ColumnFunction(bits, varsGiven ? o.Vars : 0, error);
  if (o.Function) o.Vars = o.Function->VarCount();
  return error;
}

Message Quoted(std::string_view text) {
  return Fill(kQuoted, {ShownText(text, 60)});
}

Message TextMistake(std::string_view name, const TextError& error) {
  // Position counts from 0 and the user from 1: position 0 is shown as character 1.
  return Fill(kTextMistake, {std::string(name), std::to_string(error.Position + 1), error.Message});
}

std::optional<std::uint64_t> ParseFunctionNumber(std::string_view text, int n, Message& error) {
  const std::uint64_t top = TopFunctionNumber(static_cast<unsigned>(n));
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  bool allDigits = !digits.empty();
  // Once every character is a digit, from_chars can stop early for no stray sign, so its end
  // pointer needs no check. A lone "-" leaves no digits and is refused here, as is "+5".
  for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
  if (!allDigits) {
    error = Fill(kNumberNotWhole, {Quoted(text), std::to_string(top)});
    return std::nullopt;
  }
  // "-0" and "-00" pass as 0; "-5" is refused.
  if (negative && digits.find_first_not_of('0') != std::string_view::npos) {
    error = Fill(kNumberNegative, {Quoted(text), std::to_string(top)});
    return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The error code must be tested as well: for 99999999999999999999, too big for 64 bits,
  // from_chars leaves value at 0, which would pass as function 0.
  if (ec != std::errc{} || value > top) {
    error = Fill(kNumberTooLarge, {Quoted(text), std::to_string(top), std::to_string(n)});
    return std::nullopt;
  }
  (void)ptr;
  return value;
}

}  // namespace mincard::cli
