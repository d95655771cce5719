// Writes the texts of many answers, each exactly as AppendAnswerText writes it, in about
// half the time: the answers of one function repeat the same few hundred conjunctions, so
// each conjunction's text is composed once, with the separator before it, into a slot
// that is then copied whole; and the text of the unique conjunctions that every answer
// begins with is copied whole too.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/answer_text.h"

namespace mincard {

class AnswerTextWriter {
 public:
  // Appends the answer's text. The slots kept hold for the answer's variables and form;
  // an answer of other ones starts them anew.
  void Append(std::string& out, const Answer& answer);
  // Answers that begin with these terms, as every answer of a list begins with its
  // unique conjunctions, have the text of that beginning copied whole; any other answer
  // is written term by term.
  void SetCommonStart(std::span<const Conjunction> terms);

 private:
  // A term's text after its separator, in a slot copied whole: each slot is copied over
  // the tail of the one before, into room that is cut back to the text at the end.
  template <std::size_t Bytes, std::size_t SeparatorSize>
  struct Slot {
    static constexpr std::size_t kSeparatorSize = SeparatorSize;
    char Chars[Bytes - 1];
    std::uint8_t Size;  // the separator and the text
  };
  // The longest conjunction: " v " and 8 letters with their signs and joiners, 26
  // characters; the longest clause: "&(", 8 letters joined by " v ", ")", 40.
  using ConjunctionSlot = Slot<32, kAnswerSeparator.size()>;
  using ClauseSlot = Slot<64, sizeof kClauseSeparator>;

  void Start(const Answer& answer);
  // The common start's number of terms if the answer begins with it, else 0.
  std::size_t CommonStartOf(const Answer& answer) const;
  template <typename TermSlot>
  void AppendTerms(std::string& out, const Answer& answer, std::vector<TermSlot>& slots);
  template <typename TermSlot>
  std::uint32_t Compose(std::size_t key, std::vector<TermSlot>& slots);

  std::uint8_t top_ = 0;  // the bit of A
  NormalForm form_ = NormalForm::Dnf;
  // Per term, keyed by its row and above it its mask's bits of the variables: the place
  // of its slot in bytes, 0 before its text is composed, as slot 0 is none.
  std::vector<std::uint32_t> slotOf_;
  std::size_t keyBits_ = 0;
  std::vector<ConjunctionSlot> conjunctionSlots_;
  std::vector<ClauseSlot> clauseSlots_;
  std::vector<Conjunction> commonStart_;
  std::string commonStartText_;       // once an answer that begins with it is written
  bool commonStartComposed_ = false;  // for top_ and form_
};

}  // namespace mincard
