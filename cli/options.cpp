/*
 * Turns the command line into one Options value or the message about the first mistake found. A
 * table of descriptors ties each option name to the flag it sets or the function that reads its
 * value. ParseOptions walks the arguments from left to right, fills the options as it goes and
 * notes in a map what was given, so that later checks can tell a typed option from a default. The
 * checks of combinations come after the walk, and the function's own text is read last, because it
 * needs the final number of variables wherever --vars stood.
 */
#include "cli/options.h"

#include <map>

#include "cli/function_options.h"
#include "cli/option_values.h"
#include "engine/answer_list.h"
#include "entry/exercise_set.h"
#include "entry/function_number.h"
#include "entry/function_text.h"
#include "entry/pla.h"
#include "entry/sample_function.h"

namespace mincard::cli {

namespace {

constexpr Phrase kOnlyWithExercises{"%1 допустим только вместе с --exercises",
                                    "%1 is allowed only with --exercises"};
// Either place can hold more than an option name: CheckPla also fills in "--format pla".
constexpr Phrase kCannotCombine{"%1 несовместим с %2", "%1 cannot be used with %2"};
// The bounds are spelled out in both texts, while CheckExerciseOptions compares with
// kMinExerciseVars and kMaxExerciseVars, so a change of the constants needs a change here too.
constexpr Phrase kSheetVars{
    "число переменных %1 не подходит для листка заданий; допустимы целые от 3 до 6 (функции двух "
    "переменных не требуют выбора)",
    "the number of variables %1 does not suit an exercise sheet; allowed are whole numbers from 3 "
    "to 6 (functions of two variables need no choice)"};
// %2 every option, in the order of the table
constexpr Phrase kUnknownOption{"неизвестный параметр %1; допустимы %2",
                                "unknown option %1; the options are %2"};
constexpr Phrase kGivenTwice{"параметр %1 указан дважды; каждый допустим один раз",
                             "option %1 is given twice; each may be given once"};
constexpr Phrase kTakesNoValue{"параметр %1 не принимает значения", "option %1 takes no value"};
constexpr Phrase kNoValue{"после %1 нет значения", "%1 has no value after it"};
// The upper bound is spelled out here, but the test uses kMaxFunctionVars; the two have to stay in
// step.
constexpr Phrase kBadVars{"число переменных %1 вне диапазона; допустимы целые от 1 до 8",
                          "the number of variables %1 is out of range; allowed are whole numbers "
                          "from 1 to 8"};
constexpr Phrase kBadFormat{
    "запись ответов %1 неизвестна; допустимы text, latex и pla",
    "the notation of answers %1 is unknown; allowed are text, latex and pla"};
// %2 the most outputs a PLA has
constexpr Phrase kBadOutput{"номер выхода %1 не подходит; допустимы целые от 1 до %2",
                            "the output %1 does not fit; allowed are whole numbers from 1 to %2"};
constexpr Phrase kOutputAlone{"--output допустим только вместе с --pla",
                              "--output is allowed only with --pla"};
constexpr Phrase kBadNotation{
    "нотация %1 неизвестна; допустимы card, prime, bar, logic и c",
    "the notation %1 is unknown; allowed are card, prime, bar, logic and c"};
constexpr Phrase kBadForm{"форма ответов %1 неизвестна; допустимы dnf и cnf",
                          "the form of answers %1 is unknown; allowed are dnf and cnf"};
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
// %1 latex or pla
constexpr Phrase kFormatCheck{"--format %1 несовместим с --check: вердикт пишется текстом",
                              "--format %1 cannot be used with --check: the verdict is written "
                              "as text"};
// The 5 here has to agree with the literal 5 that CheckTogether compares with.
constexpr Phrase kNumberVars{
    "число переменных %1 вне диапазона для номера функции; допустимы целые от 1 до 5",
    "the number of variables %1 is out of range for a function number; allowed are whole "
    "numbers from 1 to 5"};
constexpr Phrase kDontCaresAlone{
    "--dc допустим только вместе с --ones или --expr (в --column такие строки пишутся знаком -)",
    "--dc is allowed only with --ones or --expr (in --column such rows are written with -)"};

// Whether an option belongs to an exercise sheet.
enum class OnSheet { Also, Only, Never };

// An option of the command line: its name and how it is read. A flag sets its member of
// the options; any other option takes a value, which Read reads into the options at once,
// saying what is wrong with it. The options that give the function have neither, since
// their texts are read once the whole command line is known.
struct Option {
  // Written with its leading dashes, since it is compared whole with what stands before any '=' in
  // the argument.
  std::string_view Name;
  // A null pointer means that the option needs a value; ParseOptions decides by this member alone.
  bool Options::*Flag = nullptr;
  // An empty message means success. Where this is null and Flag is too, the value just waits in
  // the Given map for ReadFunction.
  Message (*Read)(std::string_view value, Options& o) = nullptr;
  // Also lets the option stand with or without --exercises, Only demands --exercises, and Never
  // excludes it.
  OnSheet Sheet = OnSheet::Also;
};

// Each option given, with its value as typed (empty for a flag).
using Given = std::map<const Option*, std::string_view>;

constexpr Option kVars{.Name = "--vars", .Read = [](std::string_view value, Options& o) {
                         // ParseWithin stores the number before it tests the range, so "--vars 0"
                         // leaves 0 in Vars beside the error. The options must not be used once an
                         // error is set.
                         return ParseWithin(value, 1, kMaxFunctionVars, o.Vars)
                                    ? Message()
                                    : Fill(kBadVars, {Quoted(value)});
                       }};
// The text waits for the whole command line, so "--number 5 --vars 2" means the same as "--vars 2
// --number 5".
constexpr Option kNumber{.Name = "--number", .Sheet = OnSheet::Never};
constexpr Option kColumn{.Name = "--column", .Sheet = OnSheet::Never};
constexpr Option kExpr{.Name = "--expr", .Sheet = OnSheet::Never};
constexpr Option kOnes{.Name = "--ones", .Sheet = OnSheet::Never};
constexpr Option kDc{.Name = "--dc", .Sheet = OnSheet::Never};
constexpr Option kPla{.Name = "--pla",
                      .Read =
                          [](std::string_view value, Options& o) {
                            // Just the name is kept here; the file is opened when the program
                            // runs, so a file that cannot be read is reported then and not by
                            // ParseOptions.
                            o.PlaFile = std::string(value);
                            return Message();
                          },
                      .Sheet = OnSheet::Never};
constexpr Option kFile{.Name = "--file",
                       .Read =
                           [](std::string_view value, Options& o) {
                             o.FunctionFile = std::string(value);
                             return Message();
                           },
                       .Sheet = OnSheet::Never};
constexpr Option kOutput{
    .Name = "--output",
    .Read =
        [](std::string_view value, Options& o) {
          // The number goes through a local variable, so PlaOutput is set only after the range
          // test has passed.
          int output = 0;
          if (!ParseWithin(value, 1, kMaxPlaOutputs, output)) {
            return Fill(kBadOutput, {Quoted(value), std::to_string(kMaxPlaOutputs)});
          }
          o.PlaOutput = output;
          return Message();
        },
    .Sheet = OnSheet::Never};
constexpr Option kBatch{.Name = "--batch", .Flag = &Options::Batch, .Sheet = OnSheet::Never};
constexpr Option kTrace{.Name = "--trace", .Flag = &Options::Trace, .Sheet = OnSheet::Never};
constexpr Option kExhaustive{
    .Name = "--exhaustive", .Flag = &Options::Exhaustive, .Sheet = OnSheet::Never};
constexpr Option kTimeLimit{
    .Name = "--time-limit", .Read = [](std::string_view value, Options& o) {
      return ParseSeconds(value, o.TimeLimit) ? Message() : Fill(kBadTimeLimit, {Quoted(value)});
    }};
constexpr Option kMaxAnswers{
    .Name = "--max-answers", .Read = [](std::string_view value, Options& o) {
      // ParseWithin deduces a single Number type from both bounds and the target, so the 1 has to
      // be a std::size_t; a plain 1 would be an int and the deduction would fail.
      return ParseWithin(value, std::size_t{1}, kMaxListedAnswers, o.MaxAnswers)
                 ? Message()
                 : Fill(kBadMaxAnswers, {Quoted(value), std::to_string(kMaxListedAnswers)});
    }};
constexpr Option kFormat{.Name = "--format", .Read = [](std::string_view value, Options& o) {
                           return ParseFormat(value, o.Format) ? Message()
                                                               : Fill(kBadFormat, {Quoted(value)});
                         }};
constexpr Option kNotation{.Name = "--notation", .Read = [](std::string_view value, Options& o) {
                             const auto notation = NotationNamed(value);
                             if (!notation) return Fill(kBadNotation, {Quoted(value)});
                             o.AnswerNotation = *notation;
                             return Message();
                           }};
constexpr Option kForm{.Name = "--form", .Read = [](std::string_view value, Options& o) {
                         return ParseForm(value, o.Form) ? Message()
                                                         : Fill(kBadForm, {Quoted(value)});
                       }};
constexpr Option kCheck{.Name = "--check",
                        .Read =
                            [](std::string_view value, Options& o) {
                              o.Check = std::string(value);
                              return Message();
                            },
                        .Sheet = OnSheet::Never};
constexpr Option kExercises{.Name = "--exercises", .Read = [](std::string_view value, Options& o) {
                              // Zero is refused, which lets the later checks read Exercises == 0
                              // as "no sheet was asked for".
                              return ParseWithin(value, 1, kMaxExercises, o.Exercises)
                                         ? Message()
                                         : Fill(kBadExercises,
                                                {Quoted(value), std::to_string(kMaxExercises)});
                            }};
constexpr Option kSeed{.Name = "--seed",
                       .Read =
                           [](std::string_view value, Options& o) {
                             std::uint32_t seed = 0;
                             if (!ParseWithin(value, std::uint32_t{0}, UINT32_MAX, seed)) {
                               return Fill(kBadSeed, {Quoted(value), std::to_string(UINT32_MAX)});
                             }
                             // An explicit 0 is a seed like any other: RunExercises asks whether
                             // Seed is set, not whether it is nonzero, and draws a random one
                             // otherwise.
                             o.Seed = seed;
                             return Message();
                           },
                       .Sheet = OnSheet::Only};
constexpr Option kDontCares{
    .Name = "--dont-cares", .Flag = &Options::DontCares, .Sheet = OnSheet::Only};
constexpr Option kHelp{.Name = "--help", .Flag = &Options::Help};
constexpr Option kVersion{.Name = "--version", .Flag = &Options::Version};

// Every option, in the order in which the messages name them.
constexpr const Option* kOptions[] = {
    &kVars,   &kNumber, &kColumn,    &kExpr,       &kOnes,      &kDc,         &kFile,    &kPla,
    &kOutput, &kBatch,  &kTrace,     &kExhaustive, &kTimeLimit, &kMaxAnswers, &kFormat,  &kNotation,
    &kForm,   &kCheck,  &kExercises, &kSeed,       &kDontCares, &kHelp,       &kVersion,
};

// The match is exact, without abbreviations, and an unknown name gives null. The address returned
// is also the option's key in Given, so it has to point at the table's own constants and not at
// copies.
const Option* OptionNamed(std::string_view name) {
  for (const Option* option : kOptions) {
    if (option->Name == name) return option;
  }
  return nullptr;
}

std::string OptionNames() {
  std::string names;
  for (const Option* option : kOptions) {
    if (!names.empty()) names += ", ";
    names += option->Name;
  }
  return names;
}

Message Named(const Option& option) {
  return std::string(option.Name);
}

// The options that --exercises takes, and that nothing else does, checked in the
// order of the table.
Message CheckExerciseOptions(const Given& given, const Options& o) {
  // This pass must come before the early return below, because it is the one that matters without
  // a sheet: "--seed 7" alone is refused here.
  for (const Option* option : kOptions) {
    if (!given.contains(option)) continue;
    if (o.Exercises == 0 && option->Sheet == OnSheet::Only) {
      return Fill(kOnlyWithExercises, {Named(*option)});
    }
  }
  if (o.Exercises == 0) return {};
  // With a sheet, the options marked Never are refused, so "--exercises 3 --trace" stops at
  // --trace.
  for (const Option* option : kOptions) {
    if (given.contains(option) && option->Sheet == OnSheet::Never) {
      return Fill(kCannotCombine, {Named(*option), Named(kExercises)});
    }
  }
  // Vars is tested even when --vars was not typed, as the default has to suit a sheet too.
  // "--exercises 3 --vars 2" passes the reader of --vars and is refused here.
  if (o.Vars < kMinExerciseVars || o.Vars > kMaxExerciseVars) {
    return Fill(kSheetVars, {std::to_string(o.Vars)});
  }
  return {};
}

// The function of the options that give one, once every option is read.
Message ReadFunction(const Given& given, Options& o) {
  // Vars holds a number either way, so only the map can tell the readers below whether the user
  // chose it.
  const bool varsGiven = given.contains(&kVars);
  DontCareRowsReading dontCares;
  // CheckTogether has already refused --expr together with --ones, so the order of these two tests
  // decides nothing.
  const Option* text = given.contains(&kExpr) ? &kExpr : given.contains(&kOnes) ? &kOnes : nullptr;
  // The don't-care rows are read before the function, because ReadFunctionText takes them as an
  // argument; without --dc it gets the empty reading.
  if (given.contains(&kDc)) {
    if (!text) return kDontCaresAlone;
    dontCares = ParseDontCareRows(given.at(&kDc), kMaxTextVars);
    if (!dontCares.Rows) return TextMistake(kDc.Name, dontCares.Error);
  }
  if (given.contains(&kNumber)) {
    Message error;
    const auto number = ParseFunctionNumber(given.at(&kNumber), o.Vars, error);
    if (number) o.Function = FunctionWithNumber(o.Vars, *number);
    // On success this is still the empty message. On failure Function stays unset, and the error
    // is all that tells the caller so.
    return error;
  }
  if (text) {
    return ReadFunctionText(text->Name, text == &kExpr, given.at(text), varsGiven, dontCares, o);
  }
  if (given.contains(&kColumn)) return ReadColumn(given.at(&kColumn), varsGiven, o);
  // With no source at all, the sample function fills the gap, since RunOne and RunCheck
  // dereference Function. For --batch, --pla and --file it stays unset: their functions come from
  // the input later.
  if (!o.Batch && !o.PlaFile && !o.FunctionFile) o.Function = SampleFunction(o.Vars);
  return {};
}

// What --pla, --output and --format pla take.
Message CheckPla(const Given& given, const Options& o) {
  if (o.PlaOutput && !o.PlaFile) return kOutputAlone;
  // Having --pla in the inner list catches the pair --file and --pla in the first round; the test
  // option != file keeps --pla from clashing with itself in the second.
  for (const Option* file : {&kFile, &kPla}) {
    if (!given.contains(file)) continue;
    for (const Option* option : {&kVars, &kNumber, &kColumn, &kExpr, &kOnes, &kPla}) {
      if (option != file && given.contains(option)) {
        return Fill(kCannotCombine, {Named(*option), Named(*file)});
      }
    }
  }
  if (o.FunctionFile && o.Batch) return Fill(kCannotCombine, {Named(kBatch), Named(kFile)});
  if (o.PlaFile) {
    // With --batch each output of the PLA gets its line, so choosing one of them contradicts it.
    if (o.PlaOutput && o.Batch) return Fill(kCannotCombine, {Named(kOutput), Named(kBatch)});
  }
  if (o.Format != AnswerFormat::Pla) return {};
  const Message pla = std::string(kFormat.Name) + " pla";
  // This is the test for which CheckTogether calls CheckPla for a sheet as well; the file options
  // above were already refused there as Never.
  if (o.Exercises > 0) return Fill(kCannotCombine, {pla, Named(kExercises)});
  for (const Option* option : {&kBatch, &kTrace, &kNotation}) {
    if (given.contains(option)) return Fill(kCannotCombine, {Named(*option), pla});
  }
  return {};
}

// What the options ask for together.
Message CheckTogether(const Given& given, Options& o) {
  int functions = 0;
  for (const Option* option : {&kNumber, &kColumn, &kExpr, &kOnes, &kBatch}) {
    // Each option present adds 1, so "--ones" with "--expr" makes 2 and is refused. --batch counts
    // too, as its lines are functions themselves.
    functions += given.contains(option);
  }
  if (functions > 1) return kOneFunction;
  if (o.Batch && o.Trace) return Fill(kCannotCombine, {Named(kTrace), Named(kBatch)});
  if (Message error = CheckExerciseOptions(given, o); !error.Empty()) return error;
  // A sheet draws its own functions, so the path ends here without ReadFunction and Function stays
  // unset.
  if (o.Exercises > 0) return CheckPla(given, o);
  if (o.Check && (o.Batch || o.Trace)) {
    // At most one of the two can be set here, because --trace with --batch was refused above.
    return Fill(kCannotCombine, {Named(o.Batch ? kBatch : kTrace), Named(kCheck)});
  }
  // Tested before CheckPla, so that --check with --format pla gets the message about the verdict.
  if (o.Check && o.Format != AnswerFormat::Text) {
    return Fill(kFormatCheck, {o.Format == AnswerFormat::Latex ? "latex" : "pla"});
  }
  // A function number has a narrower range than --vars itself: "--vars 6" is fine with --column
  // but stops here with --number.
  if (given.contains(&kNumber) && o.Vars > 5) return Fill(kNumberVars, {std::to_string(o.Vars)});
  if (Message error = CheckPla(given, o); !error.Empty()) return error;
  // Reading comes last because it relies on the checks above: at most one source of the function,
  // and a number of variables that suits --number.
  return ReadFunction(given, o);
}

}  // namespace

// The first mistake ends the walk, and Values may then be half filled, so callers must look at
// Error first. The map holds views into args, whose characters have to outlive the call's work.
ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  Options& o = parsed.Values;
  Given given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    // The split is at the first '=', so "--expr=a=b" gives the name --expr and the value "a=b". An
    // empty value still counts as one: "--batch=" is refused as a flag with a value.
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const Option* option = OptionNamed(name);
    if (!option) {
      parsed.Error = Fill(kUnknownOption, {Quoted(args[i]), OptionNames()});
    } else if (given.contains(option)) {
      parsed.Error = Fill(kGivenTwice, {Named(*option)});
    } else if (option->Flag && value) {
      parsed.Error = Fill(kTakesNoValue, {Named(*option)});
    } else if (option->Flag) {
      given[option] = "";
      o.*option->Flag = true;
    } else if (!value && i + 1 == args.size()) {
      parsed.Error = Fill(kNoValue, {Named(*option)});
    } else {
      // Without '=' the next argument is taken whatever it looks like, so in "--check --trace" the
      // second word is the value of --check. The branch above guarantees that there is a next
      // argument to step to.
      given[option] = value ? *value : args[++i];
      if (option->Read) parsed.Error = option->Read(given[option], o);
    }
    if (!parsed.Error.Empty()) return parsed;
  }
  // Form has a value in any case; this records that the user chose it, so that the form found in a
  // file does not replace it.
  o.FormGiven = given.contains(&kForm);
  // Help and version skip the checks of combinations, so "--help --batch --trace" still prints the
  // help, while an unknown option beside --help has already ended the walk with an error.
  if (!o.Help && !o.Version) parsed.Error = CheckTogether(given, o);
  return parsed;
}

}  // namespace mincard::cli
