#include "cli/options.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <set>

#include "engine/answer_list.h"
#include "entry/exercise_set.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/function_text.h"
#include "entry/sample_function.h"
#include "entry/shown_text.h"

namespace mincard::cli {

std::string Quoted(std::string_view text) {
  return "«" + ShownText(text, 60) + "»";
}

namespace {

// A number written as std::from_chars reads one: an optional minus, digits with an
// optional fraction, and an optional exponent.
bool IsDecimal(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

// Read with strtod, not std::from_chars: the library's from_chars for floating point needs
// the maths library, whose loading took 0.3 to 0.4 ms more of the 3.4 ms that a trivial
// run takes from start to exit (measured). The program never sets a locale, so strtod
// reads the point as the C locale does.
bool ParseSeconds(std::string_view text, double& seconds) {
  if (!IsDecimal(text)) return false;
  const std::string copy(text);
  errno = 0;
  seconds = std::strtod(copy.c_str(), nullptr);
  return errno != ERANGE && seconds >= 0 && seconds <= 1e6;
}

bool ParseMaxAnswers(std::string_view text, std::size_t& count) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, count);
  return ec == std::errc{} && ptr == end && count >= 1 && count <= kMaxListedAnswers;
}

bool ParseForm(std::string_view text, NormalForm& form) {
  if (text != "dnf" && text != "cnf") return false;
  form = text == "dnf" ? NormalForm::Dnf : NormalForm::Cnf;
  return true;
}

bool ParseFormat(std::string_view text, AnswerFormat& format) {
  if (text != "text" && text != "latex") return false;
  format = text == "text" ? AnswerFormat::Text : AnswerFormat::Latex;
  return true;
}

std::string TextMistake(std::string_view name, const TextError& error) {
  return std::string(name) + ", знак " + std::to_string(error.Position + 1) + ": " + error.Message;
}

// The function of --expr or --ones, over at least o.Vars variables and as many as the
// rows of --dc need, with those rows don't-care: a row that --ones names is refused
// there, a formula's value there is dropped.
std::string ReadFunctionText(std::string_view name, std::string_view text, bool varsGiven,
                             const DontCareRowsReading& dontCares, Options& o) {
  const bool formula = name == "--expr";
  // Row numbers count in the table of every variable, so a list is read in it at once.
  const int tableVars = std::max(o.Vars, dontCares.VarCount);
  const FunctionTextResult result = formula ? ParseFunctionText(text, kMaxTextVars, o.Vars)
                                            : ParseRowList(text, kMaxTextVars, tableVars);
  if (!result.Function) return TextMistake(name, result.Error);
  const int vars = result.Function->VarCount();
  o.Vars = formula && !varsGiven ? vars : std::max(o.Vars, vars);
  o.Vars = std::max(o.Vars, dontCares.VarCount);
  BooleanFunction function = WidenedFunction(*result.Function, o.Vars);
  if (dontCares.Rows) {
    const BooleanFunction::Rows named = result.Listed & *dontCares.Rows & function.Defined();
    for (int row = 0; row < function.RowCount(); ++row) {
      if (named[static_cast<std::size_t>(row)]) {
        return "строка " + std::to_string(row) +
               " указана и в --ones, и в --dc: на ней функция либо равна " +
               (function.IsOne(row) ? "1" : "0") + ", либо её значение не важно";
      }
      if ((*dontCares.Rows)[static_cast<std::size_t>(row)]) {
        function.SetValue(row, RowValue::DontCare);
      }
    }
  }
  o.Function = function;
  return "";
}

// The function of --column, of o.Vars variables when --vars is given.
std::string ReadColumn(std::string_view bits, bool varsGiven, Options& o) {
  const ColumnReading reading = ReadFunctionColumn(bits);
  if (reading.Fault == ColumnFault::BadCharacter) {
    return "столбец функции " + Quoted(bits) +
           " содержит не только 0, 1 и -; допустимы 0, 1 и знаки безразличной строки -, x, X, *";
  }
  if (!reading.Function || (varsGiven && reading.Function->VarCount() != o.Vars)) {
    const std::string want = varsGiven
                                 ? "для " + std::to_string(o.Vars) + " переменных нужна длина " +
                                       std::to_string(std::size_t{1} << o.Vars)
                                 : "допустима длина 2^N при N от 1 до 8 (2, 4, 8, ..., 256)";
    return "длина столбца функции " + std::to_string(bits.size()) + " не подходит; " + want;
  }
  o.Vars = reading.Function->VarCount();
  o.Function = reading.Function;
  return "";
}

template <class Number>
bool ParseWithin(std::string_view text, Number low, Number high, Number& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end && value >= low && value <= high;
}

// The options that --exercises takes, and that nothing else does.
std::string CheckExerciseOptions(const std::set<std::string_view>& seen, const Options& o) {
  if (o.Exercises == 0) {
    for (const char* name : {"--seed", "--dont-cares"}) {
      if (seen.contains(name)) return std::string(name) + " допустим только вместе с --exercises";
    }
    return "";
  }
  for (const char* name : {"--number", "--column", "--expr", "--ones", "--dc", "--batch", "--trace",
                           "--check", "--exhaustive"}) {
    if (seen.contains(name)) return std::string(name) + " несовместим с --exercises";
  }
  if (o.Vars < kMinExerciseVars || o.Vars > kMaxExerciseVars) {
    return "число переменных " + std::to_string(o.Vars) +
           " не подходит для листка заданий; допустимы целые от 3 до 5 (функции двух "
           "переменных не требуют выбора)";
  }
  return "";
}

}  // namespace

