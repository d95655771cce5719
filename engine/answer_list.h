// The list of answers found by step 10. Each answer is held as its members, the numbers
// of its chosen conjunctions in the order of its text, and its text is composed only when
// asked for, so that millions of answers take little memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_text.h"

namespace mincard {

// The most answers a list holds: an answer has fewer than 256 members, so the members
// of all of them are still counted in 32 bits.
inline constexpr std::size_t MaxListedAnswers = std::size_t{1} << 24;

class AnswerList {
 public:
  // The members of every answer, one answer after the other: answer i of a store is
  // Members[Starts[i] .. Starts[i + 1]). A deque, so that a growing store is never
  // copied whole.
  struct Store {
    std::deque<std::uint16_t> Members;
    std::vector<std::uint32_t> Starts{0};
  };

  AnswerList() = default;
  // Answers that begin with the unique conjunctions, given as their text, and go on with
  // the chosen conjunctions, given by their numbers in conjunctionTexts.
  AnswerList(std::string_view uniqueText, const std::vector<std::string>& conjunctionTexts) {
    Reset(uniqueText, conjunctionTexts);
  }
  // The one answer of a constant function; it has no key.
  static AnswerList Constant(std::string_view text);

  // An empty list as the constructor makes it, in the memory of this one.
  void Reset(std::string_view uniqueText, std::span<const std::string> conjunctionTexts);
  // The list of the one answer of a constant function, in the memory of this one.
  void ResetConstant(std::string_view text);

  // Adds an answer that the caller knows to be new; at most MaxListedAnswers.
  void AddNewAnswer(std::span<const std::uint16_t> members);
  // Takes over a store of answers, listed in the given order of their places in it; the
  // store and the order are left with the memory of the list's old answers, emptied.
  void TakeAnswers(Store& store, std::vector<std::uint32_t>& order);
  // Drops every answer; the memory stays for the next ones.
  void Clear();

  std::size_t Size() const { return store_.Starts.size() - 1; }
  // The answer's text: the unique conjunctions, then the chosen ones, joined by " v ".
  void AppendText(std::size_t i, std::string& out) const;
  // The answer's key: its chosen conjunctions' texts in ascending order, each followed by
  // CR LF, so that two answers have the same key exactly when they choose the same set.
  void AppendKey(std::size_t i, std::string& out) const;

  // Every text, composed on the first call: for the window and the tests, which show the
  // whole list at once. The command line composes each text as it writes it.
  const std::vector<std::string>& Answers() const;
  // Every key; none for a constant answer.
  std::vector<std::string> AnswerKeys() const;

 private:
  void RankTexts() const;
  auto Members(std::size_t i) const {
    const std::size_t place = order_.empty() ? i : order_[i];
    const auto first = store_.Members.begin();
    return std::ranges::subrange(first + store_.Starts[place], first + store_.Starts[place + 1]);
  }

  // A conjunction's text after the separator, in a slot of 32 bytes: an answer's text is
  // written a whole slot at a time, each slot over the tail of the one before, in room
  // that is cut back to the text at the end.
  struct SeparatedText {
    char Chars[31];
    std::uint8_t Size;
    std::string_view Text() const {
      return {Chars + AnswerSeparator.size(), Size - AnswerSeparator.size()};
    }
  };
  static constexpr std::size_t kSlot = sizeof(SeparatedText);
  static_assert(kSlot == 32);

  std::string uniqueText_;  // or the constant answer
  bool constant_ = false;
  std::vector<SeparatedText> conjunctionTexts_;
  // Per conjunction: its text's place among the texts sorted, once a key is asked for.
  mutable std::vector<int> textRanks_;
  mutable bool textsRanked_ = false;
  Store store_;
  std::vector<std::uint32_t> order_;  // the places of the answers in store_; none: as stored
  mutable std::vector<std::string> texts_;
  mutable bool textsComposed_ = false;
};

}  // namespace mincard
