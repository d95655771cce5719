// Steps 2, 3, 5 and 6: strike the zero rows and the long conjunctions.
#pragma once

#include <cstdint>

#include "engine/card.h"

namespace mincard {

// Row z becomes csZero in all its bytes; every live cell of another row that holds the
// same conjunction in the same column becomes csZeroDup.
void StrikeZeroRow(Card& card, std::uint8_t z);

// Step 2: strikes the first zero row. Step 3: strikes every zero row.
void StrikeFirstZeroRow(Card& card);
void StrikeZeroRows(Card& card);

// Every live cell of row r that contains the conjunction of an earlier live cell of the
// row becomes csLong.
void StrikeLongConjunctions(Card& card, std::uint8_t r);

// Step 5: the long conjunctions of the first live one row. Step 6: of every live one row
// and every don't-care row.
void StrikeFirstLongConjunctions(Card& card);
void StrikeAllLongConjunctions(Card& card);

}  // namespace mincard
