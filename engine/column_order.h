// The card's columns for n variables, and the sets of columns that the steps look up.
// They depend on n only, so each is made once, on its first use.
#pragma once

#include "engine/card.h"
#include "engine/column_set.h"

namespace mincard {

// -1, 0 or +1: fewer literals first, then the greater mask first (AB before AC).
int CompareColumns(ColumnEntry x, ColumnEntry y);

struct ColumnTables {
  // Column 0 is the label column and every entry past the card is {0, 0}.
  ColumnEntry Order[kMaxRows] = {};
  // Per variable mask m: the columns whose variables are all in m. Two rows share the
  // conjunctions of exactly these columns when m is the mask of the bits they agree on.
  ColumnSet Within[kMaxRows] = {};
  // Per column: the columns whose variables include its own and more.
  ColumnSet Above[kMaxRows] = {};
  // Up to six variables, a set of variable masks as the bits of one word (bit m for
  // mask m) turned into the columns of those masks, a byte at a time: for byte k of the
  // word and its value v, the columns of the masks 8k + j for each bit j of v (mask 0,
  // which has no column, gives none).
  std::uint64_t MaskByteColumns[8][256] = {};
};

// The tables of n variables (n from 1 to 8).
const ColumnTables& ColumnTablesOf(int varCount);

}  // namespace mincard
