/*
 * Supplies the default look of each cell category and converts a legend table to and from its
 * bytes. Both conversions walk LegendTable::kStates, so record k belongs to the same category
 * either way, and a decoded table starts from the defaults.
 */
#include "display/legends.h"

#include "engine/card.h"

namespace mincard {

// Colour and figures tell categories apart only together: csZero and csLong share the line,
// csSingle and csMulti the circle, csZeroDup and csCovered both slashes.
void SetDefaultLegends(LegendTable& legends) {
  legends[csZero] = {clRed, FigureBit(fgLine)};
  legends[csZeroDup] = {clRed,
                        static_cast<std::uint8_t>(FigureBit(fgSlash) | FigureBit(fgBackslash))};
  legends[csLong] = {clBlue, FigureBit(fgLine)};
  legends[csSingle] = {clBlue, FigureBit(fgCircle)};
  legends[csAgain] = {clBlue, static_cast<std::uint8_t>(FigureBit(fgSlash) | FigureBit(fgCircle))};
  legends[csSingleOn] = {clBlue,
                         static_cast<std::uint8_t>(FigureBit(fgBackslash) | FigureBit(fgCircle))};
  legends[csCovered] = {clBlue,
                        static_cast<std::uint8_t>(FigureBit(fgSlash) | FigureBit(fgBackslash))};
  legends[csMulti] = {clFuchsia, FigureBit(fgCircle)};
  // A figure that no other category has by default, in a grey that stands back (these
  // rows need no cover) and is darker than the grid lines.
  legends[csDontCare] = {clMidGray, FigureBit(fgDoubleLine)};
}

LegendBytes EncodeLegends(const LegendTable& legends) {
  LegendBytes bytes{};
  std::uint8_t* record = bytes.data();
  for (const std::uint8_t state : LegendTable::kStates) {
    const LegendEntry& entry = legends[state];
    // Lowest byte first: clBlue, 0xFF0000, is written as 00 00 FF 00, and a lone fgLine follows as
    // 01.
    for (int k = 0; k < 4; ++k) record[k] = static_cast<std::uint8_t>(entry.Color >> (8 * k));
    record[4] = entry.Figures;
    record += kLegendRecordSize;
  }
  return bytes;
}

LegendTable DecodeLegends(std::span<const std::uint8_t> bytes) {
  LegendTable legends;
  SetDefaultLegends(legends);
  if (bytes.size() != kLegendFileSize && bytes.size() != kEightCategoryFileSize) return legends;
  const std::size_t records = bytes.size() / kLegendRecordSize;
  // Forty bytes make eight records, so kStates[8], csDontCare, is not reached and keeps the
  // default set above.
  for (std::size_t k = 0; k < records; ++k) {
    const std::uint8_t* record = bytes.data() + kLegendRecordSize * k;
    BgrColour color = 0;
    for (int b = 0; b < 4; ++b) color |= static_cast<BgrColour>(record[b]) << (8 * b);
    legends[LegendTable::kStates[k]] = {color, record[4]};
  }
  return legends;
}

}  // namespace mincard
