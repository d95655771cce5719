// Step 1: the card's columns and row states, from the function's values.
#pragma once

#include <span>
#include <string_view>

#include "engine/card.h"

namespace mincard {

// One text per truth-table row, row 0 first, as the function column holds them.
using FunctionValues = std::span<const std::string_view>;

// A function value counts as 1 exactly when its text begins with "1".
constexpr bool IsOneValue(std::string_view value) {
  return !value.empty() && value[0] == '1';
}

// -1, 0 or +1: fewer literals first, then the greater mask first (AB before AC).
int CompareColumns(TColumnEntry x, TColumnEntry y);

// Sorts ColumnOrder[lo..hi] ascending by CompareColumns, in place.
void SortColumnOrder(Card& card, int lo, int hi);

// Builds ColumnOrder and the row states from the values (CombCount of them); the cells
// stay as step 0 cleared them.
void BuildCard(Card& card, FunctionValues values);

}  // namespace mincard
