/*
 * Turns the flags of an incomplete outcome into lines to show: what stopped the search, how many
 * answers are listed, and whether their length is unproven.
 */
#include "session/search_note.h"

#include <cstdio>
#include <string>

#include "texts/answer_phrases.h"

namespace mincard {

namespace {

// Seconds as a user would write them: 60, 0.5.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

}  // namespace

std::vector<Message> SearchNote(const AnswerOutcome& outcome, const SearchLimits& limits) {
  if (outcome.Complete()) return {};
  std::vector<Message> lines;
  // At most one reason is given, a cancel before either limit; the count below follows even when
  // no reason is flagged.
  if (outcome.Cancelled) {
    lines.emplace_back(kSearchCancelled);
  } else if (outcome.TimedOut) {
    lines.push_back(Fill(kSearchTimeLimit, {Seconds(limits.Seconds)}));
  } else if (outcome.TooManyAnswers) {
    lines.push_back(Fill(kSearchAnswerLimit, {std::to_string(limits.MaxAnswers)}));
  }
  lines.push_back(Counted(kAnswersListedCount, static_cast<long long>(outcome.List.Size())));
  if (!outcome.LeastLengthKnown) lines.emplace_back(kLeastLengthUnknown);
  return lines;
}

}  // namespace mincard
