/*
 * Writes each function value as a state in the first cell of its card row, counting the don't-care
 * rows, then copies in the column order for the card's number of variables.
 */
#include "engine/build_card.h"

#include <cstring>

#include "engine/column_order.h"

namespace mincard {

static_assert(kMaxFunctionRows == kMaxRows);

void BuildCard(Card& card, const BooleanFunction& function) {
  card.DontCareRowCount = 0;
  // CombCount and VarCount must already be set, with no more card rows than the function has.
  for (int r = 0; r < card.CombCount; ++r) {
    const RowValue value = function.Value(r);
    card.DontCareRowCount += value == RowValue::DontCare;
    card.CardState[r][0] = value == RowValue::One    ? csLive
                           : value == RowValue::Zero ? csZeroPending
                                                     : csDontCare;
  }
  const ColumnTables& tables = ColumnTablesOf(card.VarCount);
  // The entries past the card are {0, 0} in both.
  std::memcpy(card.ColumnOrder, tables.Order, card.CombCount * sizeof card.ColumnOrder[0]);
}

}  // namespace mincard
