#include "display/legends.h"

#include "engine/card.h"

namespace mincard {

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
}

LegendBytes EncodeLegends(const LegendTable& legends) {
  LegendBytes bytes{};
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    const LegendEntry& entry = legends[state];
    std::uint8_t* record = bytes.data() + kLegendRecordSize * (state - LegendTable::kFirst);
    for (int k = 0; k < 4; ++k) record[k] = static_cast<std::uint8_t>(entry.Color >> (8 * k));
    record[4] = entry.Figures;
  }
  return bytes;
}

LegendTable DecodeLegends(std::span<const std::uint8_t, kLegendFileSize> bytes) {
  LegendTable legends;
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    const std::uint8_t* record = bytes.data() + kLegendRecordSize * (state - LegendTable::kFirst);
    BgrColour color = 0;
    for (int k = 0; k < 4; ++k) color |= static_cast<BgrColour>(record[k]) << (8 * k);
    legends[state] = {color, record[4]};
  }
  return legends;
}

}  // namespace mincard
