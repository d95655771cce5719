/*
 * Turns the command-line arguments into option values, or into one message saying why they cannot
 * be used. A single pass splits each option from its value, refuses unknown and repeated names,
 * and parses the values that stand alone; the texts that describe a function are only set aside,
 * because reading them needs the number of variables, which may be given after them. Then the
 * combinations are checked, and at most one function is built from the text set aside or from the
 * sample. The readers return an empty message on success, and the first failure ends the work, so
 * the order of the checks decides which mistake is reported.
 */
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

namespace {

constexpr Phrase kQuoted{"«%1»", "“%1”"};
// %1 the option, %2 the place, %3 what is wrong
constexpr Phrase kTextMistake{"%1, знак %2: %3", "%1, character %2: %3"};
// %2 the value the row has by --ones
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
constexpr Phrase kColumnLength{
    "длина столбца функции %1 не подходит; допустима длина 2^N при N от 1 до 8 (2, 4, 8, ..., "
    "256)",
    "the function column's length %1 does not fit; the length must be 2^N for N from 1 to 8 (2, "
    "4, 8, ..., 256)"};
constexpr Phrase kOnlyWithExercises{"%1 допустим только вместе с --exercises",
                                    "%1 is allowed only with --exercises"};
constexpr Phrase kCannotCombine{"%1 несовместим с %2", "%1 cannot be used with %2"};
// The range 3 to 5 is written out in both languages, while the check compares with
// kMinExerciseVars and kMaxExerciseVars; changing those constants means changing this text too.
constexpr Phrase kSheetVars{
    "число переменных %1 не подходит для листка заданий; допустимы целые от 3 до 5 (функции двух "
    "переменных не требуют выбора)",
    "the number of variables %1 does not suit an exercise sheet; allowed are whole numbers from 3 "
    "to 5 (functions of two variables need no choice)"};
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
// Both texts spell out the whole list of options, so a new name in ParseOptions has to be added
// here twice.
constexpr Phrase kUnknownOption{
    "неизвестный параметр %1; допустимы --vars, --number, --column, --expr, --ones, --dc, "
    "--batch, --trace, --exhaustive, --time-limit, --max-answers, --format, --form, --check, "
    "--exercises, --seed, --dont-cares, --help, --version",
    "unknown option %1; the options are --vars, --number, --column, --expr, --ones, --dc, "
    "--batch, --trace, --exhaustive, --time-limit, --max-answers, --format, --form, --check, "
    "--exercises, --seed, --dont-cares, --help, --version"};
constexpr Phrase kGivenTwice{"параметр %1 указан дважды; каждый допустим один раз",
                             "option %1 is given twice; each may be given once"};
constexpr Phrase kTakesNoValue{"параметр %1 не принимает значения", "option %1 takes no value"};
constexpr Phrase kNoValue{"после %1 нет значения", "%1 has no value after it"};
constexpr Phrase kBadVars{"число переменных %1 вне диапазона; допустимы целые от 1 до 8",
                          "the number of variables %1 is out of range; allowed are whole numbers "
                          "from 1 to 8"};
constexpr Phrase kBadFormat{"запись ответов %1 неизвестна; допустимы text и latex",
                            "the notation of answers %1 is unknown; allowed are text and latex"};
constexpr Phrase kBadForm{"форма ответов %1 неизвестна; допустимы dnf и cnf",
                          "the form of answers %1 is unknown; allowed are dnf and cnf"};
// The upper limit repeats the 1e6 in ParseSeconds.
constexpr Phrase kBadTimeLimit{
    "время поиска %1 не подходит; допустимо число секунд от 0 до 1000000",
    "the search time %1 does not fit; allowed is a number of seconds from 0 to 1000000"};
// %2 the highest allowed
constexpr Phrase kBadExercises{"число заданий %1 не подходит; допустимы целые от 1 до %2",
                               "the number of exercises %1 does not fit; allowed are whole "
                               "numbers from 1 to %2"};
constexpr Phrase kBadSeed{"зерно %1 не подходит; допустимы целые от 0 до %2",
                          "the seed %1 does not fit; allowed are whole numbers from 0 to %2"};
constexpr Phrase kBadMaxAnswers{"число ответов %1 не подходит; допустимы целые от 1 до %2",
                                "the number of answers %1 does not fit; allowed are whole numbers "
                                "from 1 to %2"};
constexpr Phrase kOneFunction{
    "--number, --column, --expr, --ones и --batch несовместимы; допустим только один из них",
    "--number, --column, --expr, --ones and --batch exclude each other; give only one of them"};
constexpr Phrase kLatexCheck{"--format latex несовместим с --check: вердикт пишется текстом",
                             "--format latex cannot be used with --check: the verdict is written "
                             "as text"};
constexpr Phrase kNumberVars{
    "число переменных %1 вне диапазона для номера функции; допустимы целые от 1 до 5",
    "the number of variables %1 is out of range for a function number; allowed are whole "
    "numbers from 1 to 5"};
constexpr Phrase kDontCaresAlone{
    "--dc допустим только вместе с --ones или --expr (в --column такие строки пишутся знаком -)",
    "--dc is allowed only with --ones or --expr (in --column such rows are written with -)"};

// A number written as std::from_chars reads one: an optional minus, digits with an
// optional fraction, and an optional exponent.
bool IsDecimal(std::string_view text) {
  // The next character to read; each part below moves it on only past what it accepts.
  std::size_t i = 0;
  // Moves past a run of digits and returns its length, which may be 0; the callers decide whether
  // an empty run is allowed.
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  // Digits on both sides of the point count together, so "5." and ".5" pass while "-" and "." have
  // none and are refused.
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  // An exponent, once begun, must have digits: "1e3" and "1e-3" pass, "1e" and "1e+" do not.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over refuses the text: "0x10" stops at the x, with one of four characters read.
  return i == text.size();
}

// Read with strtod, not std::from_chars: the library's from_chars for floating point needs
// the maths library, whose loading took 0.3 to 0.4 ms more of the 3.4 ms that a trivial
// run takes from start to exit (measured). The program never sets a locale, so strtod
// reads the point as the C locale does.
bool ParseSeconds(std::string_view text, double& seconds) {
  // strtod alone would also take leading blanks, a plus sign, hexadecimal, "inf" and "nan", and
  // would stop quietly at trailing letters; this check leaves it plain decimals only.
  if (!IsDecimal(text)) return false;
  // strtod reads up to a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  seconds = std::strtod(copy.c_str(), nullptr);
  // Both ends are allowed, and "-0" passes because minus zero compares equal to 0. The caller's
  // variable has been written even when the result is false.
  return errno != ERANGE && seconds >= 0 && seconds <= 1e6;
}

// The whole text must be digits: from_chars takes no minus for an unsigned type, and a rest such
// as the "k" of "10k" leaves ptr short of end. A number too large for the type fails through ec,
// and 0 parses but is below the lowest allowed.
bool ParseMaxAnswers(std::string_view text, std::size_t& count) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, count);
  return ec == std::errc{} && ptr == end && count >= 1 && count <= kMaxListedAnswers;
}

