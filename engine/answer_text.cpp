#include "engine/answer_text.h"

namespace mincard {

namespace {

// The longest conjunction text: 8 letters, 23 characters.
constexpr int kMaxConjunctionText = 23;

struct TextSlot {
  char chars[kMaxConjunctionText];
  std::uint8_t size = 0;
  std::string_view View() const { return {chars, size}; }
};

TextSlot WriteConjunctionText(std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  TextSlot slot;
  char letter = 'A';
  for (unsigned bit = top; bit != 0; bit >>= 1, ++letter) {
    if (!(mask & bit)) continue;
    if (slot.size > 0) slot.chars[slot.size++] = '&';
    slot.chars[slot.size++] = (row & bit) ? ' ' : '^';
    slot.chars[slot.size++] = letter;
  }
  return slot;
}

}  // namespace

void AppendConjunctionText(std::string& out, std::uint8_t mask, std::uint8_t row,
                           std::uint8_t top) {
  out += WriteConjunctionText(mask, row, top).View();
}

std::string ConjunctionText(std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  return std::string(WriteConjunctionText(mask, row, top).View());
}

void AppendAnswerDisplay(std::string& out, std::span<const Conjunction> conjunctions,
                         std::uint8_t top) {
  for (std::size_t i = 0; i < conjunctions.size(); ++i) {
    if (i > 0) out += AnswerSeparator;
    AppendConjunctionText(out, conjunctions[i].Mask, conjunctions[i].Row, top);
  }
}

}  // namespace mincard
