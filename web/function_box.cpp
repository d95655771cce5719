/*
 * Sorts the box's text by its characters and length, then hands it to the column, number or
 * formula reader. The tests run from the narrowest to the widest and the first match decides, so
 * their order settles a text that fits several. Each reader leaves either a function or its error
 * in the reading.
 */
#include "web/function_box.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>

#include "cli/function_options.h"
#include "cli/options.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/function_text.h"

namespace mincard {

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool OnlyColumnSigns(std::string_view text) {
  return !text.empty() &&
         text.find_first_not_of(std::string("01") += kDontCareMarks) == std::string_view::npos;
}

// A minus sign in front passes, so "-3" gets the number reader's answer and not the formula
// reader's; "-" alone fails, as no digit is left.
bool OnlyDigits(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A column as mincard-cli --column reads it: of its own length's variables, or when vars
// is given, of that many alone.
FunctionBoxReading ReadColumn(std::string_view column, std::optional<int> vars) {
  cli::Options options;
  if (vars) options.Vars = *vars;
  FunctionBoxReading reading;
  reading.Error = cli::ReadColumn(column, vars.has_value(), options);
  if (reading.Error.Empty()) reading.Function = options.Function;
  return reading;
}

// A number as mincard-cli --number reads it.
FunctionBoxReading ReadNumber(std::string_view number, int vars) {
  FunctionBoxReading reading;
  if (const auto value = cli::ParseFunctionNumber(number, vars, reading.Error)) {
    reading.Function = FunctionWithNumber(vars, *value);
  }
  return reading;
}

}  // namespace

FunctionBoxReading ReadFunctionBox(std::string_view text, int vars, int maxVars) {
  const std::string_view line = Trimmed(text);
  const std::size_t rows = std::size_t{1} << vars;
  // Must come before the digit test: "0110" is a column for two variables (4 rows), but for three
  // (8 rows) it goes on to be the number 110.
  if (OnlyColumnSigns(line) && line.size() == rows) return ReadColumn(line, std::nullopt);
  if (OnlyDigits(line)) return ReadNumber(line, vars);
  // Lines of 0 and 1 alone have left as numbers by now, so a don't-care sign is among these. A
  // single sign is kept out because 1 is a power of two as well, that of no variables.
  if (OnlyColumnSigns(line) && std::has_single_bit(line.size()) && line.size() > 1) {
    // A column that fits sets its own number of variables; a longer one is read against the
    // table's vars instead.
    const bool fits = line.size() <= (std::size_t{1} << maxVars);
    return ReadColumn(line, fits ? std::nullopt : std::optional(vars));
  }
  // Takes the untrimmed text, so that the error's position counts from the start of the box,
  // blanks included.
  const FunctionTextResult result = ParseFunctionText(text, maxVars, vars);
  FunctionBoxReading reading;
  if (!result.Function) {
    reading.Error = result.Error.Message;
    reading.Position = result.Error.Position;
    return reading;
  }
  // A formula of fewer letters is a function of the table's variables, as mincard-cli
  // --vars makes it.
  reading.Function = WidenedFunction(*result.Function, std::max(vars, result.Function->VarCount()));
  return reading;
}

}  // namespace mincard