// Only the exact lower-case words are taken; on any other text the form keeps its value.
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

// The function of --expr or --ones, over at least o.Vars variables and as many as the
// rows of --dc need, with those rows don't-care: a row that --ones names is refused
// there, a formula's value there is dropped.
Message ReadFunctionText(std::string_view name, std::string_view text, bool varsGiven,
                         const DontCareRowsReading& dontCares, Options& o) {
  // The caller passes only --expr or --ones, so whatever is not a formula is a row list.
  const bool formula = name == "--expr";
  // Row numbers count in the table of every variable, so a list is read in it at once.
  const int tableVars = std::max(o.Vars, dontCares.VarCount);
  const FunctionTextResult result = formula ? ParseFunctionText(text, kMaxTextVars, o.Vars)
                                            : ParseRowList(text, kMaxTextVars, tableVars);
  if (!result.Function) return TextMistake(name, result.Error);
  const int vars = result.Function->VarCount();
  // Without --vars a formula sets the number of variables itself, even below what o.Vars held; in
  // the other cases the number can only grow. The rows of --dc may then raise it again: a formula
  // of three variables with rows that need five gives 3 here and 5 after the next line.
  o.Vars = formula && !varsGiven ? vars : std::max(o.Vars, vars);
  o.Vars = std::max(o.Vars, dontCares.VarCount);
  // Widened before the rows are marked, so that the row numbers of --dc count in the final table.
  BooleanFunction function = WidenedFunction(*result.Function, o.Vars);
  if (dontCares.Rows) {
    // Taken before the loop changes any value, so rows turned don't-care on the way do not alter
    // which rows count as named twice.
    const BooleanFunction::Rows named = result.Listed & *dontCares.Rows & function.Defined();
    // Rows go upwards, so the message names the lowest row given twice. The function is still a
    // local copy then, and o.Function stays unset.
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

// The function of --column, of o.Vars variables when --vars is given.
Message ReadColumn(std::string_view bits, bool varsGiven, Options& o) {
  const ColumnReading reading = ReadFunctionColumn(bits);
  // Reported before the length, since a wrong sign makes the length beside the point.
  if (reading.Fault == ColumnFault::BadCharacter) return Fill(kColumnCharacter, {Quoted(bits)});
  // Two cases share this branch: a length that fits no function at all, and one that fits a
  // different number of variables than --vars asks for.
  if (!reading.Function || (varsGiven && reading.Function->VarCount() != o.Vars)) {
    const std::string length = std::to_string(bits.size());
    if (!varsGiven) return Fill(kColumnLength, {length});
    // The needed length is one sign per row: --vars 5 needs 1 << 5 = 32.
    return Fill(kColumnLengthForVars,
                {length, std::to_string(o.Vars), std::to_string(std::size_t{1} << o.Vars)});
  }
  // Without --vars the column decides: 16 signs make it 4.
  o.Vars = reading.Function->VarCount();
  o.Function = reading.Function;
  return {};
}

// Both bounds are included, and the whole text must be used up. A number outside the bounds has
// already been stored in value when this returns false, so a caller must give up on failure and
// not go on with the old value.
template <class Number>
bool ParseWithin(std::string_view text, Number low, Number high, Number& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end && value >= low && value <= high;
}

// The options that --exercises takes, and that nothing else does.
Message CheckExerciseOptions(const std::set<std::string_view>& seen, const Options& o) {
  // 0 means that --exercises was not given, as the option itself accepts nothing below 1.
  if (o.Exercises == 0) {
    for (const char* name : {"--seed", "--dont-cares"}) {
      if (seen.contains(name)) return Fill(kOnlyWithExercises, {name});
    }
    return {};
  }
  for (const char* name : {"--number", "--column", "--expr", "--ones", "--dc", "--batch", "--trace",
                           "--check", "--exhaustive"}) {
    if (seen.contains(name)) return Fill(kCannotCombine, {name, "--exercises"});
  }
  // Checked here and not where --vars is read, because --exercises may come later on the command
  // line.
  if (o.Vars < kMinExerciseVars || o.Vars > kMaxExerciseVars) {
    return Fill(kSheetVars, {std::to_string(o.Vars)});
  }
  return {};
}

}  // namespace

Message Quoted(std::string_view text) {
  return Fill(kQuoted, {ShownText(text, 60)});
}

// Positions count from 0 inside the program and from 1 for the user: Position 4 is shown as
// character 5.
Message TextMistake(std::string_view name, const TextError& error) {
  return Fill(kTextMistake, {std::string(name), std::to_string(error.Position + 1), error.Message});
}

// Reads a number from 0 to the highest for n variables; error is written only when nothing is
// returned. Signs are judged apart from digits so that "-5" is called negative, not "not a whole
// number".
std::optional<std::uint64_t> ParseFunctionNumber(std::string_view text, int n, Message& error) {
  const std::uint64_t top = TopFunctionNumber(static_cast<unsigned>(n));
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // Starts false for an empty text and for a lone "-", which the loop would otherwise let through.
  bool allDigits = !digits.empty();
  for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
  if (!allDigits) {
    error = Fill(kNumberNotWhole, {Quoted(text), std::to_string(top)});
    return std::nullopt;
  }
  // "-0" and "-000" have no digit other than 0 and are read as 0.
  if (negative && digits.find_first_not_of('0') != std::string_view::npos) {
    error = Fill(kNumberNegative, {Quoted(text), std::to_string(top)});
    return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // With only digits left, from_chars can fail just by overflow, so 99999999999999999999, past 64
  // bits, gets the same message as a number merely above top. Leading zeros do no harm.
  if (ec != std::errc{} || value > top) {
    error = Fill(kNumberTooLarge, {Quoted(text), std::to_string(top), std::to_string(n)});
    return std::nullopt;
  }
  (void)ptr;
  return value;
}

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  Options& o = parsed.Values;
  // Holds views into the arguments, which must therefore live through the call. The names are
  // stored after the split at "=", so --vars 3 and --vars=4 count as the same option given twice.
  std::set<std::string_view> seen;
  std::string_view numberText, columnText;
  std::string_view functionOption, functionText;  // --expr or --ones, and its text
  std::string_view dontCareText;
  // Returns a copy of parsed with the error set; the values read so far stay in it, so the caller
  // must look at Error first.
  auto fail = [&](Message message) {
    parsed.Error = std::move(message);
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    // Splits at the first "=", so a value may hold more of them: --expr=a=b gives "a=b". An empty
    // value, as in --expr=, still counts as given and does not take the next argument.
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // These two lists and the chain of branches below must agree: a name listed here without a
    // branch of its own would fall to the last else and ask for the help.
    const bool takesValue = name == "--vars" || name == "--number" || name == "--column" ||
                            name == "--expr" || name == "--ones" || name == "--dc" ||
                            name == "--format" || name == "--form" || name == "--time-limit" ||
                            name == "--max-answers" || name == "--check" || name == "--exercises" ||
                            name == "--seed";
    const bool isFlag = name == "--batch" || name == "--trace" || name == "--help" ||
                        name == "--exhaustive" || name == "--version" || name == "--dont-cares";
    if (!takesValue && !isFlag) {
      return fail(Fill(kUnknownOption, {Quoted(args[i])}));
    }
    if (!seen.insert(name).second) {
      return fail(Fill(kGivenTwice, {std::string(name)}));
    }
    if (isFlag && value) {
      return fail(Fill(kTakesNoValue, {std::string(name)}));
    }
    if (takesValue && !value) {
      if (i + 1 == args.size()) {
        return fail(Fill(kNoValue, {std::string(name)}));
      }
      // The next argument is taken whatever it looks like, which lets --number -5 reach its own
      // message; --vars --batch likewise takes "--batch" as the value. Moving i keeps it from
      // being read again as an option.
      value = args[++i];
    }
    if (name == "--vars") {
      if (!ParseWithin(*value, 1, kMaxFunctionVars, o.Vars)) {
        return fail(Fill(kBadVars, {Quoted(*value)}));
      }
    } else if (name == "--number") {
      numberText = *value;
    } else if (name == "--column") {
      columnText = *value;
    } else if (name == "--expr" || name == "--ones") {
      // One pair of variables serves both options; if both are given the later overwrites the
      // earlier, and the count after the loop refuses the command line.
      functionOption = name;
      functionText = *value;
    } else if (name == "--dc") {
      dontCareText = *value;
    } else if (name == "--format") {
      if (!ParseFormat(*value, o.Format)) {
        return fail(Fill(kBadFormat, {Quoted(*value)}));
      }
    } else if (name == "--form") {
      if (!ParseForm(*value, o.Form)) {
        return fail(Fill(kBadForm, {Quoted(*value)}));
      }
    } else if (name == "--batch") {
      o.Batch = true;
    } else if (name == "--trace") {
      o.Trace = true;
    } else if (name == "--exhaustive") {
      o.Exhaustive = true;
    } else if (name == "--time-limit") {
      if (!ParseSeconds(*value, o.TimeLimit)) {
        return fail(Fill(kBadTimeLimit, {Quoted(*value)}));
      }
    } else if (name == "--check") {
      // Copied, because the values are returned to the caller while the argument texts are only
      // viewed.
      o.Check = std::string(*value);
    } else if (name == "--exercises") {
      if (!ParseWithin(*value, 1, kMaxExercises, o.Exercises)) {
        return fail(Fill(kBadExercises, {Quoted(*value), std::to_string(kMaxExercises)}));
      }
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      // The low bound is typed so that both bounds and seed give the template one Number; a plain
      // 0 would not compile.
      if (!ParseWithin(*value, std::uint32_t{0}, UINT32_MAX, seed)) {
        return fail(Fill(kBadSeed, {Quoted(*value), std::to_string(UINT32_MAX)}));
      }
      // Stored in an optional, so that a seed of 0 differs from none given.
      o.Seed = seed;
    } else if (name == "--dont-cares") {
      o.DontCares = true;
    } else if (name == "--version") {
      o.Version = true;
    } else if (name == "--max-answers") {
      if (!ParseMaxAnswers(*value, o.MaxAnswers)) {
        return fail(Fill(kBadMaxAnswers, {Quoted(*value), std::to_string(kMaxListedAnswers)}));
      }
    } else {
      // Only --help is left here.
      o.Help = true;
    }
  }
  // Comes after the loop, so a malformed option still fails beside --help, while clashes between
  // options no longer matter.
  if (o.Help || o.Version) return parsed;
  const bool varsGiven = seen.contains("--vars");
  const bool hasNumber = seen.contains("--number");
  // Each term is a bool and adds 0 or 1. A sum of 0 is fine, as the sample function then stands
  // in.
  if (hasNumber + seen.contains("--column") + seen.contains("--expr") + seen.contains("--ones") +
          o.Batch >
      1) {
    return fail(kOneFunction);
  }
  if (o.Batch && o.Trace) return fail(Fill(kCannotCombine, {"--trace", "--batch"}));
  // Must run even without --exercises, since it also refuses --seed and --dont-cares given alone.
  if (Message error = CheckExerciseOptions(seen, o); !error.Empty()) return fail(std::move(error));
  if (o.Exercises > 0) return parsed;
  if (o.Check && (o.Batch || o.Trace)) {
    // Batch and trace together were refused above, so exactly one of them is set here.
    return fail(Fill(kCannotCombine, {o.Batch ? "--batch" : "--trace", "--check"}));
  }
  if (o.Check && o.Format == AnswerFormat::Latex) return fail(kLatexCheck);
  // Tested after the loop, since --vars may follow --number; the other ways to give a function are
  // not held to 5.
  if ((hasNumber || o.Batch) && o.Vars > 5) {
    return fail(Fill(kNumberVars, {std::to_string(o.Vars)}));
  }
  DontCareRowsReading dontCares;
  if (seen.contains("--dc")) {
    // Tests the option's name and not its text, so an empty formula goes on to its parser and gets
    // that message.
    if (functionOption.empty()) {
      return fail(kDontCaresAlone);
    }
    // Read before the function, because these rows can raise the number of variables its table
    // needs.
    dontCares = ParseDontCareRows(dontCareText, kMaxTextVars);
    if (!dontCares.Rows) return fail(TextMistake("--dc", dontCares.Error));
  }
  Message error;
  if (hasNumber) {
    const auto number = ParseFunctionNumber(numberText, o.Vars, error);
    if (!number) return fail(error);
    o.Function = FunctionWithNumber(o.Vars, *number);
  } else if (!functionOption.empty()) {
    error = ReadFunctionText(functionOption, functionText, varsGiven, dontCares, o);
  } else if (seen.contains("--column")) {
    error = ReadColumn(columnText, varsGiven, o);
  } else if (!o.Batch) {
    // With --batch the function stays unset, as each input line brings its own.
    o.Function = SampleFunction(o.Vars);
  }
  // Only the text and column readers can leave an error here; a bad number has returned already.
  if (!error.Empty()) return fail(std::move(error));
  return parsed;
}

}  // namespace mincard::cli
