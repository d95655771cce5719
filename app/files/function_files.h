// The function's files in the window: the program's own function file (*.mincard) and
// the PLA of logic tools (*.pla), told apart by the name's extension. Reading goes
// through the bounded reader of regular files, writing through the whole-or-nothing
// save.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/boolean_function.h"
#include "engine/normal_form.h"
#include "texts/message.h"

namespace mincard {

inline constexpr char kFunctionFileSuffix[] = "mincard";

// A file named *.pla (in any case) is a PLA; any other the program's own.
bool IsPlaName(const QString& fileName);

struct OpenedFunctions {
  std::vector<BooleanFunction> Functions;  // one for a function file, one an output of a PLA
  NormalForm Form = NormalForm::Dnf;       // the function file's; a PLA gives none
  bool FormGiven = false;
  Message Error;  // why the file was refused, with the file's name and its line; empty
                  // when it was read
};

// The functions that the file holds, or none and why: a file that is missing, no regular
// file, too long, or broken at a line.
OpenedFunctions ReadFunctionsFile(const QString& fileName);

// The file's bytes for the function in the name's format: a PLA of one output, or the
// function file with the form and, for a function that has one, the number.
QByteArray FunctionFileBytes(const QString& fileName, const BooleanFunction& function,
                             NormalForm form);

}  // namespace mincard
