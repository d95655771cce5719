// Random files for the readers of the PLA and of the program's own function file: files
// made from random functions with the freedoms that each format allows (the order of
// the keys, comments, blank lines, \r\n, a byte order mark, names, cubes that join rows),
// which must read as the function they were made from, and their byte mutations and
// plain noise, which must be refused cleanly or read into well-formed functions.
//   MINCARD_FUZZ_RUNS  files to try of each format (20,000 by default)
//   MINCARD_FUZZ_SEED  the first seed (0 by default)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "entry/function_column.h"
#include "entry/function_file.h"
#include "entry/function_number.h"
#include "entry/pla.h"
#include "entry/utf8.h"
#include "fuzz_random.h"

namespace mincard {
namespace {

using testing::EnvironmentNumber;
using testing::Random;

// A made file, and what its reader must give for it, written as Given writes it.
struct Made {
  std::string text;
  std::string expected;
};

// What a reader gave, to compare: the columns of the functions, a line each.
std::string Given(const std::vector<BooleanFunction>& functions) {
  std::string text;
  for (const BooleanFunction& f : functions) text += ColumnText(f) + "\n";
  return text;
}

// The line ending of a made file, and what may stand between its lines.
struct Layout {
  Random& random;
  std::string end = random.Percent(20) ? "\r\n" : "\n";

