#include "cli/inputs.h"

#include <unistd.h>

#include "cli/function_options.h"
#include "entry/function_column.h"
#include "entry/function_file.h"
#include "entry/function_number.h"
#include "entry/pla.h"
#include "entry/regular_file.h"
#include "texts/file_phrases.h"

namespace mincard::cli {

namespace {

// A PLA of the most outputs, eight inputs and the cubes of its every row is far smaller.
constexpr std::size_t kMaxPlaBytes = std::size_t{1} << 24;

constexpr Phrase kStandardInput{"стандартный ввод", "standard input"};
// %1 the file, %2 what is wrong with it as a whole
constexpr Phrase kWholeFile{"%1: %2", "%1: %2"};
// %1 the file, %2 its outputs
constexpr Phrase kChooseOutput{"в %1 выходов: %2; выберите один: --output K, K от 1 до %2",
                               "%1 has %2 outputs; choose one with --output K, K from 1 to %2"};
constexpr Phrase kNoSuchOutput{"выхода %1 нет: в %2 выходов %3",
                               "there is no output %1: %2 has %3 outputs"};
constexpr Phrase kNumberNeedsFewVars{
    "номер функции задаёт функцию от 1 до 5 переменных; при --vars %1 строка — столбец функции",
    "a function number gives a function of 1 to 5 variables; with --vars %1 a line is a "
    "function column"};

bool IsColumnSign(char c) {
  return c == '0' || c == '1' || kDontCareMarks.find(c) != std::string_view::npos;
}

// A line that would be a column if its length fitted: two or more signs of a column,
// one of them a sign that no number holds.
bool LooksLikeColumn(std::string_view line) {
  if (line.size() < 2) return false;
  for (char c : line) {
    if (!IsColumnSign(c)) return false;
  }
  return line.find_first_of("xX*") != std::string_view::npos ||
         line.find('-', 1) != std::string_view::npos;
}

Message ShownName(const std::string& name) {
  return name == "-" ? Message(kStandardInput) : Quoted(name);
}

// The whole file, "-" for standard input, of at most limit bytes; false when it cannot
// be read so, and error says why.
bool ReadBounded(const std::string& name, std::size_t limit, std::string& bytes, Message& error) {
  FileBytes file =
      name == "-" ? ReadWholeStream(STDIN_FILENO, limit) : ReadRegularFile(name, limit);
  if (file.Fault != FileFault::None) {
    error = FileFaultMessage(file, ShownName(name), limit);
    return false;
  }
  bytes = std::move(file.Bytes);
  return true;
}

// A file that a reader refused: the file, and the line where it goes wrong.
Message FileMistake(const std::string& name, const FileError& e) {
  return e.Line == 0 ? Fill(kWholeFile, {ShownName(name), e.Message})
                     : Fill(kFileLine, {ShownName(name), std::to_string(e.Line), e.Message});
}

// The output that --output chooses, or the only one; nothing when the PLA has several and
// none is chosen, or not the one chosen (or none was read), and error says so.
std::optional<BooleanFunction> ChosenOutput(const std::vector<BooleanFunction>& outputs,
                                            const Options& options, Message& error) {
  if (outputs.empty()) return std::nullopt;
  const std::string count = std::to_string(outputs.size());
  if (!options.PlaOutput && outputs.size() > 1) {
    error = Fill(kChooseOutput, {ShownName(*options.PlaFile), count});
    return std::nullopt;
  }
  const std::size_t k = options.PlaOutput ? static_cast<std::size_t>(*options.PlaOutput) : 1;
  if (k > outputs.size()) {
    error = Fill(kNoSuchOutput, {std::to_string(k), ShownName(*options.PlaFile), count});
    return std::nullopt;
  }
  return outputs[k - 1];
}

}  // namespace

std::optional<BooleanFunction> BatchLineFunction(std::string_view line, int vars, Message& error) {
  const bool column = line.size() == std::size_t{1} << vars;
  bool signs = true;
  for (char c : line) signs = signs && IsColumnSign(c);
  if ((column && signs) || LooksLikeColumn(line)) return ColumnFunction(line, vars, error);
  if (vars > 5) {
    error = Fill(kNumberNeedsFewVars, {std::to_string(vars)});
    return std::nullopt;
  }
  const auto number = ParseFunctionNumber(line, vars, error);
  if (!number) return std::nullopt;
  return FunctionWithNumber(vars, *number);
}

std::vector<BooleanFunction> ReadPlaFile(const std::string& name, Message& error) {
  std::string bytes;
  if (!ReadBounded(name, kMaxPlaBytes, bytes, error)) return {};
  PlaReading reading = ReadPla(bytes);
  if (reading.Outputs.empty()) error = FileMistake(name, reading.Error);
  return std::move(reading.Outputs);
}

std::optional<Options> WithFileFunction(const Options& options, Message& error) {
  Options chosen = options;
  if (options.PlaFile) {
    chosen.Function = ChosenOutput(ReadPlaFile(*options.PlaFile, error), options, error);
  } else {
    std::string bytes;
    if (!ReadBounded(*options.FunctionFile, kMaxFunctionFileBytes, bytes, error)) return {};
    FunctionFileReading reading = ReadFunctionFile(bytes);
    if (!reading.File) {
      error = FileMistake(*options.FunctionFile, reading.Error);
      return std::nullopt;
    }
    chosen.Function = reading.File->Function;
    if (!options.FormGiven) chosen.Form = reading.File->Form;
  }
  if (!chosen.Function) return std::nullopt;
  chosen.Vars = chosen.Function->VarCount();
  return chosen;
}

}  // namespace mincard::cli
