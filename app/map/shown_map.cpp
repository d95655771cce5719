/*
 * Copies the session's function and row marks into map content row by row, then adds a coloured
 * loop for each conjunction in MapLoops.
 */
#include "app/map/shown_map.h"

#include "app/grid/answer_highlight.h"
#include "session/session.h"

namespace mincard {

MapContent ShownMap(const Session& session, const QColor& uniqueColour) {
  MapContent content;
  const BooleanFunction& function = session.Function();
  content.VarCount = function.VarCount();
  // VarCount is already set for the view to read; no row or loop is filled in.
  if (function.VarCount() > kMaxMapVars) return content;  // the view says why it draws none
  for (int row = 0; row < function.RowCount(); ++row) {
    const auto r = static_cast<std::size_t>(row);
    content.Values[r] = function.Value(row);
    content.Greyed[r] = session.RowStruck(row);
    content.Differing[r] = session.LastCheck().DifferingRows[r];
  }
  for (const FramedConjunction& loop : session.MapLoops()) {
    // kCategoryColour is a marker, so it is caught before ConjunctionColour is called.
    const QColor colour =
        loop.Colour == kCategoryColour ? uniqueColour : ConjunctionColour(loop.Colour);
    content.Loops.push_back({loop.Value, colour, loop.InEveryAnswer});
  }
  return content;
}

}  // namespace mincard
