// The program's own file of a function: small readable text that a student saves and
// opens again, and that other programs may read.
//
//   mincard function 1
//   variables 4
//   column 0110-0011010-1100
//   form dnf
//   number 27030
//
// The first line names the format and its version; a later version that this program
// cannot read is refused as such. Then one key and its value a line, in any order, each
// once: the number of variables (1 to 8), the column of 2^N signs 0, 1 and - (the value
// does not matter) with row 0 first, the form of the answers (dnf or cnf, dnf when
// left out), and when the function was given by its number, that number, which must be
// the column's. Blank lines and lines that begin with # are passed over; a line may end
// in \r\n. A version 1 file holds no other key, so that a misspelt one is not lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/boolean_function.h"
#include "engine/normal_form.h"
#include "entry/file_lines.h"

namespace mincard {

inline constexpr int kFunctionFileVersion = 1;
// Far more than a function of eight variables takes, with comments.
inline constexpr std::size_t kMaxFunctionFileBytes = std::size_t{1} << 16;

struct FunctionFile {
  BooleanFunction Function;
  NormalForm Form = NormalForm::Dnf;
  std::optional<std::uint64_t> Number;  // when the function was given by its number
  friend bool operator==(const FunctionFile&, const FunctionFile&) = default;
};

struct FunctionFileReading {
  std::optional<FunctionFile> File;  // none when refused
  FileError Error;
};

FunctionFileReading ReadFunctionFile(std::string_view text);

// The file's text, in the order above; the number only when there is one.
std::string FunctionFileText(const FunctionFile& file);

}  // namespace mincard
