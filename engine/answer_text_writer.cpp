#include "engine/answer_text_writer.h"

#include <cassert>
#include <cstring>

namespace mincard {

void AnswerTextWriter::Append(std::string& out, const Answer& answer) {
  if (answer.Kind != AnswerKind::Disjunction || answer.Conjunctions.empty()) {
    AppendAnswerText(out, answer);
    return;
  }
  if (slotOf_.empty() || TopBitOf(answer) != top_ || answer.Form != form_) Start(answer);
  if (form_ == NormalForm::Dnf) {
    AppendTerms(out, answer, conjunctionSlots_);
  } else {
    AppendTerms(out, answer, clauseSlots_);
  }
}

void AnswerTextWriter::Start(const Answer& answer) {
  top_ = TopBitOf(answer);
  form_ = answer.Form;
  // A mask's bits above the variables, which no answer has, are no letters.
  const std::size_t maskBits = top_ == 0 ? 0 : 2 * std::size_t{top_} - 1;
  keyBits_ = maskBits << 8 | 0xFF;
  slotOf_.assign(keyBits_ + 1, 0);
  conjunctionSlots_.assign(1, {});
  clauseSlots_.assign(1, {});
}

template <typename TermSlot>
void AnswerTextWriter::AppendTerms(std::string& out, const Answer& answer,
                                   std::vector<TermSlot>& slots) {
  // Held in locals, since the compiler cannot know that the text written leaves them
  // alone; the slots move only when one is composed.
  const std::uint32_t* const slotOf = slotOf_.data();
  const std::size_t keyBits = keyBits_;
  const char* slotsAt = reinterpret_cast<const char*>(slots.data());
  const auto slotFor = [&](Conjunction term) -> const TermSlot& {
    const std::size_t key = (term.Row | std::size_t{term.Mask} << 8) & keyBits;
    std::uint32_t place = slotOf[key];
    if (place == 0) [[unlikely]] {
      place = Compose(key, slots);
      slotsAt = reinterpret_cast<const char*>(slots.data());
    }
    return *reinterpret_cast<const TermSlot*>(slotsAt + place);
  };
  const Conjunction* term = answer.Conjunctions.data();
  const Conjunction* const end = term + answer.Conjunctions.size();
  const std::size_t start = out.size();
  out.resize(start + answer.Conjunctions.size() * sizeof(TermSlot));
  char* const first = out.data() + start;
  // The first term without its separator: the rest of its slot is copied.
  constexpr std::size_t separator = TermSlot::kSeparatorSize;
  const TermSlot& leading = slotFor(*term);
  std::memcpy(first, leading.Chars + separator, sizeof leading.Chars - separator);
  char* at = first + (leading.Size - separator);
  while (++term != end) {
    const TermSlot& slot = slotFor(*term);
    std::memcpy(at, &slot, sizeof slot);
    at += slot.Size;
  }
  out.resize(start + static_cast<std::size_t>(at - first));
}

template <typename TermSlot>
std::uint32_t AnswerTextWriter::Compose(std::size_t key, std::vector<TermSlot>& slots) {
  // The key keeps every bit of the term that its text shows.
  const auto row = static_cast<std::uint8_t>(key & 0xFF);
  const auto mask = static_cast<std::uint8_t>(key >> 8);
  std::string text;
  if (form_ == NormalForm::Dnf) {
    text = kAnswerSeparator;
    AppendConjunctionText(text, mask, row, top_);
  } else {
    text = kClauseSeparator;
    AppendClauseText(text, mask, row, top_);
  }
  TermSlot slot{};
  assert(text.size() <= sizeof slot.Chars);
  text.copy(slot.Chars, sizeof slot.Chars);
  slot.Size = static_cast<std::uint8_t>(text.size());
  slots.push_back(slot);
  slotOf_[key] = static_cast<std::uint32_t>((slots.size() - 1) * sizeof slot);
  return slotOf_[key];
}

}  // namespace mincard
