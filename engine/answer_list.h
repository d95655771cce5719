// The list of answers found by step 10. Each answer is held as its members, the numbers
// of its chosen conjunctions in the order of its text, and is made into an Answer only
// when asked for, so that millions of answers take little memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/answer.h"
#include "engine/cover_store.h"

namespace mincard {

// The most answers a list holds: an answer has fewer than 256 members, so the places of
// all their members in the blocks of a store are still counted in 32 bits.
inline constexpr std::size_t kMaxListedAnswers = std::size_t{1} << 24;

class AnswerList {
 public:
  AnswerList() = default;
  // Answers of varCount variables that begin with the unique conjunctions and go on
  // with chosen ones, given by their numbers in chosen.
  AnswerList(std::uint8_t varCount, std::span<const Conjunction> unique,
             std::span<const Conjunction> chosen) {
    Reset(varCount, unique, chosen);
  }

  // An empty list as the constructor makes it, in the memory of this one.
  void Reset(std::uint8_t varCount, std::span<const Conjunction> unique,
             std::span<const Conjunction> chosen);
  // The list of the one answer of a constant function, in the memory of this one.
  void ResetConstant(AnswerKind constant, std::uint8_t varCount);

  // Adds an answer that the caller knows to be new; at most kMaxListedAnswers.
  void AddNewAnswer(std::span<const std::uint16_t> members);
  // Takes over a store of answers, listed in the given order of their places in it; the
  // store and the order are left with the memory of the list's old answers, emptied.
  void TakeAnswers(CoverStore& store, std::vector<std::uint32_t>& order);
  // Drops every answer; the memory stays for the next ones.
  void Clear();
  // Reads the answers as the form's: for a CNF the list holds the DNFs of not-f, whose
  // conjunctions are read as clauses and whose constants swap. Kept through Reset.
  void SetForm(NormalForm form) { form_ = form; }
  NormalForm Form() const { return form_; }

  std::size_t Size() const { return store_.Count(); }
  // The unique conjunctions, with which every answer begins.
  std::span<const Conjunction> Unique() const { return unique_; }
  // Answer i, in the memory of out: the unique conjunctions, then the chosen ones.
  void Read(std::size_t i, Answer& out) const;
  // Every answer: for the window and the tests, which take the whole list at once.
  std::vector<Answer> Answers() const;

 private:
  AnswerKind kind_ = AnswerKind::Disjunction;
  std::uint8_t varCount_ = 0;
  NormalForm form_ = NormalForm::Dnf;
  std::vector<Conjunction> unique_;
  std::vector<Conjunction> chosen_;  // by number
  CoverStore store_;
  std::vector<std::uint32_t> order_;  // the places of the answers in store_; none: as stored
};

}  // namespace mincard
