#include "engine/answer_list.h"

namespace mincard {

void AnswerList::AddNewAnswer(std::string_view display, std::string_view key) {
  answers_.emplace_back(display);
  keys_.emplace_back(key);
  indexed_ = false;
}

bool AnswerList::AddAnswer(std::string_view display, std::string_view key) {
  if (!indexed_) {
    answerSet_ = TextSet(answers_.begin(), answers_.end());
    keySet_ = TextSet(keys_.begin(), keys_.end());
    indexed_ = true;
  }
  if (keySet_.find(key) != keySet_.end() || answerSet_.find(display) != answerSet_.end()) {
    return false;
  }
  answers_.emplace_back(display);
  keys_.emplace_back(key);
  answerSet_.emplace(display);
  keySet_.emplace(key);
  return true;
}

void AnswerList::DropLongerThan(std::size_t length) {
  indexed_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    if (answers_[i].size() > length) continue;
    if (kept != i) {
      answers_[kept] = std::move(answers_[i]);
      keys_[kept] = std::move(keys_[i]);
    }
    ++kept;
  }
  answers_.resize(kept);
  keys_.resize(kept);
}

}  // namespace mincard
