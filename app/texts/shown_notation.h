// The notation in which the window writes the answers: the card's own (the default),
// textbook primes, bars, the signs of logic or a programming language's, as mincard-cli's
// --notation writes them. It is held here, in one place that the answer list, the memo,
// the clipboard, printing and the exercise sheets read; the choice is kept for the next
// start.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "engine/answer.h"
#include "engine/answer_latex.h"
#include "entry/answer_notation.h"
#include "texts/language.h"

namespace mincard {

// The notation now: the card's until another is taken.
Notation ShownNotation();
// Takes the notation chosen last, kept in the settings (the card's when none is), as the
// window starts.
void TakeStoredNotation();
// Takes the notation, keeps it for the next start, and tells NotationSwitch.
void SetShownNotation(Notation notation);

// Tells the views that write answers that the notation changed.
class NotationSwitch : public QObject {
  Q_OBJECT

 public:
  static NotationSwitch& Instance();

 signals:
  void Switched();
};

// The answer in the notation now; in the card's notation a constant is its sentence in
// the language.
QString ShownAnswerText(const Answer& answer, Language language);
// The answer's conjunctions (a CNF's clauses) each in the notation now, in the answer's
// order, and what stands between two of them; a constant is one part.
QStringList ShownAnswerParts(const Answer& answer, Language language);
QString ShownTermSeparator(NormalForm form);
// The signs of LaTeX that go with the notation now.
LatexSigns ShownLatexSigns();

}  // namespace mincard
