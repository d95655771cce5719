// The PLA files that the program writes, read by another program that takes PLA files:
// Debian's berkeley-abc reads each (read_pla) and writes back the network it read
// (write_blif), and that network is the program's function on every row: the answers of
// mincard-cli, and the functions that the window saves as PLA with their don't-care rows.
// Skipped where the package is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "engine/boolean_function.h"
#include "entry/function_column.h"
#include "entry/pla.h"
#include "entry/random.h"
#include "entry/random_function.h"

namespace mincard {
namespace {

constexpr const char* kReader = "/usr/bin/berkeley-abc";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The function of the one output of a BLIF network of one .names cover over the
// inputs A, B, … (A the top bit of a row): the rows of its cubes when they end in 1, the
// others when they end in 0; none without cubes. Nothing when the text is not such.
std::optional<BooleanFunction> BlifFunction(const std::string& blif, int vars) {
  std::istringstream lines(blif);
  std::vector<int> inputs;  // the variable of each column of the cover
  std::vector<std::string> cubes;
  bool inCover = false, seenCover = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".names")) {
      if (seenCover) return std::nullopt;
      std::istringstream words(line.substr(6));
      std::vector<std::string> names;
      for (std::string name; words >> name;) names.push_back(name);
      names.pop_back();  // the output
      for (const std::string& name : names) {
        if (name.size() != 1 || name[0] < 'A' || name[0] >= 'A' + vars) return std::nullopt;
        inputs.push_back(name[0] - 'A');
      }
      inCover = seenCover = true;
    } else if (line.starts_with(".")) {
      inCover = false;
    } else if (inCover && !line.empty()) {
      cubes.push_back(line);
    }
  }
  if (!seenCover) return std::nullopt;
  BooleanFunction function(vars);
  bool offSet = false;
  BooleanFunction::Rows covered;
  for (const std::string& cube : cubes) {
    const std::size_t blank = cube.find(' ');
    const std::string in = blank == std::string::npos ? "" : cube.substr(0, blank);
    const char out = cube.back();
    if (in.size() != inputs.size() || (out != '0' && out != '1')) return std::nullopt;
    offSet = out == '0';
    for (int row = 0; row < function.RowCount(); ++row) {
      bool inside = true;
      for (std::size_t k = 0; k < in.size(); ++k) {
        const bool bit = (row >> (vars - 1 - inputs[k]) & 1) != 0;
        if ((in[k] == '1' && !bit) || (in[k] == '0' && bit)) inside = false;
      }
      if (inside) covered.set(static_cast<std::size_t>(row));
    }
  }
  for (int row = 0; row < function.RowCount(); ++row) {
    function.SetValue(row, covered[static_cast<std::size_t>(row)] != offSet);
  }
  return function;
}

// The function that the other program reads from the PLA text, read with its options (its
// on-set alone without any, with -d its on-set and its dc-set together), as the network
// that it writes back; nothing when it refused the file or wrote no such network, and why
// in failure.
std::optional<BooleanFunction> TheirFunction(const std::string& pla, const char* options, int vars,
                                             std::string& failure) {
  const std::string base = ::testing::TempDir() + std::to_string(getpid()) + "_interchange";
  std::ofstream(base + ".pla", std::ios::binary) << pla;
  std::remove((base + ".blif").c_str());
  const std::string command = std::string(kReader) + " -c 'read_pla " + options + " " + base +
                              ".pla; write_blif " + base + ".blif' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    failure = "the reader failed on\n" + pla;
    return std::nullopt;
  }
  const std::string blif = ReadFile(base + ".blif");
  auto function = BlifFunction(blif, vars);
  if (!function) failure = "no network of one cover from\n" + pla + "but\n" + blif;
  return function;
}

TEST(PlaInterchange, AnotherProgramReadsTheWrittenFunctionOnEveryRow) {
  if (access(kReader, X_OK) != 0) GTEST_SKIP() << kReader << " is not installed";
  RandomGenerator random;
  // Eight variables in a function of few answers: the answers of a random one take
  // seconds, under the sanitizers more than the time limit.
  std::vector<std::string> columns = {"00",
                                      "11",
                                      "0-",
                                      "1-",
                                      "01-0",
                                      "--1-1--0",
                                      std::string(16, '1') + std::string(100, '0') +
                                          std::string(20, '-') + std::string(119, '0') + "1"};
  for (int vars = 1; vars <= 7; ++vars) {
    for (int k = 0; k < (vars <= 5 ? 12 : 3); ++k) {
      columns.push_back(ColumnText(k % 2 ? RandomFunctionWithDontCares(vars, random)
                                         : RandomFunction(vars, random)));
    }
  }
  int compared = 0;
  for (const std::string& column : columns) {
    for (const char* form : {"dnf", "cnf"}) {
      const testing::CliRun written =
          testing::RunCli("--column " + column + " --form " + form + " --format pla");
      ASSERT_EQ(written.status, 0) << column << written.err;
      const PlaReading ours = ReadPla(written.out);
      ASSERT_EQ(ours.Outputs.size(), 1u) << written.out;
      const BooleanFunction& function = ours.Outputs[0];
      const BooleanFunction given = ReadFunctionColumn(column).Function.value();
      for (int row = 0; row < given.RowCount(); ++row) {
        if (!given.IsDontCare(row)) {
          ASSERT_EQ(function.IsOne(row), given.IsOne(row)) << column;
        }
      }
      std::string failure;
      const auto theirs = TheirFunction(written.out, "", function.VarCount(), failure);
      ASSERT_TRUE(theirs) << failure;
      EXPECT_EQ(ColumnText(*theirs), ColumnText(function)) << written.out;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 2 * static_cast<int>(columns.size()));
}

// A function saved as PLA (.type fd): the other program reads its ones as the on-set and,
// asked to take the dc-set too, its ones and don't-care rows; so its zeros, its ones and
// its don't-care rows are the program's, row by row.
TEST(PlaInterchange, AnotherProgramReadsASavedFunctionWithItsDontCareRows) {
  if (access(kReader, X_OK) != 0) GTEST_SKIP() << kReader << " is not installed";
  RandomGenerator random;
  std::vector<BooleanFunction> functions;
  for (const char* column : {"01", "--", "1-", "0-", "0000", "1111", "-0-1", "0-------"}) {
    functions.push_back(ReadFunctionColumn(column).Function.value());
  }
  for (int vars = 1; vars <= 8; ++vars) {
    for (int k = 0; k < 6; ++k) {
      functions.push_back(k % 3 ? RandomFunctionWithDontCares(vars, random)
                                : RandomFunction(vars, random));
    }
  }
  int withDontCares = 0;
  for (const BooleanFunction& function : functions) {
    const std::string pla = FunctionPla(function);
    ASSERT_NE(pla.find(".type fd"), std::string::npos) << pla;
    const int vars = function.VarCount();
    std::string failure;
    const auto ones = TheirFunction(pla, "", vars, failure);
    ASSERT_TRUE(ones) << failure;
    const auto defined = TheirFunction(pla, "-d", vars, failure);
    ASSERT_TRUE(defined) << failure;
    for (int row = 0; row < function.RowCount(); ++row) {
      const char theirs = !defined->IsOne(row) ? '0' : ones->IsOne(row) ? '1' : '-';
      const char ours = function.IsDontCare(row) ? '-' : function.IsOne(row) ? '1' : '0';
      ASSERT_EQ(theirs, ours) << "row " << row << " of " << ColumnText(function) << "\n" << pla;
    }
    withDontCares += function.DontCares().any();
  }
  EXPECT_GE(withDontCares, 20);
}

}  // namespace
}  // namespace mincard
