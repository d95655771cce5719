/*
 * Keeps one notation for the whole process and writes answers with it. The text functions read it
 * afresh at each call, so strings made earlier keep their old signs until a view, told by
 * Switched, asks again.
 */
#include "app/texts/shown_notation.h"

#include "app/files/settings_store.h"
#include "engine/answer_text.h"

namespace mincard {

namespace {

Notation& Held() {
  static Notation notation = Notation::Card;
  return notation;
}

QString FromUtf8(std::string_view text) {
  // The size is passed because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Notation ShownNotation() {
  return Held();
}

void TakeStoredNotation() {
  // Set directly, without Switched: views that already wrote answers are not told.
  Held() = StoredSettings().ChosenNotation.value_or(Notation::Card);
}

void SetShownNotation(Notation notation) {
  Held() = notation;
  ChangeSettings([notation](ProgramSettings& settings) { settings.ChosenNotation = notation; });
  // Emitted last, so that a directly connected slot already reads the new notation.
  emit NotationSwitch::Instance().Switched();
}

NotationSwitch& NotationSwitch::Instance() {
  static NotationSwitch instance;
  return instance;
}

QString ShownAnswerText(const Answer& answer, Language language) {
  const Notation notation = ShownNotation();
  if (notation == Notation::Card) return QString::fromStdString(AnswerText(answer, language));
  return QString::fromStdString(AnswerIn(answer, notation));
}

QStringList ShownAnswerParts(const Answer& answer, Language language) {
  if (answer.Kind != AnswerKind::Disjunction) return {ShownAnswerText(answer, language)};
  QStringList parts;
  for (const std::string& term : TermsIn(answer, ShownNotation())) {
    parts << QString::fromStdString(term);
  }
  return parts;
}

QString ShownTermSeparator(NormalForm form) {
  return FromUtf8(TermSeparator(ShownNotation(), form));
}

LatexSigns ShownLatexSigns() {
  return LatexSignsOf(ShownNotation());
}

}  // namespace mincard
