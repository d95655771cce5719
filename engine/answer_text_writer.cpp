/*
 * Appends answers' texts to a string by copying fixed-size slots, one for each distinct term,
 * which hold the separator and the term's text. Append leaves constants and empty answers to
 * AppendAnswerText and calls Start when the variables or the form change, which drops the slots
 * and the text of the common start. AppendTerms then looks up each term's slot by its mask and
 * row, and Compose fills a missing one through the ordinary text functions, so both ways of
 * writing agree.
 */
#include "engine/answer_text_writer.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <type_traits>

namespace mincard {

void AnswerTextWriter::Append(std::string& out, const Answer& answer) {
  // AppendTerms reads the first term unconditionally, so an answer without terms must not reach
  // it.
  if (answer.Kind != AnswerKind::Disjunction || answer.Conjunctions.empty()) {
    AppendAnswerText(out, answer);
    return;
  }
  // The empty test forces the first Start, since the initial top_ and form_ could match the
  // answer's by chance.
  if (slotOf_.empty() || TopBitOf(answer) != top_ || answer.Form != form_) Start(answer);
  if (form_ == NormalForm::Dnf) {
    AppendTerms(out, answer, conjunctionSlots_);
  } else {
    AppendTerms(out, answer, clauseSlots_);
  }
}

void AnswerTextWriter::SetCommonStart(std::span<const Conjunction> terms) {
  commonStart_.assign(terms.begin(), terms.end());
  commonStartComposed_ = false;
}

std::size_t AnswerTextWriter::CommonStartOf(const Answer& answer) const {
  // Terms that are equal are equal byte for byte.
  static_assert(std::has_unique_object_representations_v<Conjunction>);
  const std::size_t count = commonStart_.size();
  const std::size_t bytes = count * sizeof(Conjunction);
  if (count == 0 || answer.Conjunctions.size() < count ||
      std::memcmp(answer.Conjunctions.data(), commonStart_.data(), bytes) != 0) {
    return 0;
  }
  return count;
}

void AnswerTextWriter::Start(const Answer& answer) {
  top_ = TopBitOf(answer);
  form_ = answer.Form;
  // A mask's bits above the variables, which no answer has, are no letters.
  const std::size_t maskBits = top_ == 0 ? 0 : 2 * std::size_t{top_} - 1;
  // With three variables top_ is 4, so the mask keeps 7 and the key 0x7FF, which gives 2048
  // places.
  keyBits_ = maskBits << 8 | 0xFF;
  slotOf_.assign(keyBits_ + 1, 0);
  // The blank slot 0 takes up place 0, so that no composed slot gets the value that means not
  // composed yet.
  conjunctionSlots_.assign(1, {});
  clauseSlots_.assign(1, {});
  commonStartComposed_ = false;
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
      // Adding a slot may move the vector's memory, so the base is read again; a reference from
      // slotFor holds only until the next call.
      slotsAt = reinterpret_cast<const char*>(slots.data());
    }
    return *reinterpret_cast<const TermSlot*>(slotsAt + place);
  };
  const auto writeUpTo = [&](const Conjunction* term, const Conjunction* to, char* at) {
    for (; term != to; ++term) {
      const TermSlot& slot = slotFor(*term);
      std::memcpy(at, &slot, sizeof slot);
      at += slot.Size;
    }
    return at;
  };
  const Conjunction* const terms = answer.Conjunctions.data();
  const Conjunction* const end = terms + answer.Conjunctions.size();
  const std::size_t common = CommonStartOf(answer);
  const bool copied = common > 0 && commonStartComposed_;
  const std::size_t start = out.size();
  // One whole slot of room per term is enough: at moves on by less than a slot each time, so even
  // the last full copy ends inside.
  out.resize(start + (copied ? commonStartText_.size() : 0) +
             (answer.Conjunctions.size() - (copied ? common : 0)) * sizeof(TermSlot));
  char* const first = out.data() + start;
  char* at = first;
  if (copied) {
    std::memcpy(at, commonStartText_.data(), commonStartText_.size());
    at = writeUpTo(terms + common, end, at + commonStartText_.size());
  } else {
    // The first term without its separator: the rest of its slot is copied.
    constexpr std::size_t separator = TermSlot::kSeparatorSize;
    const TermSlot& leading = slotFor(terms[0]);
    std::memcpy(at, leading.Chars + separator, sizeof leading.Chars - separator);
    at += leading.Size - separator;
    // The first answer that begins with the common start keeps the start's text.
    if (common > 0) {
      at = writeUpTo(terms + 1, terms + common, at);
      // Taken before any later term is written, the text ends without a separator; the next term's
      // slot brings its own.
      commonStartText_.assign(first, at);
      commonStartComposed_ = true;
    }
    // Without a common start only term 0 is written so far, so writing goes on from term 1.
    at = writeUpTo(terms + std::max<std::size_t>(common, 1), end, at);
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
  // The place is in bytes: the first composed conjunction, in slots of 32 bytes, gets 32. For mask
  // 101 on row 100 the key is 0x504 and the text " v  A&^C", so Size is 8.
  slotOf_[key] = static_cast<std::uint32_t>((slots.size() - 1) * sizeof slot);
  return slotOf_[key];
}

}  // namespace mincard
