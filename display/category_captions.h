// The captions of the card's cell categories: the display settings window heads each
// category's panel with its caption, and the card's tooltips and the legend beside the
// card name the marks by them.
#pragma once

#include <QString>

#include "engine/normal_form.h"
#include "texts/language.h"

namespace mincard {

// The caption of a category in the language, by its cell state code (one of
// LegendTable::kStates); empty for any other state. The CNF's card holds disjunctions and
// strikes the rows where the function is 1.
QString CategoryCaption(int state, NormalForm form, Language language);

}  // namespace mincard
