#include "engine/answer_list.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <numeric>

namespace mincard {

AnswerList AnswerList::Constant(std::string_view text) {
  AnswerList list;
  list.ResetConstant(text);
  return list;
}

void AnswerList::Reset(std::string_view uniqueText, std::span<const std::string> conjunctionTexts) {
  uniqueText_.assign(uniqueText);
  constant_ = false;
  conjunctionTexts_.resize(conjunctionTexts.size());
  for (std::size_t c = 0; c < conjunctionTexts.size(); ++c) {
    SeparatedText& slot = conjunctionTexts_[c];
    const std::string& text = conjunctionTexts[c];
    slot.Size = static_cast<std::uint8_t>(AnswerSeparator.size() + text.size());
    assert(slot.Size <= sizeof slot.Chars);
    AnswerSeparator.copy(slot.Chars, AnswerSeparator.size());
    text.copy(slot.Chars + AnswerSeparator.size(), text.size());
  }
  textsRanked_ = false;
  Clear();
}

void AnswerList::ResetConstant(std::string_view text) {
  Reset(text, {});
  constant_ = true;
  AddNewAnswer({});
}

void AnswerList::AddNewAnswer(std::span<const std::uint16_t> members) {
  store_.Members.insert(store_.Members.end(), members.begin(), members.end());
  store_.Starts.push_back(static_cast<std::uint32_t>(store_.Members.size()));
  if (!order_.empty()) order_.push_back(static_cast<std::uint32_t>(Size() - 1));
  textsComposed_ = false;
}

void AnswerList::TakeAnswers(Store& store, std::vector<std::uint32_t>& order) {
  // Swapped member by member: a deque moved whole takes new memory for the one left.
  store_.Members.swap(store.Members);
  store_.Starts.swap(store.Starts);
  order_.swap(order);
  store.Members.clear();
  store.Starts.assign(1, 0);
  order.clear();
  textsComposed_ = false;
}

void AnswerList::Clear() {
  store_.Members.clear();
  store_.Starts.assign(1, 0);
  order_.clear();
  textsComposed_ = false;
}

void AnswerList::AppendText(std::size_t i, std::string& out) const {
  const auto members = Members(i);
  // Room for a whole slot per member; what is not written is cut off at the end.
  const std::size_t start = out.size();
  out.resize(start + uniqueText_.size() + members.size() * kSlot);
  char* at = out.data() + start;
  uniqueText_.copy(at, uniqueText_.size());
  at += uniqueText_.size();
  for (std::uint16_t member : members) {
    const SeparatedText& slot = conjunctionTexts_[member];
    std::memcpy(at, slot.Chars, kSlot);
    at += slot.Size;
  }
  // Without unique conjunctions the first conjunction comes without its separator.
  if (uniqueText_.empty() && !members.empty()) {
    out.erase(start, AnswerSeparator.size());
    at -= AnswerSeparator.size();
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
}

// Ranks the texts on the first key asked for: most lists are only written out.
void AnswerList::RankTexts() const {
  if (textsRanked_) return;
  std::vector<int> byText(conjunctionTexts_.size());
  std::iota(byText.begin(), byText.end(), 0);
  std::sort(byText.begin(), byText.end(), [&](int a, int b) {
    return conjunctionTexts_[a].Text() < conjunctionTexts_[b].Text();
  });
  textRanks_.resize(conjunctionTexts_.size());
  for (std::size_t r = 0; r < byText.size(); ++r) textRanks_[byText[r]] = static_cast<int>(r);
  textsRanked_ = true;
}

void AnswerList::AppendKey(std::size_t i, std::string& out) const {
  RankTexts();
  const auto members = Members(i);
  std::vector<std::uint16_t> sorted(members.begin(), members.end());
  std::sort(sorted.begin(), sorted.end(),
            [this](int a, int b) { return textRanks_[a] < textRanks_[b]; });
  for (std::uint16_t member : sorted) {
    out += conjunctionTexts_[member].Text();
    out += KeyLineBreak;
  }
}

const std::vector<std::string>& AnswerList::Answers() const {
  if (!textsComposed_) {
    texts_.assign(Size(), {});
    for (std::size_t i = 0; i < Size(); ++i) AppendText(i, texts_[i]);
    textsComposed_ = true;
  }
  return texts_;
}

std::vector<std::string> AnswerList::AnswerKeys() const {
  if (constant_) return {};
  std::vector<std::string> keys(Size());
  for (std::size_t i = 0; i < Size(); ++i) AppendKey(i, keys[i]);
  return keys;
}

}  // namespace mincard
