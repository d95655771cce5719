/*
 * Keeps the conjunctions shared by all answers once, and per answer only numbers into the chosen
 * ones. Reset sets both tables before answers are added or taken over; Read joins the parts into a
 * full Answer.
 */
#include "engine/answer_list.h"

#include <algorithm>

namespace mincard {

void AnswerList::Reset(std::uint8_t varCount, std::span<const Conjunction> unique,
                       std::span<const Conjunction> chosen) {
  kind_ = AnswerKind::Disjunction;
  varCount_ = varCount;
  unique_.assign(unique.begin(), unique.end());
  chosen_.assign(chosen.begin(), chosen.end());
  Clear();
}

void AnswerList::ResetConstant(AnswerKind constant, std::uint8_t varCount) {
  Reset(varCount, {}, {});
  // Must follow Reset, which puts the kind back to Disjunction.
  kind_ = constant;
  AddNewAnswer({});
}

void AnswerList::AddNewAnswer(std::span<const std::uint16_t> members) {
  store_.AddCover(members);
  // An empty order means the store's own order, so only an explicit one needs the new number.
  if (!order_.empty()) order_.push_back(static_cast<std::uint32_t>(Size() - 1));
}

void AnswerList::TakeAnswers(CoverStore& store, std::vector<std::uint32_t>& order) {
  store_.Swap(store);
  order_.swap(order);
  // After the swaps these hold the list's old answers.
  store.Clear();
  order.clear();
}

void AnswerList::Clear() {
  store_.Clear();
  order_.clear();
}

namespace {

// not-f is 1 everywhere exactly where f is 0 everywhere.
AnswerKind KindOfForm(AnswerKind kind, NormalForm form) {
  if (form == NormalForm::Dnf || kind == AnswerKind::Disjunction) return kind;
  // For a CNF the stored kind is not-f's: ConstantOne reads as ConstantZero.
  return kind == AnswerKind::ConstantOne ? AnswerKind::ConstantZero : AnswerKind::ConstantOne;
}

}  // namespace

void AnswerList::Read(std::size_t i, Answer& out) const {
  out.Kind = KindOfForm(kind_, form_);
  out.VarCount = varCount_;
  out.Form = form_;
  const auto members = store_.Cover(order_.empty() ? i : order_[i]);
  out.Conjunctions.resize(unique_.size() + members.size());
  auto at = std::copy(unique_.begin(), unique_.end(), out.Conjunctions.begin());
  // With two unique conjunctions, members {3, 0} give unique_[0], unique_[1], chosen_[3],
  // chosen_[0].
  for (std::uint16_t member : members) *at++ = chosen_[member];
}

std::vector<Answer> AnswerList::Answers() const {
  std::vector<Answer> answers(Size());
  for (std::size_t i = 0; i < Size(); ++i) Read(i, answers[i]);
  return answers;
}

}  // namespace mincard
