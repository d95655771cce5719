// An exercise sheet written out: a heading that names its seed, the functions as their
// columns and row lists, then the key with every shortest form of each. As plain text,
// or as a whole LaTeX document with the key on a page of its own.
#pragma once

#include <string>

#include "engine/answer_latex.h"
#include "engine/boolean_function.h"
#include "entry/answer_notation.h"
#include "entry/exercise_set.h"
#include "texts/language.h"
#include "texts/message.h"

namespace mincard {

// "m(1, 2, 4-6)", with " + d(0, 7)" after it when the function has don't-care rows.
std::string RowListText(const BooleanFunction& function);
// The same in LaTeX: "\sum m(1, 2, 4\text{--}6) + \sum d(0, 7)", for a formula in a
// paragraph, whose line may break after each comma.
std::string RowListLatex(const BooleanFunction& function);
// The same as the rows of an align* block after "F &= ", as many as the list needs.
void AppendRowListRows(std::string& out, const BooleanFunction& function);

// The sheet in the language: its headings and task, and the answers for the constants;
// the key's answers in the notation, or in LaTeX with its signs.
std::string ExerciseSheetText(const ExerciseSet& set, Language language,
                              Notation notation = Notation::Card);
std::string ExerciseSheetLatex(const ExerciseSet& set, Language language,
                               LatexSigns signs = LatexSigns::Logic);

// The text sheet's lines before the key: its heading, the command that makes it again,
// the task, and the column and the row list of each function, each line with its end.
std::string ExerciseProblemsText(const ExerciseSet& set, Language language);

// The heading of the key in the text sheet, on a line of its own after an empty one.
Message ExerciseKeyHeading();

}  // namespace mincard
