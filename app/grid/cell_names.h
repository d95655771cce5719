// What a screen reader says of a cell of the grid: its letters and its mark. A card cell
// is its conjunction with bars (a CNF card's disjunction), then, when it is marked, the
// mark's caption and the step that made it, as the tooltip names them: "ĀB, Conjunctions
// on "zero" rows — step 2: …". A row's label cell is the row's combination, and its mark;
// a cell of the truth table is its variable and value, "A = 0", or the function's,
// "F(ĀBC̄D) = 1". The captions come from the catalogue of the method's texts.
#pragma once

#include <QString>

#include "session/session.h"
#include "texts/language.h"

namespace mincard {

// The cell of the table's row and column (the headers are named by their text).
QString AccessibleCellName(const Session& session, int tableRow, int column, Language language);

}  // namespace mincard
