/*
 * Turns the session's last check into null, an error or a verdict for the page. The form is tested
 * first, so a text that could not be read ends in the error branch before the notes and differing
 * rows are built.
 */
#include "web/check_value.h"

#include <string>

#include "engine/verdict_text.h"
#include "texts/message.h"
#include "web/message_value.h"

namespace mincard {

namespace {

using emscripten::val;

// As the window's check says where the reader stopped.
constexpr Phrase kAnswerMistake{"Знак %1: %2", "Character %1: %2"};

}  // namespace

val CheckValue(const Session& session) {
  const StudentCheck& check = session.LastCheck();
  if (!check.Form) {
    if (check.Error.Message.Empty()) return val::null();
    val value = val::object();
    // The reader counts from 0 and the message from 1: a stop at position 0 reads as character 1,
    // while the position field keeps 0.
    value.set("error", MessageValue(Fill(kAnswerMistake, {std::to_string(check.Error.Position + 1),
                                                          check.Error.Message})));
    value.set("position", static_cast<double>(check.Error.Position));
    return value;
  }
  if (!check.Verdict) return val::null();
  val value = val::object();
  std::string line;
  AppendVerdictLine(line, *check.Verdict);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  value.set("line", line);
  value.set("notes", MessageValue(session.CheckNotes()));
  val differing = val::array();
  for (const DifferingRow& row : check.Verdict->DifferingRows)
    differing.call<void>("push", row.Row);
  value.set("differing", differing);
  return value;
}

}  // namespace mincard