std::optional<std::uint64_t> ParseFunctionNumber(std::string_view text, int n, std::string& error) {
  const std::uint64_t top = TopFunctionNumber(static_cast<unsigned>(n));
  const auto allowed = [top] { return "допустимы целые числа от 0 до " + std::to_string(top); };
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  bool allDigits = !digits.empty();
  for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
  if (!allDigits) {
    error = "номер функции " + Quoted(text) + " не целое число; " + allowed();
    return std::nullopt;
  }
  if (negative && digits.find_first_not_of('0') != std::string_view::npos) {
    error = "номер функции " + Quoted(text) + " меньше 0; " + allowed();
    return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc{} || value > top) {
    error = "номер функции " + Quoted(text) + " больше " + std::to_string(top) + " для " +
            std::to_string(n) + " переменных; " + allowed();
    return std::nullopt;
  }
  (void)ptr;
  return value;
}

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  Options& o = parsed.Values;
  std::set<std::string_view> seen;
  std::string_view numberText, columnText;
  std::string_view functionOption, functionText;  // --expr or --ones, and its text
  std::string_view dontCareText;
  auto fail = [&](std::string message) {
    parsed.Error = std::move(message);
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const bool takesValue = name == "--vars" || name == "--number" || name == "--column" ||
                            name == "--expr" || name == "--ones" || name == "--dc" ||
                            name == "--format" || name == "--form" || name == "--time-limit" ||
                            name == "--max-answers" || name == "--check" || name == "--exercises" ||
                            name == "--seed";
    const bool isFlag = name == "--batch" || name == "--trace" || name == "--help" ||
                        name == "--exhaustive" || name == "--version" || name == "--dont-cares";
    if (!takesValue && !isFlag) {
      return fail(
          "неизвестный параметр " + Quoted(args[i]) +
          "; допустимы --vars, --number, --column, --expr, --ones, --dc, --batch, --trace, "
          "--exhaustive, --time-limit, --max-answers, --format, --form, --check, --exercises, "
          "--seed, --dont-cares, --help, --version");
    }
    if (!seen.insert(name).second) {
      return fail("параметр " + std::string(name) + " указан дважды; каждый допустим один раз");
    }
    if (isFlag && value) {
      return fail("параметр " + std::string(name) + " не принимает значения");
    }
    if (takesValue && !value) {
      if (i + 1 == args.size()) {
        return fail("после " + std::string(name) + " нет значения");
      }
      value = args[++i];
    }
    if (name == "--vars") {
      if (!ParseWithin(*value, 1, kMaxFunctionVars, o.Vars)) {
        return fail("число переменных " + Quoted(*value) +
                    " вне диапазона; допустимы целые от 1 до 8");
      }
    } else if (name == "--number") {
      numberText = *value;
    } else if (name == "--column") {
      columnText = *value;
    } else if (name == "--expr" || name == "--ones") {
      functionOption = name;
      functionText = *value;
    } else if (name == "--dc") {
      dontCareText = *value;
    } else if (name == "--format") {
      if (!ParseFormat(*value, o.Format)) {
        return fail("запись ответов " + Quoted(*value) + " неизвестна; допустимы text и latex");
      }
    } else if (name == "--form") {
      if (!ParseForm(*value, o.Form)) {
        return fail("форма ответов " + Quoted(*value) + " неизвестна; допустимы dnf и cnf");
      }
    } else if (name == "--batch") {
      o.Batch = true;
    } else if (name == "--trace") {
      o.Trace = true;
    } else if (name == "--exhaustive") {
      o.Exhaustive = true;
    } else if (name == "--time-limit") {
      if (!ParseSeconds(*value, o.TimeLimit)) {
        return fail("время поиска " + Quoted(*value) +
                    " не подходит; допустимо число секунд от 0 до 1000000");
      }
    } else if (name == "--check") {
      o.Check = std::string(*value);
    } else if (name == "--exercises") {
      if (!ParseWithin(*value, 1, kMaxExercises, o.Exercises)) {
        return fail("число заданий " + Quoted(*value) + " не подходит; допустимы целые от 1 до " +
                    std::to_string(kMaxExercises));
      }
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      if (!ParseWithin(*value, std::uint32_t{0}, UINT32_MAX, seed)) {
        return fail("зерно " + Quoted(*value) + " не подходит; допустимы целые от 0 до " +
                    std::to_string(UINT32_MAX));
      }
      o.Seed = seed;
    } else if (name == "--dont-cares") {
      o.DontCares = true;
    } else if (name == "--version") {
      o.Version = true;
    } else if (name == "--max-answers") {
      if (!ParseMaxAnswers(*value, o.MaxAnswers)) {
        return fail("число ответов " + Quoted(*value) + " не подходит; допустимы целые от 1 до " +
                    std::to_string(kMaxListedAnswers));
      }
    } else {
      o.Help = true;
    }
  }
  if (o.Help || o.Version) return parsed;
  const bool varsGiven = seen.contains("--vars");
  const bool hasNumber = seen.contains("--number");
  if (hasNumber + seen.contains("--column") + seen.contains("--expr") + seen.contains("--ones") +
          o.Batch >
      1) {
    return fail(
        "--number, --column, --expr, --ones и --batch несовместимы; допустим только один из них");
  }
  if (o.Batch && o.Trace) return fail("--trace несовместим с --batch");
  if (const std::string error = CheckExerciseOptions(seen, o); !error.empty()) return fail(error);
  if (o.Exercises > 0) return parsed;
  if (o.Check && (o.Batch || o.Trace)) {
    return fail(std::string(o.Batch ? "--batch" : "--trace") + " несовместим с --check");
  }
  if (o.Check && o.Format == AnswerFormat::Latex) {
    return fail("--format latex несовместим с --check: вердикт пишется текстом");
  }
  if ((hasNumber || o.Batch) && o.Vars > 5) {
    return fail("число переменных " + std::to_string(o.Vars) +
                " вне диапазона для номера функции; допустимы целые от 1 до 5");
  }
  DontCareRowsReading dontCares;
  if (seen.contains("--dc")) {
    if (functionOption.empty()) {
      return fail(
          "--dc допустим только вместе с --ones или --expr (в --column такие строки пишутся "
          "знаком -)");
    }
    dontCares = ParseDontCareRows(dontCareText, kMaxTextVars);
    if (!dontCares.Rows) return fail(TextMistake("--dc", dontCares.Error));
  }
  std::string error;
  if (hasNumber) {
    const auto number = ParseFunctionNumber(numberText, o.Vars, error);
    if (!number) return fail(error);
    o.Function = FunctionWithNumber(o.Vars, *number);
  } else if (!functionOption.empty()) {
    error = ReadFunctionText(functionOption, functionText, varsGiven, dontCares, o);
  } else if (seen.contains("--column")) {
    error = ReadColumn(columnText, varsGiven, o);
  } else if (!o.Batch) {
    o.Function = SampleFunction(o.Vars);
  }
  if (!error.empty()) return fail(error);
  return parsed;
}

}  // namespace mincard::cli
