// Which step of the method gave a cell of the card its mark, read from the card itself.
#pragma once

#include <optional>

#include "engine/card.h"
#include "engine/step.h"

namespace mincard {

// The step after which the cell (a card row and column, column 0 the row's label) has
// held its present mark: the strikes of the first zero row and of the first live row's
// long conjunctions (steps 2 and 5) are told from those of every row (steps 3 and 6); a
// don't-care row's label is marked at step 1 and its cells set aside at step 7. None for a
// cell without a mark (csLive, csZeroPending).
std::optional<Step> StepOfMark(const Card& card, int row, int column);

}  // namespace mincard
