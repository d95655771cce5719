// Random input for mincard-cli's readers, through the tool itself: --batch lines of
// random functions (numbers and columns) answered in every notation and form, whose
// answers the formula reader reads back as the function on every row that matters;
// mutated --batch lines, each answered or refused on a line of its own; PLA files read
// by --pla as the same function as its column, and mutated PLA and function files, each
// read or refused with a message.
//   MINCARD_FUZZ_RUNS  calls of the tool in each test (10 by default)
//   MINCARD_FUZZ_SEED  the first seed (0 by default)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli_run.h"
#include "entry/function_column.h"
#include "entry/function_file.h"
#include "entry/function_number.h"
#include "entry/function_text.h"
#include "fuzz_random.h"

namespace mincard {
namespace {

using testing::CliRun;
using testing::EnvironmentNumber;
using testing::Random;
using testing::RunCli;

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = text.find(at, from);
    parts.push_back(text.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return parts;
}

// The lines of a text that ends each with \n.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

BooleanFunction RandomFunction(Random& random, int vars, int dontCarePercent) {
  BooleanFunction f(vars);
  const int onePercent = random.Below(101);
  for (int row = 0; row < f.RowCount(); ++row) {
    f.SetValue(row, random.Percent(dontCarePercent) ? RowValue::DontCare
                    : random.Percent(onePercent)    ? RowValue::One
                                                    : RowValue::Zero);
  }
  return f;
}

// The --batch line of the function under --vars: its number where it has one and the
// variables allow it, else its column with one of the signs of a row that does not
// matter, which tell a column from a number.
std::string BatchLine(Random& random, const BooleanFunction& f) {
  const std::optional<std::uint64_t> number = FunctionNumber(f);
  if (number && f.VarCount() <= 5) return std::to_string(*number);
  std::string column = ColumnText(f);
  static const char kMarks[] = {'-', 'x', 'X', '*'};
  for (char& c : column) {
    if (c == '-' && random.Percent(50)) c = random.Pick(kMarks);
  }
  return column;
}

// Whether the answer, read back by the formula reader, is the function on every row
// where it has a value. The card's notation writes a constant as a sentence, not read.
void ExpectReadBack(const std::string& answer, const BooleanFunction& f, bool card,
                    const std::string& context) {
  if (card && answer.starts_with("F = ")) return;
  const FunctionTextResult read = ParseFunctionText(answer, kMaxTextVars, f.VarCount());
  ASSERT_TRUE(read.Function) << context << ": " << answer << "\n" << read.Error.Message.English;
  ASSERT_LE(read.Function->VarCount(), f.VarCount()) << context << ": " << answer;
  const BooleanFunction g = WidenedFunction(*read.Function, f.VarCount());
  for (int row = 0; row < f.RowCount(); ++row) {
    if (f.IsDontCare(row)) continue;
    ASSERT_EQ(g.IsOne(row), f.IsOne(row)) << context << ": " << answer << ", row " << row;
  }
}

TEST(CliReadersFuzz, BatchAnswersInEveryNotationReadBack) {
  const long runs = EnvironmentNumber("MINCARD_FUZZ_RUNS", 10);
  Random random(static_cast<std::uint64_t>(EnvironmentNumber("MINCARD_FUZZ_SEED", 0)));
  static const char* const kNotations[] = {"card", "prime", "bar", "logic", "c"};
  long functions = 0, answers = 0;
  for (long run = 0; run < runs; ++run) {
    const int vars = 1 + random.Below(5);
    const std::string notation = kNotations[run % 5];
    const bool cnf = (run / 5) % 2 == 1;
    std::vector<BooleanFunction> batch;
    std::string input;
    for (int k = 0; k < 40; ++k) {
      batch.push_back(RandomFunction(random, vars, random.Percent(50) ? 0 : 25));
      input += BatchLine(random, batch.back()) + (random.Percent(10) ? "\r\n" : "\n");
    }
    const std::string args = "--batch --vars " + std::to_string(vars) + " --notation " + notation +
                             (cnf ? " --form cnf" : "") + " --max-answers 100000";
    const CliRun cli = RunCli(args, input);
    ASSERT_EQ(cli.status, 0) << args << "\n" << cli.err;
    const std::vector<std::string> lines = Lines(cli.out), given = Lines(input);
    ASSERT_EQ(lines.size(), batch.size()) << args;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::vector<std::string> fields = Split(lines[k], '\t');
      const std::string context = args + ", line " + std::to_string(k + 1);
      ASSERT_GE(fields.size(), 3u) << context << ": " << lines[k];
      std::string line = given[k];
      if (line.ends_with('\r')) line.pop_back();
      ASSERT_EQ(fields[0], line) << context;
      ASSERT_EQ(std::stol(fields[1]), static_cast<long>(fields.size() - 2)) << context;
      for (std::size_t a = 2; a < fields.size(); ++a) {
        ++answers;
        // A CNF's answer is the same function: a product of its clauses.
        ExpectReadBack(fields[a], batch[k], notation == "card", context);
        if (HasFatalFailure()) return;
      }
      ++functions;
    }
  }
  std::printf("%ld runs: %ld functions, %ld answers read back\n", runs, functions, answers);
}

const char* const kLinePieces[] = {"0", "1",     "-",          "x", "*",    " ",    "\t",  "\r",
                                   "",  "65535", "4294967296", "+", "0x1F", "\xff", "\xd0"};

TEST(CliReadersFuzz, MutatedBatchLinesAreAnsweredOrRefusedOneByOne) {
  const long runs = EnvironmentNumber("MINCARD_FUZZ_RUNS", 10);
  Random random(static_cast<std::uint64_t>(EnvironmentNumber("MINCARD_FUZZ_SEED", 0)));
  long answered = 0, refused = 0;
  for (long run = 0; run < runs; ++run) {
    const int vars = 1 + random.Below(5);
    std::string input;
    int count = 0;
    for (int k = 0; k < 200; ++k) {
      std::string line = BatchLine(random, RandomFunction(random, vars, random.Below(30)));
      if (random.Percent(80)) line = testing::Mutate(random, line, kLinePieces);
      if (line.find('\n') != std::string::npos || line.size() > 250) continue;
      input += line + "\n";
      ++count;
    }
    const std::string args = "--batch --max-answers 100000 --vars " + std::to_string(vars);
    const CliRun cli = RunCli(args, input, {.locale = "LANG=en_US.UTF-8"});
    ASSERT_TRUE(cli.status == 0 || cli.status == 2) << args << ": status " << cli.status << "\n"
                                                    << cli.err;
    // Each line that is refused is named on standard error, and each other one answered
    // in its turn.
    const std::vector<std::string> lines = Split(input, '\n');
    std::set<int> bad;
    for (const std::string& complaint : Lines(cli.err)) {
      int line = 0;
      ASSERT_EQ(std::sscanf(complaint.c_str(), "mincard-cli: line %d:", &line), 1) << complaint;
      bad.insert(line);
    }
    std::size_t next = 0;
    const std::vector<std::string> out = Lines(cli.out);
    for (int k = 1; k <= count; ++k) {
      if (bad.contains(k)) continue;
      ASSERT_LT(next, out.size()) << args << ": line " << k << " has no answer";
      std::string line = lines[static_cast<std::size_t>(k - 1)];
      if (line.ends_with('\r')) line.pop_back();
      ASSERT_TRUE(out[next].starts_with(line + "\t")) << args << ": line " << k << "\n"
                                                      << out[next];
      ++next;
    }
    ASSERT_EQ(next, out.size()) << args;
    ASSERT_EQ(cli.status == 0, bad.empty()) << args;
    answered += static_cast<long>(out.size());
    refused += static_cast<long>(bad.size());
  }
  std::printf("%ld runs: %ld lines answered, %ld refused\n", runs, answered, refused);
}

// The function as a PLA of its rows: the ones and the rows that do not matter (.type fd)
// or the ones and the zeros (.type fr).
std::string RowPla(Random& random, const BooleanFunction& f) {
  const bool zeros = random.Percent(50);
  std::string text = ".i " + std::to_string(f.VarCount()) + "\n.o 1\n" +
                     (zeros                ? ".type fr\n"
                      : random.Percent(50) ? ".type fd\n"
                                           : "");
  for (int row = 0; row < f.RowCount(); ++row) {
    const char sign = f.IsDontCare(row) ? (zeros ? '~' : '-') : f.IsOne(row) ? '1' : '0';
    if (sign == '~' || (sign == '0' && !zeros)) continue;
    for (int bit = f.VarCount() - 1; bit >= 0; --bit) text += (row >> bit) & 1 ? '1' : '0';
    text += std::string(" ") + sign + "\n";
  }
  return text + ".e\n";
}

const char* const kFilePieces[] = {".i ",   ".o ",     ".o 3\n",     ".type fr\n",
                                   "-",     "~",       "0",          "1",
                                   " ",     "\n",      "\r",         "#",
                                   "\xff",  "",        "variables ", "column ",
                                   "form ", "number ", "cnf",        "mincard function 1\n"};

TEST(CliReadersFuzz, FilesAreReadAsTheirFunctionOrRefused) {
  const long runs = EnvironmentNumber("MINCARD_FUZZ_RUNS", 10);
  Random random(static_cast<std::uint64_t>(EnvironmentNumber("MINCARD_FUZZ_SEED", 0)));
  static const char* const kNotations[] = {"card", "prime", "bar", "logic", "c"};
  long same = 0, read = 0, refused = 0;
  for (long run = 0; run < runs; ++run) {
    const int vars = 1 + random.Below(5);
    const BooleanFunction f = RandomFunction(random, vars, 20);
    const std::string notation = random.Pick(kNotations);
    // The PLA answers as the function's column does.
    const std::string pla = RowPla(random, f);
    const CliRun fromPla = RunCli("--pla - --max-answers 100000 --notation " + notation, pla);
    const CliRun fromColumn = RunCli(
        "--batch --max-answers 100000 --vars " + std::to_string(vars) + " --notation " + notation,
        ColumnText(f) + "\n");
    ASSERT_EQ(fromPla.status, 0) << pla << fromPla.err;
    ASSERT_EQ(fromColumn.status, 0) << ColumnText(f) << "\n" << fromColumn.err;
    std::vector<std::string> fields = Split(Lines(fromColumn.out).at(0), '\t');
    std::string answers;
    for (std::size_t a = 2; a < fields.size(); ++a) answers += fields[a] + "\n";
    ASSERT_EQ(fromPla.out, answers) << pla;
    ++same;
    // Mutated, a PLA and a function file are read or refused with one line that says why.
    const std::string file =
        FunctionFileText({f, random.Percent(50) ? NormalForm::Cnf : NormalForm::Dnf, {}});
    for (const auto& [option, text] :
         {std::pair{"--batch --pla -", pla}, std::pair{"--file -", file}}) {
      const std::string mutated = testing::Mutate(random, text, kFilePieces);
      const CliRun cli =
          RunCli(std::string(option) + " --max-answers 100000 --notation " + notation, mutated,
                 {.locale = "LANG=en_US.UTF-8"});
      ASSERT_TRUE(cli.status == 0 || cli.status == 2) << option << ": status " << cli.status << "\n"
                                                      << mutated << "\n"
                                                      << cli.err;
      if (cli.status == 0) {
        ++read;
        ASSERT_FALSE(cli.out.empty()) << option << "\n" << mutated;
      } else {
        ++refused;
        ASSERT_EQ(Lines(cli.err).size(), 1u) << option << "\n" << mutated << "\n" << cli.err;
        ASSERT_TRUE(cli.err.starts_with("mincard-cli: ")) << cli.err;
      }
    }
  }
  std::printf(
      "%ld runs: %ld PLA files answered as their column, %ld mutated files read, "
      "%ld refused\n",
      runs, same, read, refused);
}

}  // namespace
}  // namespace mincard
