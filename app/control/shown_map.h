// What the map beside the card shows of the controller's state: the function's values
// (at step 0 as the truth table holds them, edits included), greyed cells for the zero
// rows that the card has struck, the rows that the grid shows on the ground of a
// differing answer on the same ground, from the step that marks the unique conjunctions
// their loops, and once an answer is shown on the card its conjunctions' loops in the
// colours of their frames there, solid for one that every answer holds and dashed for
// the others.
#pragma once

#include <QColor>

#include "display/map/map_content.h"

namespace mincard {

class StepController;

// uniqueColour draws the unique conjunctions' loops while no answer is shown: the
// colour of their category on the card.
MapContent ShownMap(const StepController& controller, const QColor& uniqueColour);

}  // namespace mincard
