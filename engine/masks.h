// Helpers on variable masks and rows: a conjunction is a (mask, row) pair whose
// variables are the mask's bits, plain where the row has the bit and negated where not.
#pragma once

#include <cstdint>
#include <string>

namespace mincard {

// True when the two rows agree on every bit of the mask.
constexpr bool SameConjunction(std::uint8_t mask, std::uint8_t rowA, std::uint8_t rowB) {
  return (mask & static_cast<std::uint8_t>(~(rowA ^ rowB))) == mask;
}

// True when every variable of the short mask is in the long one.
constexpr bool IsSubMask(std::uint8_t shortMask, std::uint8_t longMask) {
  return (shortMask & longMask) == shortMask;
}

// The letters of the mask's variables, A for the bit top, B for top/2, ... At most eight
// characters, which a string holds without allocating.
std::string MaskLetters(std::uint8_t mask, std::uint8_t top);

// For each bit of the mask, from 128 down: "1" where the row has it, else "0".
std::string RowPattern(std::uint8_t row, std::uint8_t mask);

}  // namespace mincard
