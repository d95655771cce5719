// The command line of mincard-cli.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/boolean_function.h"
#include "engine/normal_form.h"
#include "entry/answer_notation.h"
#include "entry/function_text.h"
#include "texts/message.h"

namespace mincard::cli {

enum class AnswerFormat { Text, Latex, Pla };

struct Options {
  int Vars = 4;
  // The function of --number, --column, --expr or --ones, or else the sample function;
  // none with --batch, --pla, --help and --version.
  std::optional<BooleanFunction> Function;
  // --pla: the PLA file that gives the function, or with --batch the functions ("-" for
  // standard input), and --output: which of its outputs, from 1.
  std::optional<std::string> PlaFile;
  std::optional<int> PlaOutput;
  // --file: the program's own function file, whose form holds unless --form is given.
  std::optional<std::string> FunctionFile;
  bool FormGiven = false;
  bool Batch = false;
  bool Trace = false;
  bool Exhaustive = false;  // step 10 by trying every combination
  double TimeLimit = 10;    // seconds the search may take per function, 0 for no limit
  std::size_t MaxAnswers = std::size_t{1} << 22;  // a function with more gets no list
  AnswerFormat Format = AnswerFormat::Text;
  Notation AnswerNotation = Notation::Card;  // how an answer line writes its answers
  NormalForm Form = NormalForm::Dnf;         // the shortest DNFs, or CNFs
  // --check: the student's answer to judge, as typed.
  std::optional<std::string> Check;
  // --exercises: the functions of a sheet, 0 for none; its seed, drawn when not given,
  // and whether its functions have don't-care rows.
  int Exercises = 0;
  std::optional<std::uint32_t> Seed;
  bool DontCares = false;
  bool Help = false;
  bool Version = false;
};

struct ParsedOptions {
  Options Values;
  Message Error;  // empty when the command line is good
};

ParsedOptions ParseOptions(std::span<const std::string_view> args);

// Reads a function number of n variables: decimal digits only, 0 to 2^(2^n) - 1.
// On failure returns nothing and says why in error.
std::optional<std::uint64_t> ParseFunctionNumber(std::string_view text, int n, Message& error);

// The user's input in a message, in quotes («…», “…”), escaped and cut after 60 places.
Message Quoted(std::string_view text);

// "--expr, знак 3: …": a text refused by its reader, with the option that gave it.
Message TextMistake(std::string_view name, const TextError& error);

// What --help prints.
extern const Phrase kUsageText;

}  // namespace mincard::cli
