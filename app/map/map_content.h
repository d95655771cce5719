// What the map shows of the method at one moment, made from the window's state outside
// any painting: each row's value, the rows struck as zero rows, and the loops.
#pragma once

#include <QColor>
#include <array>
#include <bitset>
#include <vector>

#include "app/map/map_layout.h"
#include "engine/answer.h"
#include "engine/boolean_function.h"

namespace mincard {

inline constexpr int kMaxMapRows = 1 << kMaxMapVars;

// A conjunction drawn round its cells: solid for one that every answer holds, dashed for
// one that some answers do without, as the card frames them.
struct MapLoop {
  Conjunction Value;
  QColor Colour;
  bool Solid = true;
  bool operator==(const MapLoop&) const = default;
};

struct MapContent {
  // The function's variables; 0 for no function. Past kMaxMapVars the view says why the
  // map is not drawn.
  int VarCount = 0;
  // Per row of the truth table: its value, as the function holds it.
  std::array<RowValue, kMaxMapRows> Values{};
  std::bitset<kMaxMapRows> Greyed;     // the zero rows struck on the card
  std::bitset<kMaxMapRows> Differing;  // the rows where a student's answer differs
  std::vector<MapLoop> Loops;
  bool operator==(const MapContent&) const = default;
};

}  // namespace mincard
