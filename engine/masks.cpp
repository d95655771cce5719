#include "engine/masks.h"

namespace mincard {

ShortText MaskLetters(std::uint8_t mask, std::uint8_t top) {
  ShortText text;
  char letter = 'A';
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if (mask & bit) text.Append(letter);
  }
  return text;
}

ShortText RowPattern(std::uint8_t row, std::uint8_t mask) {
  ShortText text;
  for (unsigned bit = 128; bit != 0; bit >>= 1) {
    if (mask & bit) text.Append(row & bit ? '1' : '0');
  }
  return text;
}

}  // namespace mincard
