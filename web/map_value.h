// The map beside the page's card, as the window draws it, in values for the page to
// draw: its shape and labels, each row's cell, the struck and the differing rows, and
// the loops with their pieces, levels and links between the maps.
#pragma once

#include <emscripten/val.h>

#include "session/session.h"

namespace mincard {

// Null for a function with more variables than a map shows. A loop's colour is the
// conjunction's 0xRRGGBB, or -1 for the unique conjunctions' category, whose colour the
// page takes from its legend.
emscripten::val MapValue(const Session& session);

}  // namespace mincard
