// The colours of an answer's conjunctions where the card frames them and the map loops
// them, 0xRRGGBB, the first conjunction first: sixteen colours, apart from each other and
// from the legends' defaults, then again from the first. Plain values, so that the window
// and the page draw with the same ones.
#pragma once

#include <array>
#include <cstdint>

namespace mincard {

inline constexpr std::array<std::uint32_t, 16> kConjunctionColours = {
    0x2CA02C,  // green
    0xFF7F0E,  // orange
    0x9467BD,  // violet
    0x17BECF,  // cyan
    0x8C564B,  // brown
    0xE377C2,  // pink
    0xBCBD22,  // olive
    0x1F77B4,  // steel blue
    0x006400,  // dark green
    0xB35900,  // dark orange
    0x000075,  // navy
    0x800000,  // maroon
    0x469990,  // teal
    0x8B008B,  // dark magenta
    0x7F7F7F,  // grey
    0xD62728,  // brick red
};

}  // namespace mincard
