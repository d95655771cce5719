// Steps 7 and 8: mark the unique conjunctions and discard the rows they cover.
#pragma once

#include "engine/card.h"

namespace mincard {

// Records each live row's first live column in RowPick; a row with exactly one live
// cell becomes csSingle.
void FindUniqueRows(Card& card);

// The live cells of every don't-care row become csDontCare: from here on the row needs
// no cover and offers no conjunction.
void SetDontCareRowsAside(Card& card);

// The one live cell of every csSingle row becomes csSingle.
void MarkUniqueCells(Card& card);

// A repeated unique conjunction becomes csAgain (row and cell); a row on which a unique
// conjunction stands live becomes csSingleOn, with its other live cells csCovered.
void DiscardCoveredRows(Card& card);

}  // namespace mincard
