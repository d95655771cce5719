// mincard-cli: the method of the minimizing card from the command line.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/report.h"
#include "engine/method.h"
#include "entry/column_values.h"
#include "entry/function_number.h"
#include "entry/sample_function.h"

namespace mincard::cli {
namespace {

constexpr int kBadInput = 2;
constexpr int kUnfinished = 3;  // no complete list: too many combinations, or out of time

void Write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void Complain(const std::string& message) {
  std::cerr << "mincard-cli: " << message << '\n';
}

// Why step 10 gave no list, or an empty text when it gave one.
std::string Unfinished(const AnswerOutcome& outcome, double timeLimit) {
  if (outcome.TooManyCombinations) {
    return "комбинаций кандидатов слишком много для перебора: " +
           (outcome.Combinations == UINT64_MAX ? std::string("больше 18446744073709551615")
                                               : std::to_string(outcome.Combinations)) +
           " (перебор возможен до " + std::to_string(MaxEnumeratedCombinations) + ")";
  }
  if (!outcome.TimedOut && !outcome.TooManyAnswers) return "";
  const SearchProgress& p = outcome.Progress;
  std::ostringstream text;
  if (outcome.TimedOut) {
    text << "поиск ответов не уложился в " << timeLimit << " с (--time-limit)";
  } else {
    text << "кратчайших ответов больше " << SearchLimits{}.MaxAnswers << ", список не составлен";
  }
  text << "; проверено ветвей поиска: " << p.Nodes
       << ", кратчайший найденный ответ: " << p.BestLength
       << " знаков, таких ответов найдено: " << p.SetsAtBest << "; неполный список не выводится";
  return text.str();
}

void ChooseSearch(Method& method, const Options& options) {
  if (options.Exhaustive) {
    method.UseExhaustiveEnumeration();
  } else {
    method.UseExactSearch({options.TimeLimit});
  }
}

// Runs steps 0 to 10 on the column; the trace, when asked for, is appended to out.
void Solve(Method& method, int vars, const ColumnValues& column, std::string* trace) {
  method.Restart(static_cast<std::uint8_t>(vars));
  while (method.Next(column.View())) {
    const std::int32_t step = method.Step();
    if (!trace) continue;
    if (step == 1) AppendTraceColumns(*trace, method.GetCard());
    if (step >= 1 && step <= 9) AppendTraceStep(*trace, method.GetCard(), step, column.View());
  }
}

int RunBatch(const Options& options) {
  const int vars = options.Vars;
  Method method;
  ChooseSearch(method, options);
  ColumnValues column;
  std::string out;
  std::string line;
  int status = 0;
  for (long lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    const auto number = ParseFunctionNumber(line, vars, error);
    if (!number) {
      Complain("строка " + std::to_string(lineNumber) + ": " + error);
      status = kBadInput;
      continue;
    }
    column = ColumnValues(FunctionColumn(*number, 1u << vars));
    Solve(method, vars, column, nullptr);
    if (const std::string why = Unfinished(method.Outcome(), options.TimeLimit); !why.empty()) {
      Complain("строка " + std::to_string(lineNumber) + ": " + why);
      if (status == 0) status = kUnfinished;
      continue;
    }
    AppendBatchLine(out, line, method.Outcome().List, options.Format);
    if (out.size() > (1u << 16)) {
      Write(out);
      out.clear();
    }
  }
  Write(out);
  return status;
}

int Run(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.Error.empty()) {
    Complain(parsed.Error + " (справка: mincard-cli --help)");
    return kBadInput;
  }
  const Options& options = parsed.Values;
  if (options.Help) {
    std::fputs(UsageText, stdout);
    return 0;
  }
  if (options.Version) {
    std::fputs("mincard-cli " MINCARD_VERSION "\n", stdout);
    return 0;
  }
  if (options.Batch) return RunBatch(options);

  ColumnValues column;
  if (options.Column) {
    column = ColumnValues(*options.Column);
  } else if (options.Number) {
    column = ColumnValues(FunctionColumn(*options.Number, 1u << options.Vars));
  } else {
    column = ColumnValues(SampleColumn(options.Vars));
  }
  Method method;
  ChooseSearch(method, options);
  std::string out;
  Solve(method, options.Vars, column, options.Trace ? &out : nullptr);
  if (const std::string why = Unfinished(method.Outcome(), options.TimeLimit); !why.empty()) {
    Complain(why);
    return kUnfinished;
  }
  AppendAnswers(out, method.Outcome().List, options.Format);
  Write(out);
  return 0;
}

}  // namespace
}  // namespace mincard::cli

int main(int argc, char** argv) {
  return mincard::cli::Run(argc, argv);
}
