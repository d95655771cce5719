// What the map beside the card shows of the window's session: the function's values (at
// step 0 as the truth table holds them, edits included), greyed cells for the zero rows
// that the card has struck, the rows where a checked answer differs on the ground that
// the grid gives them, from the step that marks the unique conjunctions their loops, and
// once an answer is chosen its conjunctions' loops in the colours of their frames on the
// card, solid for one that every answer holds and dashed for the others.
#pragma once

#include <QColor>

#include "app/map/map_content.h"

namespace mincard {

class Session;

// uniqueColour draws the unique conjunctions' loops while no answer is chosen: the
// colour of their category on the card.
MapContent ShownMap(const Session& session, const QColor& uniqueColour);

}  // namespace mincard
