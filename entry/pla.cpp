/*
 * Turns PLA text into one BooleanFunction an output, and turns an answer or a function back into
 * PLA text. The reader goes through the lines once: keyword lines fill a header, and cube lines
 * add their rows to three row sets for each output. Only when the lines end do the sets and the
 * type together decide the value of each row, so the header must be settled before the first cube.
 * The writers collect pairs of a cube and its output sign, which one routine prints with a
 * matching header.
 */
#include "entry/pla.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <set>

#include "entry/shown_text.h"
#include "texts/file_phrases.h"
#include "texts/reader_phrases.h"

namespace mincard {

namespace {

using Rows = BooleanFunction::Rows;

// The sets that the cubes of each output give.
struct OutputSets {
  // Cube keeps Ones and Zeros apart; DontCares may overlap either, and FunctionOf lets it win.
  Rows Ones, DontCares, Zeros;
};

// The keywords read before the cubes, and the line of each for its messages.
struct Header {
  // 0 means not given yet, which works because .i and .o accept nothing below 1.
  int Inputs = 0, Outputs = 0;
  // A bare .ilb or .ob counts as 0 names, which is a mismatch and not the same as -1.
  int InputNames = -1, OutputNames = -1;  // how many .ilb and .ob give, -1 for none
  int InputNamesLine = 0, OutputNamesLine = 0;
  std::optional<std::int64_t> Cubes;
  int CubesLine = 0;
  bool GivesOnes = true, GivesDontCares = true, GivesZeros = false;  // .type fd
  bool TypeGiven = false;
};

Message Shown(std::string_view text) {
  return Fill(kQuoted, {ShownText(text, 40)});
}

// The number must fill the whole text: "8x", "4 5" and an empty text give nothing, and so does a
// number too long for 64 bits, which from_chars reports as an error instead of wrapping.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t low,
                                        std::int64_t high) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The rows of the cube's inputs: A is the first sign and the top bit of a row.
Rows CubeRows(std::string_view inputs) {
  Rows rows;
  const int n = static_cast<int>(inputs.size());
  unsigned care = 0, value = 0;
  for (int k = 0; k < n; ++k) {
    const unsigned bit = 1u << (n - 1 - k);
    if (inputs[static_cast<std::size_t>(k)] == '-') continue;
    care |= bit;
    if (inputs[static_cast<std::size_t>(k)] == '1') value |= bit;
  }
  for (unsigned row = 0; row < (1u << n); ++row) {
    if ((row & care) == value) rows.set(row);
  }
  return rows;
}

// Reads one text once: the header, the sets and the cube count build up over the lines and are not
// reset.
class PlaReader {
 public:
  explicit PlaReader(std::string_view text) : lines_(text) {}

  PlaReading Read() {
    PlaReading reading;
    std::string_view line;
    while (lines_.Next(line)) {
      const std::size_t start = line.find_first_not_of(" \t");
      if (start == std::string_view::npos || line[start] == '#') continue;
      line.remove_prefix(start);
      Message error;
      if (line[0] == '.') {
        bool end = false;
        error = Keyword(line, end);
        // The checks below still run, just as they do when the text stops without .e.
        if (end) break;
      } else {
        error = Cube(line);
      }
      // A name list that does not fit is told on its own line.
      if (!error.Empty())
        return Refused(std::move(error), error_line_ ? error_line_ : lines_.Number());
    }
    if (h_.Inputs == 0) return Refused(Fill(kKeyMissing, {".i"}), 0);
    if (h_.Outputs == 0) return Refused(Fill(kKeyMissing, {".o"}), 0);
    // Cube checks the names at the first cube only, so a text without cubes has them checked here.
    if (Message error = CheckNames(); !error.Empty()) return Refused(std::move(error), error_line_);
    if (h_.Cubes && *h_.Cubes != cubes_) {
      return Refused(Fill(kPlaCubeCount, {std::to_string(*h_.Cubes), std::to_string(cubes_)}),
                     h_.CubesLine);
    }
    // Without cubes each output still needs its sets: left empty, they give the constant 0 under
    // fd and don't-care in every row under fr.
    if (sets_.empty()) sets_.resize(static_cast<std::size_t>(h_.Outputs));
    for (const OutputSets& sets : sets_) reading.Outputs.push_back(FunctionOf(sets));
    return reading;
  }

