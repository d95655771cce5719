// mincard-cli: the method of the minimizing card from the command line.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/inputs.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/report.h"
#include "engine/answer_check.h"
#include "engine/answer_latex.h"
#include "engine/method.h"
#include "engine/verdict_text.h"
#include "entry/answer_notation.h"
#include "entry/exercise_sheet.h"
#include "entry/function_number.h"
#include "entry/normal_form_text.h"
#include "entry/pla.h"
#include "texts/language.h"
#include "texts/message.h"

namespace mincard::cli {
namespace {

constexpr int kNotShortest = 1;  // --check: the answer is longer or another function
constexpr int kBadInput = 2;
constexpr int kUnfinished = 3;  // no complete list: too many answers or combinations, out of
                                // time or out of memory
constexpr int kInputOutputFailed = 4;

constexpr Phrase kHelpHint{"%1 (справка: mincard-cli --help)", "%1 (help: mincard-cli --help)"};
constexpr Phrase kWriteFailed{"не удалось записать стандартный вывод: %1",
                              "could not write standard output: %1"};
constexpr Phrase kReadFailed{"не удалось прочитать стандартный ввод после строки %1: %2",
                             "could not read standard input after line %1: %2"};
// %1 the line of --batch, %2 what is wrong with it
constexpr Phrase kBatchLine{"строка %1: %2", "line %1: %2"};
// %1 the output of --batch --pla, %2 why it has no answers
constexpr Phrase kBatchOutput{"выход %1: %2", "output %1: %2"};
constexpr Phrase kLineTooLong{
    "длиннее %1 байт, а номер и столбец функции короче: %2; дальше ввод не читается",
    "longer than %1 bytes, longer than a function number or column: %2; the rest of the input "
    "is not read"};
// %1 the combinations, %2 the most that are tried
constexpr Phrase kTooManyCombinations{
    "комбинаций кандидатов слишком много для перебора: %1 (перебор возможен до %2)",
    "too many combinations of candidates to try: %1 (at most %2 can be tried)"};
constexpr Phrase kMoreThan{"больше %1", "more than %1"};
constexpr Phrase kEnumerationTimedOut{"перебор не уложился в %1 с (--time-limit)",
                                      "the enumeration took more than %1 s (--time-limit)"};
constexpr Phrase kSearchTimedOut{"поиск ответов не уложился в %1 с (--time-limit)",
                                 "the search for answers took more than %1 s (--time-limit)"};
constexpr Phrase kTooManyAnswers{
    "кратчайших ответов больше %1 (--max-answers), список не составлен",
    "more shortest answers than %1 (--max-answers), so no list is made"};
// %1 what was tried, %2 how many, %3 the length of the shortest answer found, %4 the
// number of such answers
constexpr Phrase kProgress{
    "; %1: %2, кратчайший найденный ответ: %3, таких ответов найдено: %4; неполный список не "
    "выводится",
    "; %1: %2, the shortest answer found: %3, answers of that length found: %4; a list that is "
    "not complete is not printed"};
constexpr Phrase kCombinationsTried{"проверено комбинаций", "combinations tried"};
constexpr Phrase kBranchesTried{"проверено ветвей поиска", "search branches tried"};
constexpr Phrase kDnfLength{"%1 знаков", "%1 characters"};
// The length of a CNF is counted in the DNF of the negation that the search builds.
constexpr Phrase kCnfLength{"%1 знаков (в записи ДНФ отрицания функции)",
                            "%1 characters (in the DNF of the function's negation)"};
// Only the functions of three variables without don't-care rows run short, and the draws
// then find them all. %1 the variables, %2 how many there are
constexpr Phrase kFewExercises{
    "функций %1 переменных без безразличных строк, стоящих решения, всего %2; попросите не "
    "больше %2 заданий, больше переменных или --dont-cares",
    "only %2 functions of %1 variables without don't-care rows are worth solving; ask for at "
    "most %2 exercises, more variables or --dont-cares"};
constexpr Phrase kOutOfMemory{
    "не хватило памяти, список ответов не составлен (меньшее --max-answers ограничит его размер); "
    "неполный список не выводится",
    "out of memory, so no list of answers is made (a smaller --max-answers limits its size); a "
    "list that is not complete is not printed"};

// The language of the messages and notes: the one the environment asks for.
Language UserLanguage() {
  static const Language language = LanguageOfEnvironment();
  return language;
}

// One line on standard error. The tool has no stream objects, whose set-up at start
// would take longer than the work on a small function.
void Complain(const Message& message) {
  const std::string line = "mincard-cli: " + message.In(UserLanguage()) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Seconds as the user would write them: 10, 0.5, 1e+06.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

int OutputFailed(const Output& output) {
  Complain(Fill(kWriteFailed, {output.Error()}));
  return kInputOutputFailed;
}

// Why step 10 gave no list, or an empty message when it gave one.
Message Unfinished(const AnswerOutcome& outcome, const Options& options) {
  if (outcome.TooManyCombinations) {
    const Message combinations = outcome.Combinations == UINT64_MAX
                                     ? Fill(kMoreThan, {std::to_string(UINT64_MAX)})
                                     : Message(std::to_string(outcome.Combinations));
    return Fill(kTooManyCombinations, {combinations, std::to_string(kMaxEnumeratedCombinations)});
  }
  if (!outcome.TimedOut && !outcome.TooManyAnswers) return {};
  const SearchProgress& p = outcome.Progress;
  Message text;
  if (outcome.TimedOut) {
    text = Fill(options.Exhaustive ? kEnumerationTimedOut : kSearchTimedOut,
                {Seconds(options.TimeLimit)});
  } else {
    text = Fill(kTooManyAnswers, {std::to_string(options.MaxAnswers)});
  }
  const bool cnf = options.Form == NormalForm::Cnf;
  return text +
         Fill(kProgress,
              {options.Exhaustive ? kCombinationsTried : kBranchesTried, std::to_string(p.Nodes),
               Fill(cnf ? kCnfLength : kDnfLength, {std::to_string(p.BestLength)}),
               std::to_string(p.SetsAtBest)});
}

void ChooseSearch(Method& method, const Options& options) {
  method.SetForm(options.Form);
  const SearchLimits limits{options.TimeLimit, options.MaxAnswers};
  if (options.Exhaustive) {
    method.UseExhaustiveEnumeration(limits);
  } else {
    method.UseExactSearch(limits);
  }
}

// Runs steps 0 to 10 on the function; the trace, when asked for, is appended to out.
void Solve(Method& method, const BooleanFunction& function, std::string* trace) {
  method.Restart(static_cast<std::uint8_t>(function.VarCount()));
  method.SetFunction(function);
  while (method.Next()) {
    const Step step = method.CurrentStep();
    if (!trace || step == kLastStep) continue;
    if (step == Step::BuildCard) AppendTraceColumns(*trace, method.GetCard());
    AppendTraceStep(*trace, method.GetCard(), step, function);
  }
}

// The longest line --batch reads: a column has at most 256 signs and a function number
// at most 20 digits, and this leaves room for leading zeros while a line without an end
// (say from /dev/zero) is refused before it fills the memory.
constexpr std::size_t kMaxBatchLine = 300;

enum class LineRead { Line, End, TooLong };

// One line of standard input without its line end (\n or \r\n); End at the end of the
// input or when it cannot be read, which ferror(stdin) tells apart. TooLong as soon as
// the line has more than kMaxBatchLine bytes, with the first of them in line.
LineRead ReadLine(std::string& line) {
  line.clear();
  const auto ended = [&line] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.size() > kMaxBatchLine ? LineRead::TooLong : LineRead::Line;
  };
  for (int c; (c = std::getc(stdin)) != EOF;) {
    if (c == '\n') return ended();
    if (line.size() > kMaxBatchLine) return LineRead::TooLong;  // not even a \r\n follows
    line += static_cast<char>(c);
  }
  return !line.empty() && !std::ferror(stdin) ? ended() : LineRead::End;
}

int RunBatch(const Options& options, Output& output) {
  const int vars = options.Vars;
  Method method;
  ChooseSearch(method, options);
  std::string line;
  Answer answer;  // each answer in turn
  AnswerTextWriter writer;
  int status = 0;
  long lineNumber = 0;
  for (LineRead read; (read = ReadLine(line)) != LineRead::End;) {
    ++lineNumber;
    const auto where = [lineNumber](const Message& what) {
      return Fill(kBatchLine, {std::to_string(lineNumber), what});
    };
    if (read == LineRead::TooLong) {
      Complain(where(Fill(kLineTooLong, {std::to_string(kMaxBatchLine), Quoted(line)})));
      return output.Close() ? kBadInput : OutputFailed(output);
    }
    Message error;
    const auto function = BatchLineFunction(line, vars, error);
    if (!function) {
      Complain(where(error));
      status = kBadInput;
      continue;
    }
    Solve(method, *function, nullptr);
    if (const Message why = Unfinished(method.Outcome(), options); !why.Empty()) {
      Complain(where(why));
      if (status == 0) status = kUnfinished;
      continue;
    }
    AppendBatchLine(output.Pending(), line, method.Outcome().List, options.Format,
                    options.AnswerNotation, answer, writer);
    if (!output.Flow()) return OutputFailed(output);
  }
  if (std::ferror(stdin)) {
    const std::string reason = std::strerror(errno);
    Complain(Fill(kReadFailed, {std::to_string(lineNumber), reason}));
    output.Close();
    return kInputOutputFailed;
  }
  return output.Close() ? status : OutputFailed(output);
}

// With --pla: a line for each output, numbered from 1.
int RunPlaBatch(const Options& options, const std::vector<BooleanFunction>& outputs,
                Output& output) {
  Method method;
  ChooseSearch(method, options);
  Answer answer;
  AnswerTextWriter writer;
  int status = 0;
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    Solve(method, outputs[k], nullptr);
    if (const Message why = Unfinished(method.Outcome(), options); !why.Empty()) {
      Complain(Fill(kBatchOutput, {number, why}));
      status = kUnfinished;
      continue;
    }
    AppendBatchLine(output.Pending(), number, method.Outcome().List, options.Format,
                    options.AnswerNotation, answer, writer);
    if (!output.Flow()) return OutputFailed(output);
  }
  return output.Close() ? status : OutputFailed(output);
}

int RunOne(const Options& options, Output& output) {
  Method method;
  ChooseSearch(method, options);
  std::string trace;
  Solve(method, *options.Function, options.Trace ? &trace : nullptr);
  if (const Message why = Unfinished(method.Outcome(), options); !why.Empty()) {
    Complain(why);
    return kUnfinished;
  }
  output.Pending() += trace;
  const AnswerList& list = method.Outcome().List;
  Answer answer;
  if (options.Format == AnswerFormat::Pla) {
    // The first answer, for a tool that takes one.
    list.Read(0, answer);
    output.Pending() += AnswerPla(answer);
    return output.Close() ? 0 : OutputFailed(output);
  }
  const bool latex = options.Format == AnswerFormat::Latex;
  if (latex) output.Pending() += kLatexListBegin;
  // The answers hold for the defined rows alone: the block says first which rows those are.
  if (latex && options.Function->DontCares().any()) {
    output.Pending() += "F &= ";
    AppendRowListRows(output.Pending(), *options.Function);
    output.Pending() += " \\\\\n";
  }
  AnswerTextWriter writer;
  writer.SetCommonStart(list.Unique());
  for (std::size_t i = 0; i < list.Size(); ++i) {
    list.Read(i, answer);
    AppendAnswerLine(output.Pending(), answer, i + 1 == list.Size(), options.Format,
                     options.AnswerNotation, writer);
    if (!output.Flow()) return OutputFailed(output);
  }
  if (latex) output.Pending() += kLatexListEnd;
  return output.Close() ? 0 : OutputFailed(output);
}

// The verdict on the answer of --check, read as a form of the function's variables.
int RunCheck(const Options& options, Output& output) {
  const BooleanFunction& function = *options.Function;
  const NormalFormReading reading =
      ParseNormalFormText(*options.Check, options.Form, function.VarCount());
  if (!reading.Form) {
    Complain(Fill(kHelpHint, {TextMistake("--check", reading.Error)}));
    return kBadInput;
  }
  Method method;
  ChooseSearch(method, options);
  Solve(method, function, nullptr);
  if (const Message why = Unfinished(method.Outcome(), options); !why.Empty()) {
    Complain(why);
    return kUnfinished;
  }
  const std::vector<Answer> shortest = method.Outcome().List.Answers();
  const AnswerVerdict verdict = CheckAnswer(function, *reading.Form, shortest);
  AppendVerdictLine(output.Pending(), verdict);
  // The first line is for programs and the same in every language; the notes are for the
  // student.
  output.Pending() += VerdictNotes(verdict, *reading.Form, shortest.size(), true,
                                   TermsIn(*reading.Form, options.AnswerNotation))
                          .In(UserLanguage());
  if (!output.Close()) return OutputFailed(output);
  return verdict.Kind == VerdictKind::Shortest ? 0 : kNotShortest;
}

int RunExercises(const Options& options, Output& output) {
  ExerciseRequest request;
  request.Count = options.Exercises;
  request.VarCount = options.Vars;
  request.DontCares = options.DontCares;
  request.Form = options.Form;
  request.Seed = options.Seed ? *options.Seed : std::random_device{}();
  const ExerciseSet set = DrawExercises(request);
  if (set.Exercises.size() < static_cast<std::size_t>(request.Count)) {
    Complain(Fill(kHelpHint, {Fill(kFewExercises, {std::to_string(request.VarCount),
                                                   std::to_string(set.Exercises.size())})}));
    return kBadInput;
  }
  const Notation notation = options.AnswerNotation;
  output.Pending() = options.Format == AnswerFormat::Latex
                         ? ExerciseSheetLatex(set, UserLanguage(), LatexSignsOf(notation))
                         : ExerciseSheetText(set, UserLanguage(), notation);
  return output.Close() ? 0 : OutputFailed(output);
}

// The function of --pla or --file, or with --batch each output of the PLA.
int RunFile(const Options& options, Output& output) {
  Message error;
  if (options.Batch) {
    const std::vector<BooleanFunction> outputs = ReadPlaFile(*options.PlaFile, error);
    if (!outputs.empty()) return RunPlaBatch(options, outputs, output);
  } else if (const std::optional<Options> chosen = WithFileFunction(options, error)) {
    return chosen->Check ? RunCheck(*chosen, output) : RunOne(*chosen, output);
  }
  Complain(error);
  return kBadInput;
}

int Run(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.Error.Empty()) {
    Complain(Fill(kHelpHint, {parsed.Error}));
    return kBadInput;
  }
  const Options& options = parsed.Values;
  Output output(STDOUT_FILENO);
  if (options.Help) {
    output.Pending() = Message(kUsageText).In(UserLanguage());
    return output.Close() ? 0 : OutputFailed(output);
  }
  if (options.Version) {
    output.Pending() = "mincard-cli " MINCARD_VERSION "\n";
    return output.Close() ? 0 : OutputFailed(output);
  }
  try {
    if (options.PlaFile || options.FunctionFile) return RunFile(options, output);
    if (options.Exercises > 0) return RunExercises(options, output);
    if (options.Check) return RunCheck(options, output);
    return options.Batch ? RunBatch(options, output) : RunOne(options, output);
  } catch (const std::bad_alloc&) {
    Complain(kOutOfMemory);
    return kUnfinished;
  }
}

}  // namespace
}  // namespace mincard::cli

int main(int argc, char** argv) {
  // A write past the file size limit then fails and is reported, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  return mincard::cli::Run(argc, argv);
}
