// Step 9: count the zero rows, list the unique rows and collect the rows that still
// need a choice with their candidates.
#pragma once

#include "engine/card.h"

namespace mincard {

void CollectChoices(Card& card);

}  // namespace mincard
