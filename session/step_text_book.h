// The explanations of the steps 0 to 9 that a session shows, line by line: the built-in
// ones of the catalogue, for a DNF and a CNF in both languages, and in their place those
// of a message file, which replace the DNF's texts of its language alone.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/normal_form.h"
#include "engine/step.h"
#include "texts/language.h"
#include "texts/step_phrases.h"

namespace mincard {

// The longest headline of a step, in characters.
inline constexpr std::size_t kStepHeadlineMaxLength = 200;

class StepTextBook {
 public:
  StepTextBook();

  // The lines of the step's explanation; none after the last step.
  std::span<const std::string> Lines(NormalForm form, Language language, Step step) const;
  // The first line without the blanks around it, cut after kStepHeadlineMaxLength
  // characters with an ellipsis: how a tooltip names the step. Empty after the last step.
  std::string Headline(NormalForm form, Language language, Step step) const;

  // The DNF's explanation of the step in the language, as a message file gives it; a
  // step given no line keeps the text it has.
  void Replace(Language language, Step step, std::vector<std::string> lines);

 private:
  using Book = std::array<std::vector<std::string>, kExplainedSteps>;
  static Book BuiltIn(const StepPhraseTable& table, Language language);
  const Book& Of(NormalForm form, Language language) const;

  // [form][language]: the DNF and the CNF, Russian and English.
  std::array<std::array<Book, 2>, 2> books_;
};

// The note on what the step does with the don't-care rows, said after its explanation
// when the function has some; empty for a step that treats them as the other rows.
std::string_view DontCareNote(NormalForm form, Language language, Step step);

}  // namespace mincard
