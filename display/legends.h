// The legend table: the colour and the figures with which each cell category of the card
// is marked, and its file form of five bytes a category.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/card.h"

namespace mincard {

// A colour as the settings file holds it: little-endian, lowest byte red, then green,
// then blue; the highest byte is 0 for a plain RGB colour.
using BgrColour = std::uint32_t;

inline constexpr BgrColour clRed = 0x0000FF;
inline constexpr BgrColour clBlue = 0xFF0000;
inline constexpr BgrColour clFuchsia = 0xFF00FF;
inline constexpr BgrColour clWhite = 0xFFFFFF;
inline constexpr BgrColour clBlack = 0x000000;
inline constexpr BgrColour clMidGray = 0x969696;  // darker than the grid lines

// The figures drawn over a cell; the ordinal is the figure's bit in a figure set.
enum Figure : std::uint8_t {
  fgLine = 0,
  fgDoubleLine = 1,
  fgSlash = 2,
  fgBackslash = 3,
  fgCircle = 4,
};

inline constexpr int kFigureCount = 5;
// The bits of a figure set that name figures; the others are ignored.
inline constexpr std::uint8_t kFigureBits = 0x1F;

constexpr std::uint8_t FigureBit(Figure figure) {
  return static_cast<std::uint8_t>(1u << figure);
}

constexpr bool HasFigure(std::uint8_t figures, Figure figure) {
  return (figures & FigureBit(figure)) != 0;
}

struct LegendEntry {
  BgrColour Color = clBlack;
  std::uint8_t Figures = 0;  // a figure set: bit k for figure k

  friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

// The nine categories, indexed by their cell state codes: the eight marks of the method
// (csZero to csMulti, codes 1 to 8) and the don't-care rows (csDontCare).
class LegendTable {
 public:
  static constexpr int kCount = 9;
  // The categories' states in the order of the settings file's records.
  static constexpr std::array<std::uint8_t, kCount> kStates = {
      csZero, csZeroDup, csLong, csSingle, csAgain, csSingleOn, csCovered, csMulti, csDontCare};

  static constexpr bool IsCategory(int state) {
    return (state >= csZero && state <= csMulti) || state == csDontCare;
  }
  // A category's place in kStates.
  static constexpr int Position(int state) { return state == csDontCare ? kCount - 1 : state - 1; }

  LegendEntry& operator[](int state) { return entries_.at(At(state)); }
  const LegendEntry& operator[](int state) const { return entries_.at(At(state)); }

  friend bool operator==(const LegendTable&, const LegendTable&) = default;

 private:
  // Out of range for a state that is no category, which at() refuses.
  static std::size_t At(int state) {
    return IsCategory(state) ? static_cast<std::size_t>(Position(state)) : kCount;
  }

  std::array<LegendEntry, kCount> entries_{};
};

// Fills every category with its default colour and figures.
void SetDefaultLegends(LegendTable& legends);

// The settings file: five bytes a category, in the order of LegendTable::kStates; each is
// its colour (little-endian) and then its figure byte. A file saved before the don't-care
// rows had a category holds the first eight records alone.
inline constexpr int kLegendRecordSize = 5;
inline constexpr int kLegendFileSize = kLegendRecordSize * LegendTable::kCount;
inline constexpr int kEightCategoryFileSize = kLegendRecordSize * (LegendTable::kCount - 1);
using LegendBytes = std::array<std::uint8_t, kLegendFileSize>;

LegendBytes EncodeLegends(const LegendTable& legends);
// Takes every byte as it stands, the figure bits 5 to 7 included, from a table of nine
// records, or of eight, whose don't-care rows take their default look. Bytes of another
// length give the defaults.
LegendTable DecodeLegends(std::span<const std::uint8_t> bytes);

}  // namespace mincard
