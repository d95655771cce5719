// The list of answers found by step 10, with the key of each.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mincard {

class AnswerList {
 public:
  // Adds the answer unless its key or its display text is listed already.
  bool AddAnswer(std::string_view display, std::string_view key);
  // Adds an answer that the caller knows to be new.
  void AddNewAnswer(std::string_view display, std::string_view key);
  // Lists a constant answer, which has no key.
  void AddConstant(std::string_view display) { answers_.emplace_back(display); }
  // Drops every answer whose display text is longer than the given length.
  void DropLongerThan(std::size_t length);

  const std::vector<std::string>& Answers() const { return answers_; }
  const std::vector<std::string>& AnswerKeys() const { return keys_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using TextSet = std::unordered_set<std::string, Hash, std::equal_to<>>;

  std::vector<std::string> answers_;
  std::vector<std::string> keys_;
  // The lookup sets; built only once AddAnswer needs them.
  TextSet answerSet_;
  TextSet keySet_;
  bool indexed_ = true;
};

}  // namespace mincard
