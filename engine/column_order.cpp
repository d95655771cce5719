/*
 * Builds the column tables for a variable count and hands out one shared, read-only set per count.
 * The masks are sorted into column order first, since the column sets filled after that are
 * numbered by position in this order.
 */
#include "engine/column_order.h"

#include <algorithm>
#include <bit>

#include "engine/masks.h"

namespace mincard {

int CompareColumns(ColumnEntry x, ColumnEntry y) {
  if (x.Literals != y.Literals) return x.Literals > y.Literals ? 1 : -1;
  if (x.Mask != y.Mask) return x.Mask < y.Mask ? 1 : -1;
  return 0;
}

namespace {

void MakeTables(ColumnTables& t, int varCount) {
  const int count = 1 << varCount;
  for (int m = 1; m < count; ++m) {
    const auto mask = static_cast<std::uint8_t>(m);
    t.Order[m] = {static_cast<std::uint8_t>(std::popcount(mask)), mask};
  }
  // Entry 0 stays out of the sort, so the label column keeps {0, 0}. With two variables, columns 1
  // to 3 get masks 2, 1, 3.
  std::sort(t.Order + 1, t.Order + count,
            [](ColumnEntry x, ColumnEntry y) { return CompareColumns(x, y) < 0; });
  if (varCount <= 6) {
    for (int c = 1; c < count; ++c) {
      const int mask = t.Order[c].Mask;
      for (int v = 0; v < 256; ++v) {
        // Mask 10 is bit 2 of byte 1, so its column joins each v with bit 2 set.
        if (v >> (mask & 7) & 1) t.MaskByteColumns[mask >> 3][v] |= std::uint64_t{1} << c;
      }
    }
  }
  for (int c = 1; c < count; ++c) {
    const std::uint8_t mask = t.Order[c].Mask;
    for (int m = 0; m < count; ++m) {
      if (IsSubMask(mask, static_cast<std::uint8_t>(m))) t.Within[m].Set(c);
    }
    for (int d = 1; d < count; ++d) {
      if (d != c && IsSubMask(mask, t.Order[d].Mask)) t.Above[c].Set(d);
    }
  }
}

// The tables start as zeros in static storage, which is not written to clear it: only
// the entries that the tables of N variables use are touched.
template <int N>
const ColumnTables& TablesOf() {
  static ColumnTables tables;
  // A local static is initialized once even when threads race here, so no caller gets half-filled
  // tables.
  static const bool made = (MakeTables(tables, N), true);
  (void)made;
  return tables;
}

}  // namespace

const ColumnTables& ColumnTablesOf(int varCount) {
  using Maker = const ColumnTables& (*)();
  static constexpr Maker kMakers[] = {TablesOf<0>, TablesOf<1>, TablesOf<2>,
                                      TablesOf<3>, TablesOf<4>, TablesOf<5>,
                                      TablesOf<6>, TablesOf<7>, TablesOf<8>};
  // A count of 0 or less gives tables without columns.
  return kMakers[std::clamp(varCount, 0, 8)]();
}

}  // namespace mincard
