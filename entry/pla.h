// The PLA that logic tools read and write: a truth table given by cubes.
//   .i N          the inputs, 1 to 8: the variables A, B, … from the left
//   .o M          the outputs, 1 to kMaxPlaOutputs
//   .ilb, .ob     the names of the inputs and of the outputs, as many as there are
//   .p K          the number of cubes
//   .type T       which sets the cubes give: f (the ones), d (the don't-care rows), r
//                 (the zeros) as f, fd (the default), r, fr, dr or fdr; the rows that no
//                 cube gives are zeros when r is not named, ones when only r and d are,
//                 and don't-care with both f and r
//   cubes         N input signs 0, 1 or - (either value), then M output signs: 1 puts
//                 the cube's rows in f, 0 in r, - in d, ~ in none; blanks may stand
//                 between the signs
//   .e, .end      the end: nothing after it is read
// Lines that begin with # are comments. A row given both as a one and as a zero is
// refused; a don't-care row given as a one or a zero is don't-care.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/boolean_function.h"
#include "entry/file_lines.h"

namespace mincard {

inline constexpr int kMaxPlaOutputs = 65536;

struct PlaReading {
  std::vector<BooleanFunction> Outputs;  // one function an output; none when refused
  FileError Error;
};

PlaReading ReadPla(std::string_view text);

// The answer as a PLA of one output f over the inputs A, B, …, for a tool to take: a
// DNF's conjunctions as the cubes of its ones (.type f); a CNF's clauses as the cubes of
// its zeros, each the cube of the rows where its clause is 0, with its ones row by row
// beside them (.type fr), so that a tool that reads the ones alone has the function too.
// The constant 0 is a cube of zeros over every row, which such a tool reads as an output
// that is 0.
std::string AnswerPla(const Answer& answer);

// The function as a PLA of one output f over the inputs A, B, …: a cube of each one row
// and each don't-care row (.type fd), which ReadPla reads back as the function. The
// function 0 is a cube of zeros over every row: some tools cannot read a PLA without
// cubes.
std::string FunctionPla(const BooleanFunction& function);

}  // namespace mincard
