/*
 * Keeps one book of step explanations for each pair of form and language, filled from the built-in
 * phrase tables at construction and read by step number afterwards. Headlines are cut from the
 * same lines, so a text put in by a replacement shows in both. The notes on don't-care rows stay
 * outside the books and are read straight from their table.
 */
#include "session/step_text_book.h"

#include <algorithm>

#include "entry/utf8.h"

namespace mincard {

namespace {

// The indices here and in LanguageIndex must match the nesting order of the constructor's
// initializer.
constexpr std::size_t FormIndex(NormalForm form) {
  return form == NormalForm::Dnf ? 0 : 1;
}

constexpr std::size_t LanguageIndex(Language language) {
  return language == Language::Russian ? 0 : 1;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// The bytes of the text's first characters that take at most `units` UTF-16 code units
// (a character past the basic plane takes two, as a window counts it), and whether they
// are the whole text. Bytes that are not UTF-8 count one a unit.
std::size_t PrefixOfUnits(std::string_view text, std::size_t units, bool& whole) {
  std::size_t i = 0;
  std::size_t taken = 0;
  while (i < text.size()) {
    char32_t c = 0;
    // At least one byte is taken each time, or a reading of length 0 would loop forever.
    const std::size_t length = std::max<std::size_t>(ReadUtf8(text, i, c), 1);
    const std::size_t size = c > 0xFFFF ? 2 : 1;
    // A two-unit character is never split: with 198 of 199 units taken, it is left out whole.
    if (taken + size > units) break;
    taken += size;
    i += length;
  }
  whole = i == text.size();
  return i;
}

}  // namespace

StepTextBook::StepTextBook()
    : books_{{{BuiltIn(kDnfStepPhrases, Language::Russian),
               BuiltIn(kDnfStepPhrases, Language::English)},
              {BuiltIn(kCnfStepPhrases, Language::Russian),
               BuiltIn(kCnfStepPhrases, Language::English)}}} {}

StepTextBook::Book StepTextBook::BuiltIn(const StepPhraseTable& table, Language language) {
  Book book;
  for (std::size_t k = 0; k < table.size(); ++k) {
    for (std::size_t line = 0; line < table[k].LineCount(); ++line) {
      book[k].emplace_back(Message(table[k].Lines[line]).In(language));
    }
  }
  return book;
}

const StepTextBook::Book& StepTextBook::Of(NormalForm form, Language language) const {
  return books_[FormIndex(form)][LanguageIndex(language)];
}

std::span<const std::string> StepTextBook::Lines(NormalForm form, Language language,
                                                 Step step) const {
  // The books have no entry for the last step, so this must come before the indexing.
  if (step == kLastStep) return {};
  return Of(form, language)[static_cast<std::size_t>(StepNumber(step))];
}

std::string StepTextBook::Headline(NormalForm form, Language language, Step step) const {
  const std::span<const std::string> lines = Lines(form, language, step);
  if (lines.empty()) return {};
  const std::string_view line = Trimmed(lines.front());
  bool whole = false;
  PrefixOfUnits(line, kStepHeadlineMaxLength, whole);
  if (whole) return std::string(line);
  // One unit is kept for the ellipsis: a line of 200 units stays whole, one of 201 becomes at most
  // 199 and "…".
  const std::size_t cut = PrefixOfUnits(line, kStepHeadlineMaxLength - 1, whole);
  return std::string(line.substr(0, cut)) + "…";
}

void StepTextBook::Replace(Language language, Step step, std::vector<std::string> lines) {
  if (step == kLastStep || lines.empty()) return;
  // Spans that Lines gave earlier for this step are invalid after the move.
  books_[FormIndex(NormalForm::Dnf)][LanguageIndex(language)]
        [static_cast<std::size_t>(StepNumber(step))] = std::move(lines);
}

std::string_view DontCareNote(NormalForm form, Language language, Step step) {
  if (step == kLastStep) return {};
  const Phrase& note = DontCareNotes(form)[static_cast<std::size_t>(StepNumber(step))];
  return language == Language::Russian ? note.Russian : note.English;
}

}  // namespace mincard
