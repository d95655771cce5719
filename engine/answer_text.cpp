#include "engine/answer_text.h"

#include <bit>

namespace mincard {

namespace {

// The longest conjunction text: 8 letters, 23 characters, after an '&' that the first
// letter does without.
constexpr int kMaxConjunctionText = 23;

struct TextSlot {
  char chars[kMaxConjunctionText + 1];
  std::uint8_t size = 0;
  std::string_view View() const {
    return size == 0 ? std::string_view() : std::string_view(chars + 1, size - 1u);
  }
};

// Each letter is written as '&', its sign and itself, from the set bits of the mask
// alone: which letters a conjunction holds varies from one to the next, and a branch on
// each letter would often be mispredicted.
TextSlot WriteConjunctionText(std::uint8_t mask, std::uint8_t row, std::uint8_t top) {
  TextSlot slot;
  if (top == 0) return slot;
  const int topIndex = std::countr_zero(static_cast<unsigned>(top));
  for (unsigned bits = mask & (2u * top - 1u); bits != 0;) {
    const int b = std::bit_width(bits) - 1;  // the next letter: A is the top bit
    bits &= ~(1u << b);
    slot.chars[slot.size] = '&';
    slot.chars[slot.size + 1] = (row >> b & 1) ? ' ' : '^';
    slot.chars[slot.size + 2] = static_cast<char>('A' + topIndex - b);
    slot.size = static_cast<std::uint8_t>(slot.size + 3);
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
