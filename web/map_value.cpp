/*
 * Builds all that the page needs to draw the map of the session's function: the layout and its
 * labels, three byte arrays indexed by truth table row, and the loops with their pieces and links.
 * The shape computed from the number of variables feeds every layout call, so cells and loops
 * share the same coordinates. It only reads the session.
 */
#include "web/map_value.h"

#include <span>
#include <string>
#include <vector>

#include "app/map/map_layout.h"
#include "app/map/map_loops.h"
#include "display/conjunction_colours.h"

namespace mincard {

namespace {

using emscripten::val;

// The most rows a drawn map can have; it sizes the stack buffers in MapValue.
constexpr std::size_t kRowsOnMap = std::size_t{1} << kMaxMapVars;

// The memory view only points at the bytes; building a new Uint8Array from it copies them, so the
// caller's local buffer may go out of scope afterwards.
val Bytes(const std::uint8_t* bytes, std::size_t count) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(count, bytes));
}

val Texts(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

val PieceValue(const LoopPiece& piece) {
  val value = val::object();
  value.set("map", piece.Map);
  value.set("top", piece.Top);
  value.set("left", piece.Left);
  value.set("bottom", piece.Bottom);
  value.set("right", piece.Right);
  value.set("openTop", piece.OpenTop);
  value.set("openBottom", piece.OpenBottom);
  value.set("openLeft", piece.OpenLeft);
  value.set("openRight", piece.OpenRight);
  return value;
}

}  // namespace

val MapValue(const Session& session) {
  const BooleanFunction& function = session.Function();
  // Also guards the buffers below: with more variables the row loop would write past their
  // kRowsOnMap entries.
  if (function.VarCount() > kMaxMapVars) return val::null();
  const MapShape shape = MapShapeOf(function.VarCount());
  const MapLabels labels = LabelsOf(shape);
  val map = val::object();
  map.set("maps", shape.Maps);
  map.set("mapRows", shape.MapRows);
  map.set("mapColumns", shape.MapColumns);
  map.set("rows", shape.Rows);
  map.set("columns", shape.Columns);
  map.set("corner", labels.Corner);
  map.set("rowValues", Texts(labels.RowValues));
  map.set("columnValues", Texts(labels.ColumnValues));
  map.set("titles", Texts(labels.Titles));
  // Per row, as bytes: a view takes them in one piece each.
  const auto rows = static_cast<std::size_t>(function.RowCount());
  // Three bytes a row, in the order map, row, column: truth table row 5 has its cell at bytes 15
  // to 17. The buffers start uninitialized, so only the part that the loop fills is handed on, 48
  // bytes of cells for four variables.
  std::uint8_t cells[3 * kRowsOnMap];
  std::uint8_t struck[kRowsOnMap];
  std::uint8_t differing[kRowsOnMap];
  for (std::size_t row = 0; row < rows; ++row) {
    const MapCell cell = CellOfRow(shape, static_cast<int>(row));
    cells[3 * row] = static_cast<std::uint8_t>(cell.Map);
    cells[3 * row + 1] = static_cast<std::uint8_t>(cell.Row);
    cells[3 * row + 2] = static_cast<std::uint8_t>(cell.Column);
    struck[row] = session.RowStruck(static_cast<int>(row));
    // These flags come from the check itself, not from its verdict, so they are read without
    // testing that a verdict exists.
    differing[row] = session.LastCheck().DifferingRows[row];
  }
  map.set("cells", Bytes(cells, 3 * rows));
  map.set("struck", Bytes(struck, rows));
  map.set("differing", Bytes(differing, rows));
  const std::span<const FramedConjunction> loops = session.MapLoops();
  val loopValues = val::array();
  for (std::size_t k = 0; k < loops.size(); ++k) {
    const FramedConjunction& loop = loops[k];
    val value = val::object();
    value.set("mask", loop.Value.Mask);
    value.set("row", loop.Value.Row);
    // The category colour has no entry in the table and goes out as -1. Other colour numbers wrap
    // round, so one equal to the table's size takes the first colour again.
    value.set("colour",
              loop.Colour == kCategoryColour
                  ? -1
                  : static_cast<double>(kConjunctionColours[static_cast<std::size_t>(loop.Colour) %
                                                            kConjunctionColours.size()]));
    value.set("solid", loop.InEveryAnswer);
    // The level is worked out from the whole list and this loop's index, not from the loop alone;
    // the lambda shows LoopLevel the conjunction inside each framed entry.
    value.set("level", LoopLevel(loops, k, [](const FramedConjunction& l) -> const Conjunction& {
                return l.Value;
              }));
    val pieces = val::array();
    for (const LoopPiece& piece : LoopPieces(shape, loop.Value.Mask, loop.Value.Row)) {
      pieces.call<void>("push", PieceValue(piece));
    }
    value.set("pieces", pieces);
    val links = val::array();
    // Each link carries a piece of its own in the same form as the loop's pieces, so the page can
    // read both alike.
    for (const LoopLink& link : LoopLinks(shape, loop.Value.Mask, loop.Value.Row)) {
      val linkValue = val::object();
      linkValue.set("from", link.From);
      linkValue.set("to", link.To);
      linkValue.set("sideBySide", link.SideBySide);
      linkValue.set("piece", PieceValue(link.Piece));
      links.call<void>("push", linkValue);
    }
    value.set("links", links);
    loopValues.call<void>("push", value);
  }
  map.set("loops", loopValues);
  return map;
}

}  // namespace mincard
