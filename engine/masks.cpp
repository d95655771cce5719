/*
 * Both functions walk down the bits and write a character only for those in the mask.
 */
#include "engine/masks.h"

namespace mincard {

std::string MaskLetters(std::uint8_t mask, std::uint8_t top) {
  std::string text;
  char letter = 'A';
  // The letter advances past absent variables too: top 8 and mask 5 give BD.
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if (mask & bit) text.push_back(letter);
  }
  return text;
}

std::string RowPattern(std::uint8_t row, std::uint8_t mask) {
  std::string text;
  for (unsigned bit = 128; bit != 0; bit >>= 1) {
    if (mask & bit) text.push_back(row & bit ? '1' : '0');
  }
  return text;
}

}  // namespace mincard
