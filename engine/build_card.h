// Step 1: the card's columns and row states, from the function's values.
#pragma once

#include <bitset>

#include "engine/card.h"

namespace mincard {

// The function column: bit r is the function's value on truth-table row r. Bits past
// the rows of the card are not read.
using FunctionBits = std::bitset<kMaxRows>;

// Builds ColumnOrder and the row states from the values; the cells stay as step 0
// cleared them.
void BuildCard(Card& card, const FunctionBits& values);

}  // namespace mincard
