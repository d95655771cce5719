// The captions of the card's cell categories: the display settings window heads each
// category's panel with its caption, and the card's tooltips and the legend beside the
// card name the marks by them.
#pragma once

#include <QString>

namespace mincard {

// The caption of a category, by its cell state code (one of LegendTable::kStates); empty
// for any other state.
QString CategoryCaption(int state);

}  // namespace mincard