 private:
  static PlaReading Refused(Message message, int line) {
    PlaReading reading;
    reading.Error = {std::move(message), line};
    return reading;
  }

  // A keyword line; end is set by .e and .end.
  Message Keyword(std::string_view line, bool& end) {
    std::string_view keyword;
    std::vector<std::string_view> values;
    ForEachWord(line, [&](std::string_view word) {
      if (keyword.empty()) {
        keyword = word;
      } else {
        values.push_back(word);
      }
    });
    // Tested before the rules below, so that the end may come after cubes, where other keywords
    // are refused.
    if (keyword == ".e" || keyword == ".end") {
      end = true;
      return {};
    }
    const bool known = keyword == ".i" || keyword == ".o" || keyword == ".ilb" ||
                       keyword == ".ob" || keyword == ".p" || keyword == ".type";
    if (!known) return Fill(kPlaKeyword, {Shown(keyword)});
    // The cubes already stored were read by the sizes and the type of the header; changing these
    // now would leave the earlier cubes with another meaning.
    if (cubes_ > 0) return Fill(kPlaKeywordAfterCubes, {std::string(keyword)});
    if (!seen_.insert(std::string(keyword)).second) {
      return Fill(kPlaKeywordTwice, {std::string(keyword)});
    }
    if (keyword == ".ilb" || keyword == ".ob") {
      // Only the count is kept. It is not compared here, because .i or .o may come after the
      // names.
      const bool inputs = keyword == ".ilb";
      (inputs ? h_.InputNames : h_.OutputNames) = static_cast<int>(values.size());
      (inputs ? h_.InputNamesLine : h_.OutputNamesLine) = lines_.Number();
      return {};
    }
    if (values.empty()) return Fill(kNoValueOfKey, {std::string(keyword)});
    // Several words are one value that fits nowhere, and are shown as such.
    std::string_view value = line.substr(keyword.size());
    // The test for no values above makes sure that there is a sign to find; on blanks alone the
    // position would be npos and substr would throw.
    value = value.substr(value.find_first_not_of(" \t"));
    value = value.substr(0, value.find_last_not_of(" \t") + 1);
    if (keyword == ".i") {
      const auto inputs = WholeNumber(value, 1, kMaxFunctionVars);
      if (!inputs) return Fill(kPlaInputs, {Shown(value)});
      h_.Inputs = static_cast<int>(*inputs);
    } else if (keyword == ".o") {
      const auto outputs = WholeNumber(value, 1, kMaxPlaOutputs);
      if (!outputs) return Fill(kPlaOutputs, {Shown(value), std::to_string(kMaxPlaOutputs)});
      h_.Outputs = static_cast<int>(*outputs);
    } else if (keyword == ".p") {
      // 0 is allowed, for a text without cubes. The count is compared with the cubes once all
      // lines are read.
      h_.Cubes = WholeNumber(value, 0, std::int64_t{1} << 40);
      if (!h_.Cubes) return Fill(kPlaCubeCountText, {Shown(value)});
      h_.CubesLine = lines_.Number();
    } else {
      return Type(value);
    }
    return {};
  }

  // The letters count only in the orders listed, so "df" is refused. A match replaces all three
  // defaults: "fr" turns don't-cares off and zeros on.
  Message Type(std::string_view type) {
    for (std::string_view known : {"f", "r", "fd", "fr", "dr", "fdr"}) {
      if (type != known) continue;
      h_.GivesOnes = type.find('f') != std::string_view::npos;
      h_.GivesDontCares = type.find('d') != std::string_view::npos;
      h_.GivesZeros = type.find('r') != std::string_view::npos;
      return {};
    }
    return Fill(kPlaType, {Shown(type)});
  }

  // The names of .ilb and .ob, as many as .i and .o give; error_line_ says where not.
  Message CheckNames() {
    if (h_.InputNames >= 0 && h_.InputNames != h_.Inputs) {
      error_line_ = h_.InputNamesLine;
      return Fill(kPlaNames,
                  {".ilb", std::to_string(h_.InputNames), ".i", std::to_string(h_.Inputs)});
    }
    if (h_.OutputNames >= 0 && h_.OutputNames != h_.Outputs) {
      error_line_ = h_.OutputNamesLine;
      return Fill(kPlaNames,
                  {".ob", std::to_string(h_.OutputNames), ".o", std::to_string(h_.Outputs)});
    }
    return {};
  }

