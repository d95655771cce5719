// The explanations shown after steps 0 to 9 in the window's language: built in, and
// replaceable from messages.txt (Russian) and messages_en.txt (English).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "texts/language.h"
#include "engine/normal_form.h"
#include "engine/step.h"

namespace mincard {

// Every step but the last has a text; the last shows the answers instead.
inline constexpr int kStepTextCount = StepNumber(kLastStep);
// The most of a message file that is read; the built-in texts take a few kilobytes.
inline constexpr qint64 kMessageFileMaxBytes = 1 << 20;
// The longest step text: the memo lays out a long line without blanks in a time that
// grows with the square of its length.
inline constexpr int kStepTextMaxLength = 10000;

// The texts of one language: entry k is shown after step k. A line break inside a text is
// a lone CR.
using StepTextArray = std::array<QString, kStepTextCount>;

// The step texts of one form in both of the window's languages. The Russian ones are the
// built-in texts or those of messages.txt; the English ones are those of messages_en.txt,
// an empty entry standing for the built-in English text, which comes from the
// translation when it is shown and so follows a switch of language.
struct StepTexts {
  NormalForm Form = NormalForm::Dnf;  // whose built-in texts they start from
  StepTextArray Russian;
  StepTextArray English;

  friend bool operator==(const StepTexts&, const StepTexts&) = default;
};

// The text shown after the step in the window's language: empty after the last.
QString StepText(const StepTexts& texts, Step step);
// The same in the language given.
QString StepText(const StepTexts& texts, Step step, Language language);

// What the step does with the don't-care rows when it builds the form, said after its
// text when the function has some (whatever a message file made of the text), in the
// window's language; empty for a step that treats them as the other rows.
QString DontCareNote(Step step, NormalForm form);

// The text shown after the step for a function with or without don't-care rows: its text,
// then the note on those rows when it has them.
QString StepText(const StepTexts& texts, Step step, bool hasDontCareRows);

StepTexts BuiltInStepTexts();
// The texts of the steps that build a CNF: the card of the negation, whose cells are the
// function's disjunctions, strikes the rows where the function is 1. The message files
// replace the texts of the DNF alone.
StepTexts BuiltInCnfStepTexts();

// The longest headline of a step.
inline constexpr int kStepHeadlineMaxLength = 200;

// A step named by its text's first line, cut at kStepHeadlineMaxLength characters with
// an ellipsis; empty after the last step.
QString StepHeadline(const StepTexts& texts, Step step);

// The text of a message file: UTF-8 when the bytes are valid UTF-8 and not plain ASCII
// (a byte-order mark is dropped), code page 1251 otherwise. A sequence cut short at the
// end is not valid UTF-8.
QString DecodeMessageFile(const QByteArray& bytes);

// Code page 1251 without the platform's converters: the fallback of DecodeMessageFile.
QString DecodeCp1251(const QByteArray& bytes);

// Applies the sections of a message file to the texts: section k (after the k-th line
// beginning with "=") replaces text k with its text lines joined by CR. Lines beginning
// with ";" are comments. Empty lines before a section's first text line or after its
// last one are dropped; empty lines between text lines are kept. Sections past the
// tenth are ignored, and a section without text lines keeps the text it had. A text
// longer than kStepTextMaxLength is cut there.
void ApplyMessageFile(StepTextArray& texts, const QString& fileText);

// Applies the bytes of a message file. When they are only the start of the file (it was
// longer, or its reading failed), the line that they cut is dropped with the rest.
void ApplyMessageBytes(StepTextArray& texts, QByteArray bytes, bool whole);

// Replaces the texts of each language from its message file (MessageFileName), taken from
// the first of the folders that holds it, when that is a regular file that can be read;
// at most its first kMessageFileMaxBytes bytes. messages.txt replaces Russian texts alone,
// messages_en.txt English ones alone.
void LoadStepTexts(StepTexts& texts, const QStringList& folders);

// A step text as the memo shows it: each CR becomes a line break.
QString MemoText(const QString& stepText);

}  // namespace mincard
