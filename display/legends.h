// The legend table: the colour and the figures with which each cell category of the card
// is marked, and its 40-byte file form.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace mincard {

// A colour as the settings file holds it: little-endian, lowest byte red, then green,
// then blue; the highest byte is 0 for a plain RGB colour.
using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;

// The figures drawn over a cell; the ordinal is the figure's bit in a figure set.
enum TFigure : std::uint8_t {
  fgLine = 0,
  fgDoubleLine = 1,
  fgSlash = 2,
  fgBackslash = 3,
  fgCircle = 4,
};

inline constexpr int kFigureCount = 5;
// The bits of a figure set that name figures; the others are ignored.
inline constexpr std::uint8_t kFigureBits = 0x1F;

constexpr std::uint8_t FigureBit(TFigure figure) {
  return static_cast<std::uint8_t>(1u << figure);
}

constexpr bool HasFigure(std::uint8_t figures, TFigure figure) {
  return (figures & FigureBit(figure)) != 0;
}

struct TLegendEntry {
  TColor Color = clBlack;
  std::uint8_t Figures = 0;  // a figure set: bit k for figure k

  friend bool operator==(const TLegendEntry&, const TLegendEntry&) = default;
};

// The eight categories, indexed by their cell state codes 1 to 8.
class LegendTable {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 8;

  static constexpr bool IsCategory(int state) { return state >= kFirst && state <= kLast; }

  TLegendEntry& operator[](int state) { return entries_.at(state - kFirst); }
  const TLegendEntry& operator[](int state) const { return entries_.at(state - kFirst); }

  friend bool operator==(const LegendTable&, const LegendTable&) = default;

 private:
  std::array<TLegendEntry, kLast - kFirst + 1> entries_{};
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