  std::string Line(const std::string& text) { return text + end; }
  std::string Filler() {
    if (random.Percent(80)) return "";
    return random.Percent(50) ? end : "# " + std::to_string(random.Below(1000)) + end;
  }
};

std::string Start(Random& random) {
  return random.Percent(5) ? "\xEF\xBB\xBF" : "";
}

// A PLA of N inputs and M outputs, each output a random function; the cubes join rows of
// the same output signs where they can, and the type says which sets they give.
Made MakePla(Random& random) {
  const int inputs = 1 + random.Below(kMaxFunctionVars);
  const int outputs = 1 + random.Below(3);
  static const char* const kTypes[] = {"", "f", "fd", "fr", "fdr"};
  const std::string type = random.Pick(kTypes);
  const bool zerosNamed = type == "fr" || type == "fdr";
  const bool dontCares = type != "f";
  const int rows = 1 << inputs;
  Made made;
  std::vector<BooleanFunction> functions;
  std::vector<std::string> signs(static_cast<std::size_t>(rows));
  for (int k = 0; k < outputs; ++k) {
    BooleanFunction function(inputs);
    const int onePercent = random.Below(101), dontCarePercent = dontCares ? random.Below(40) : 0;
    for (int row = 0; row < rows; ++row) {
      const RowValue value = random.Percent(dontCarePercent) ? RowValue::DontCare
                             : random.Percent(onePercent)    ? RowValue::One
                                                             : RowValue::Zero;
      function.SetValue(row, value);
      // The sign of the row's value, '~' where the type leaves the row to the others.
      char sign = value == RowValue::One ? '1' : value == RowValue::Zero ? '0' : '-';
      if (sign == '0' && !zerosNamed) sign = '~';
      if (sign == '-' && zerosNamed && type == "fr") sign = '~';
      signs[static_cast<std::size_t>(row)] += sign;
    }
    functions.push_back(function);
  }
  made.expected = Given(functions);
  Layout layout{random};
  std::string& text = made.text;
  text = Start(random) + layout.Filler() + layout.Line(".i " + std::to_string(inputs)) +
         layout.Line(".o " + std::to_string(outputs));
  if (random.Percent(30)) {
    std::string names = ".ilb";
    for (int i = 0; i < inputs; ++i) names += " x" + std::to_string(i);
    text += layout.Line(names);
  }
  if (random.Percent(30)) {
    std::string names = ".ob";
    for (int k = 0; k < outputs; ++k) names += " y" + std::to_string(k);
    text += layout.Line(names);
  }
  if (!type.empty()) text += layout.Line(".type " + type);
  // The cubes: each row not yet written grows by the inputs whose other half has the
  // same signs and is not written either.
  std::vector<bool> written(static_cast<std::size_t>(rows));
  std::vector<std::string> cubes;
  const std::string none(static_cast<std::size_t>(outputs), '~');
  for (int row = 0; row < rows; ++row) {
    const std::string& own = signs[static_cast<std::size_t>(row)];
    if (written[static_cast<std::size_t>(row)] || own == none) continue;
    unsigned free = 0;
    for (int bit = 0; bit < inputs; ++bit) {
      if (random.Percent(30)) continue;
      const unsigned grown = free | (1u << bit);
      bool joins = true;
      for (unsigned r = 0; r < static_cast<unsigned>(rows) && joins; ++r) {
        if ((r & ~grown) != (static_cast<unsigned>(row) & ~grown)) continue;
        joins = !written[r] && signs[r] == own;
      }
      if (joins) free = grown;
    }
    std::string cube;
    for (int bit = inputs - 1; bit >= 0; --bit) {
      cube += (free >> bit) & 1u ? '-' : (row >> bit) & 1 ? '1' : '0';
      if (random.Percent(5)) cube += ' ';
    }
    cube += random.Percent(70) ? " " : "\t";
    cube += own;
    cubes.push_back(cube);
    for (unsigned r = 0; r < static_cast<unsigned>(rows); ++r) {
      if ((r & ~free) == (static_cast<unsigned>(row) & ~free)) written[r] = true;
    }
  }
  if (random.Percent(40)) text += layout.Line(".p " + std::to_string(cubes.size()));
  for (const std::string& cube : cubes) text += layout.Filler() + layout.Line(cube);
  if (random.Percent(70)) {
    text += layout.Line(random.Percent(50) ? ".e" : ".end");
    if (random.Percent(20)) text += "whatever follows \xff\n01 1\n";
  }
  return made;
}

// A function file with its keys in any order among comments and blank lines.
Made MakeFunctionFile(Random& random) {
  const int vars = 1 + random.Below(kMaxFunctionVars);
  FunctionFile file;
  file = {BooleanFunction(vars), random.Percent(50) ? NormalForm::Cnf : NormalForm::Dnf, {}};
  const int onePercent = random.Below(101), dontCarePercent = random.Percent(50) ? 0 : 30;
  for (int row = 0; row < file.Function.RowCount(); ++row) {
    file.Function.SetValue(row, random.Percent(dontCarePercent) ? RowValue::DontCare
                                : random.Percent(onePercent)    ? RowValue::One
                                                                : RowValue::Zero);
  }
  if (random.Percent(50)) file.Number = FunctionNumber(file.Function);
  std::vector<std::string> lines;
  const std::string written = FunctionFileText(file);
  for (std::size_t from = 0; from < written.size();) {
    const std::size_t end = written.find('\n', from);
    lines.push_back(written.substr(from, end - from));
    from = end == std::string::npos ? written.size() : end + 1;
  }
  for (std::size_t i = lines.size() - 1; i > 1; --i) {
    std::swap(lines[i], lines[1 + static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
  }
  Layout layout{random};
  Made made;
  made.text = Start(random);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) made.text += layout.Filler();
    made.text += layout.Line(lines[i]);
  }
  made.expected = written;
  return made;
}

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A refusal: a line in each language and the line of the file that it names.
void ExpectWellRefused(const std::string& text, const FileError& error) {
  for (const std::string& message : {error.Message.Russian, error.Message.English}) {
    ASSERT_FALSE(message.empty()) << text;
    ASSERT_TRUE(DecodeUtf8(message).Valid) << text;
    ASSERT_EQ(message.find_first_of("\r\n"), std::string::npos) << text;
  }
  ASSERT_GE(error.Line, 0) << text;
  ASSERT_LE(error.Line, LineCount(text)) << text << "\n" << error.Message.English;
}

void ExpectWellFormed(const std::string& text, const BooleanFunction& f) {
  ASSERT_GE(f.VarCount(), 1) << text;
  ASSERT_LE(f.VarCount(), kMaxFunctionVars) << text;
  ASSERT_TRUE((f.Ones() >> f.RowCount()).none()) << text;
  ASSERT_TRUE((f.Defined() >> f.RowCount()).none()) << text;
  ASSERT_TRUE((f.Ones() & ~f.Defined()).none()) << text;
}

// Pieces of each format's grammar, and the bytes that both split their lines and words at.
std::vector<const char*> Pieces(std::initializer_list<const char*> own) {
  std::vector<const char*> pieces(own);
  for (const char* split : {" ", "\t", "\r", "\n", "#", "\xff", ""}) pieces.push_back(split);
  return pieces;
}

const std::vector<const char*> kPlaPieces =
    Pieces({".i ", ".o ", ".i 8\n", ".o 65536\n", ".p 4294967296\n", ".type fr\n", ".type dr\n",
            ".type x\n", ".ilb a b\n", ".ob f\n", ".e\n", "-", "~", "0", "1", "2",
            "9999999999999999999", "01-~\n", "--------"});

const std::vector<const char*> kFunctionFilePieces =
    Pieces({"mincard function ", "mincard function 2\n", "variables ", "column ", "form ",
            "number ", "cnf", "dnf", "-", "0", "1", "x", "8", "18446744073709551616",
            "variables 9\n", "form dnf\n", "number 1\n"});

// What a reader gave for a file: the functions read, written as Given writes them, or
// the refusal.
struct Outcome {
  bool read = false;
  std::string given;
  FileError error;
};

// Files made, mutated and noise, each read: a made file must give what it was made from,
// every file a well-formed function or a clean refusal, none of them slowly.
template <class Make, class Read>
void Fuzz(const char* files, Make make, const std::vector<const char*>& pieces,
          std::string_view alphabet, Read read) {
  const long runs = EnvironmentNumber("MINCARD_FUZZ_RUNS", 20000);
  const long seed = EnvironmentNumber("MINCARD_FUZZ_SEED", 0);
  Random random(static_cast<std::uint64_t>(seed));
  long reads = 0, refused = 0, checked = 0;
  double slowest = 0;
  std::size_t slowestSize = 0;
  for (long run = 0; run < runs; ++run) {
    const int kind = random.Below(10);
    const Made made = make(random);
    const std::string text = kind < 4   ? made.text
                             : kind < 9 ? testing::Mutate(random, made.text, pieces)
                                        : testing::Noise(random, alphabet, 200);
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    read(text, outcome);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > slowest) slowest = seconds, slowestSize = text.size();
    if (::testing::Test::HasFatalFailure()) return;
    if (!outcome.read) ExpectWellRefused(text, outcome.error);
    (outcome.read ? reads : refused) += 1;
    if (kind < 4) {
      ++checked;
      ASSERT_TRUE(outcome.read) << "run " << run << ":\n"
                                << text << "\n"
                                << outcome.error.Message.English << " (line " << outcome.error.Line
                                << ")";
      ASSERT_EQ(outcome.given, made.expected) << "run " << run << ":\n" << text;
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  std::printf(
      "%ld %s from seed %ld: %ld read (%ld checked against their functions), %ld refused; "
      "slowest %.3f ms (%zu bytes)\n",
      runs, files, seed, reads, checked, refused, slowest * 1e3, slowestSize);
  EXPECT_LT(slowest, 1.0);
}

TEST(FileReadersFuzz, PlaFilesAndTheirMutations) {
  Fuzz("PLA files", MakePla, kPlaPieces, "01-~ \t\n\r.#ioelbptypefdr123456789",
       [](const std::string& text, Outcome& outcome) {
         const PlaReading reading = ReadPla(text);
         outcome = {!reading.Outputs.empty(), Given(reading.Outputs), reading.Error};
         ASSERT_LE(reading.Outputs.size(), static_cast<std::size_t>(kMaxPlaOutputs)) << text;
         for (const BooleanFunction& f : reading.Outputs) {
           ExpectWellFormed(text, f);
           ASSERT_EQ(f.VarCount(), reading.Outputs.front().VarCount()) << text;
         }
       });
}

TEST(FileReadersFuzz, FunctionFilesAndTheirMutations) {
  Fuzz("function files", MakeFunctionFile, kFunctionFilePieces,
       "01-x \t\n\r#mincardfuntovaselmbr123456789", [](const std::string& text, Outcome& outcome) {
         const FunctionFileReading reading = ReadFunctionFile(text);
         outcome.read = reading.File.has_value();
         outcome.error = reading.Error;
         if (!reading.File) return;
         outcome.given = FunctionFileText(*reading.File);
         ExpectWellFormed(text, reading.File->Function);
         // A number that it keeps is the function's own.
         if (reading.File->Number) {
           ASSERT_EQ(reading.File->Number, FunctionNumber(reading.File->Function)) << text;
         }
       });
}

}  // namespace
}  // namespace mincard