  // A line refused at a later output may have changed the sets of earlier ones; this does no harm,
  // as Read gives up at the first error and returns no outputs.
  Message Cube(std::string_view line) {
    if (h_.Inputs == 0 || h_.Outputs == 0) return kPlaCubeBeforeSizes;
    // From the first cube on the header is fixed, so the names can be checked and the sets sized
    // once.
    if (cubes_ == 0) {
      if (Message error = CheckNames(); !error.Empty()) return error;
      sets_.resize(static_cast<std::size_t>(h_.Outputs));
    }
    signs_.clear();
    for (char c : line) {
      if (c != ' ' && c != '\t') signs_ += c;
    }
    const std::size_t inputs = static_cast<std::size_t>(h_.Inputs);
    const std::size_t need = inputs + static_cast<std::size_t>(h_.Outputs);
    // The exact length lets the loops below index the signs without further checks.
    if (signs_.size() != need) {
      return Fill(kPlaCubeLength,
                  {Shown(line), std::to_string(signs_.size()), std::to_string(h_.Inputs),
                   std::to_string(h_.Outputs), std::to_string(need)});
    }
    for (std::size_t k = 0; k < inputs; ++k) {
      const char c = signs_[k];
      if (c != '0' && c != '1' && c != '-') {
        return Fill(kPlaInputSign, {Shown(line), Shown(std::string_view(&signs_[k], 1))});
      }
    }
    const Rows rows = CubeRows(std::string_view(signs_).substr(0, inputs));
    for (std::size_t k = inputs; k < need; ++k) {
      OutputSets& sets = sets_[k - inputs];
      const int output = static_cast<int>(k - inputs) + 1;
      switch (signs_[k]) {
        case '1':
          // A sign whose set the type does not name adds nothing. Under fd a 0 is passed over
          // here, so it cannot clash with a 1, and its rows become zeros only if no other cube
          // gives them.
          if (!h_.GivesOnes) break;
          if ((sets.Zeros & rows).any()) return OnAndOff(sets.Zeros & rows, output);
          sets.Ones |= rows;
          break;
        case '0':
          if (!h_.GivesZeros) break;
          if ((sets.Ones & rows).any()) return OnAndOff(sets.Ones & rows, output);
          sets.Zeros |= rows;
          break;
        case '-':
          // No clash is looked for: a don't-care row wins over a one or a zero whichever cube
          // comes first.
          if (h_.GivesDontCares) sets.DontCares |= rows;
          break;
        case '~':
          break;
        default:
          return Fill(kPlaOutputSign, {Shown(line), Shown(std::string_view(&signs_[k], 1))});
      }
    }
    ++cubes_;
    return {};
  }

  // Names the lowest row in conflict. The rows passed must not be empty, as the search has no
  // other end; both callers test any() first.
  Message OnAndOff(const Rows& both, int output) {
    int row = 0;
    while (!both[static_cast<std::size_t>(row)]) ++row;
    return Fill(kPlaOnAndOff, {std::to_string(row), std::to_string(output)});
  }

  // The rows that no cube gives are zeros, ones or don't-care as the type says.
  BooleanFunction FunctionOf(const OutputSets& sets) const {
    const int n = h_.Inputs;
    Rows all;
    for (int row = 0; row < (1 << n); ++row) all.set(static_cast<std::size_t>(row));
    // The complement also sets bits past the table when there are fewer inputs than Rows can hold,
    // so it is cut down to the 2^n rows of all.
    const Rows rest = all & ~(sets.Ones | sets.DontCares | sets.Zeros);
    Rows ones = sets.Ones, dontCares = sets.DontCares;
    // With .i 2, .type fr and the cubes "1- 1" and "00 0", the ones are rows 2 and 3, the zero is
    // row 0, and row 1 is left over and becomes don't-care. Under f and fd neither branch runs,
    // and the rows left over stay zeros.
    if (h_.GivesOnes && h_.GivesZeros) {
      dontCares |= rest;
    } else if (!h_.GivesOnes) {
      ones |= rest;
    }
    // Zeros are not passed on: a row in neither set is 0. Taking the don't-cares out of the ones
    // keeps the two sets apart.
    return BooleanFunction(n, ones & ~dontCares, dontCares);
  }

