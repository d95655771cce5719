// The legend table: the colour and the figures with which each cell category of the card
// is marked, and its 40-byte file form.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace mincard {

// A colour as the settings file holds it: little-endian, lowest byte red, then green,
// then blue; the highest byte is 0 for a plain RGB colour.
using BgrColour = std::uint32_t;

inline constexpr BgrColour clRed = 0x0000FF;
inline constexpr BgrColour clBlue = 0xFF0000;
inline constexpr BgrColour clFuchsia = 0xFF00FF;
inline constexpr BgrColour clWhite = 0xFFFFFF;
inline constexpr BgrColour clBlack = 0x000000;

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

// The eight categories, indexed by their cell state codes 1 to 8.
class LegendTable {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 8;

  static constexpr bool IsCategory(int state) { return state >= kFirst && state <= kLast; }

  LegendEntry& operator[](int state) { return entries_.at(state - kFirst); }
  const LegendEntry& operator[](int state) const { return entries_.at(state - kFirst); }

  friend bool operator==(const LegendTable&, const LegendTable&) = default;

 private:
  std::array<LegendEntry, kLast - kFirst + 1> entries_{};
};

// Fills every category with its default colour and figures.
void SetDefaultLegends(LegendTable& legends);

// The settings file: five bytes a category, category 1 first; each is its colour
// (little-endian) and then its figure byte.
inline constexpr int kLegendRecordSize = 5;
inline constexpr int kLegendFileSize = kLegendRecordSize * LegendTable::kLast;
using LegendBytes = std::array<std::uint8_t, kLegendFileSize>;

LegendBytes EncodeLegends(const LegendTable& legends);
// Takes every byte as it stands, the figure bits 5 to 7 included.
LegendTable DecodeLegends(std::span<const std::uint8_t, kLegendFileSize> bytes);

}  // namespace mincard
