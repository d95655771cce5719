#include "web/function_box.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <string>
#include <vector>

#include "cli/options.h"
#include "entry/function_column.h"
#include "entry/function_text.h"

namespace mincard {

namespace {

// The most variables the page's table has.
constexpr int kPageMaxVars = 5;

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

bool OnlyDigits(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// mincard-cli's reading of the command line, whose messages the box shows as they are.
FunctionBoxReading ReadAsOptions(std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> line(args);
  cli::ParsedOptions parsed = cli::ParseOptions(line);
  FunctionBoxReading reading;
  if (!parsed.Error.Empty()) {
    reading.Error = std::move(parsed.Error);
  } else {
    reading.Function = parsed.Values.Function;
  }
  return reading;
}

}  // namespace

FunctionBoxReading ReadFunctionBox(std::string_view text, int vars) {
  const std::string_view line = Trimmed(text);
  const std::string varsText = std::to_string(vars);
  const std::size_t rows = std::size_t{1} << vars;
  if (OnlyColumnSigns(line) && line.size() == rows) return ReadAsOptions({"--column", line});
  if (OnlyDigits(line)) return ReadAsOptions({"--vars", varsText, "--number", line});
  if (OnlyColumnSigns(line) && std::has_single_bit(line.size()) && line.size() > 1) {
    if (line.size() <= (std::size_t{1} << kPageMaxVars)) return ReadAsOptions({"--column", line});
    return ReadAsOptions({"--vars", varsText, "--column", line});
  }
  const FunctionTextResult result = ParseFunctionText(text, kPageMaxVars, vars);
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
