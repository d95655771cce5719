// The functions that mincard-cli reads beside its options: the lines of --batch and the
// outputs of the PLA of --pla.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace mincard::cli {

// The function of a --batch line: a function number of vars variables (1 to 5), or a
// column of 2^vars signs 0, 1 and - (or x, X, *). On failure nothing, and error says why.
std::optional<BooleanFunction> BatchLineFunction(std::string_view line, int vars, Message& error);

// The outputs of the PLA in the file, "-" for standard input, each a function; on failure
// none, and error names the file and the line.
std::vector<BooleanFunction> ReadPlaFile(const std::string& name, Message& error);

// The options with the function of --pla (the output that --output chooses, or the only
// one) or of --file, its form too unless --form is given; nothing when the file cannot
// be read or the output is not there, and error says why.
std::optional<Options> WithFileFunction(const Options& options, Message& error);

}  // namespace mincard::cli
