// Step 1: the card's columns and row states, from the function's values.
#pragma once

#include "engine/boolean_function.h"
#include "engine/card.h"

namespace mincard {

// Builds ColumnOrder and the row states from the function, of the card's number of
// variables: csLive for a one row, csZeroPending for a zero row, csDontCare for a row
// where it is not defined, which DontCareRowCount counts; the cells stay as step 0
// cleared them.
void BuildCard(Card& card, const BooleanFunction& function);

}  // namespace mincard