  FileLines lines_;
  Header h_;
  std::set<std::string> seen_;
  // One for each output; empty until the first cube, or until the lines end without one.
  std::vector<OutputSets> sets_;
  // The signs of the current cube line without its blanks.
  std::string signs_;
  std::int64_t cubes_ = 0;
  // Set by CheckNames alone; 0 means that the error belongs to the line just read.
  int error_line_ = 0;
};

// Goes from the top bit down, so that A comes first as CubeRows expects. Over 3 variables, Mask
// 101 and Row 100 in binary with the output 1 give "1-0 1".
void AppendCube(std::string& out, const Conjunction& cube, int vars, char output) {
  for (int k = vars - 1; k >= 0; --k) {
    const unsigned bit = 1u << k;
    out += (cube.Mask & bit) == 0 ? '-' : (cube.Row & bit) != 0 ? '1' : '0';
  }
  out += ' ';
  out += output;
  out += '\n';
}

// One output f over the inputs A, B, …, its cubes of the type, then .e.
std::string PlaText(int vars, std::string_view type,
                    const std::vector<std::pair<Conjunction, char>>& cubes) {
  std::string out = ".i " + std::to_string(vars) + "\n.o 1\n.ilb";
  for (int k = 0; k < vars; ++k) {
    out += ' ';
    out += static_cast<char>('A' + k);
  }
  // f and not F, which would be the name of the sixth input.
  out += "\n.ob f\n.type ";
  out += type;
  out += "\n.p " + std::to_string(cubes.size()) + '\n';
  for (const auto& [cube, output] : cubes) AppendCube(out, cube, vars, output);
  return out += ".e\n";
}

}  // namespace

PlaReading ReadPla(std::string_view text) {
  return PlaReader(text).Read();
}

std::string AnswerPla(const Answer& answer) {
  const int vars = answer.VarCount;
  std::vector<std::pair<Conjunction, char>> cubes;
  const bool cnf = answer.Kind == AnswerKind::Disjunction && answer.Form == NormalForm::Cnf;
  switch (answer.Kind) {
    case AnswerKind::ConstantOne:
      // A conjunction without letters prints as a dash for each input, one cube over every row.
      cubes.push_back({{}, '1'});
      break;
    case AnswerKind::ConstantZero:
      cubes.push_back({{}, '0'});
      break;
    case AnswerKind::Disjunction:
      // For a CNF each entry is the cube where its clause is 0: over two variables A v B' is 0
      // only at A = 0, B = 1, which gives "01 0".
      for (const Conjunction& c : answer.Conjunctions) cubes.push_back({c, cnf ? '0' : '1'});
      break;
  }
  if (cnf) {
    // The ones: the rows that no clause's cube holds.
    const std::uint8_t all = static_cast<std::uint8_t>((1u << vars) - 1);
    // With A v B' as the only clause, row 1 is held and rows 0, 2 and 3 are written as ones. Ones
    // and zeros then cover the whole table, so that fr leaves no row over to become don't-care.
    for (unsigned row = 0; row < (1u << vars); ++row) {
      bool zero = false;
      for (const Conjunction& c : answer.Conjunctions) zero = zero || (row & c.Mask) == c.Row;
      if (!zero) cubes.push_back({{static_cast<std::uint8_t>(row), all}, '1'});
    }
  }
  // Under f a 0 sign would add nothing to any set, so cubes of zeros need r in the type.
  const bool zeros = answer.Kind == AnswerKind::ConstantZero || cnf;
  return PlaText(vars, zeros ? "fr" : "f", cubes);
}

std::string FunctionPla(const BooleanFunction& function) {
  const int vars = function.VarCount();
  const auto all = static_cast<std::uint8_t>((1u << vars) - 1);
  std::vector<std::pair<Conjunction, char>> cubes;
  for (int row = 0; row < function.RowCount(); ++row) {
    // Zero rows are not written, since under fd a row that no cube gives is 0.
    if (function.IsDontCare(row) || function.IsOne(row)) {
      cubes.push_back(
          {{static_cast<std::uint8_t>(row), all}, function.IsDontCare(row) ? '-' : '1'});
    }
  }
  if (cubes.empty()) cubes.push_back({{}, '0'});
  return PlaText(vars, "fd", cubes);
}

}  // namespace mincard
