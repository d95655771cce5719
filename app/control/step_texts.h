// The explanations shown after steps 0 to 9, built in and replaceable from messages.txt.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "engine/step.h"

namespace mincard {

// Every step but the last has a text; the last shows the answers instead.
inline constexpr int kStepTextCount = StepNumber(kLastStep);
// The most of messages.txt that is read; the built-in texts take a few kilobytes.
inline constexpr qint64 kMessageFileMaxBytes = 1 << 20;
// The longest step text: the memo lays out a long line without blanks in a time that
// grows with the square of its length.
inline constexpr int kStepTextMaxLength = 10000;

// Entry k is shown after step k. A line break inside a text is a lone CR.
using StepTexts = std::array<QString, kStepTextCount>;

// The text shown after the step: empty after the last.
QString StepText(const StepTexts& texts, Step step);

StepTexts BuiltInStepTexts();
// The texts of the steps that build a CNF: the card of the negation, whose cells are the
// function's disjunctions, strikes the rows where the function is 1. A messages.txt
// replaces the texts of the DNF alone.
StepTexts BuiltInCnfStepTexts();

// The longest headline of a step.
inline constexpr int kStepHeadlineMaxLength = 200;

// A step named by its text's first line, cut at kStepHeadlineMaxLength characters with
// an ellipsis; empty after the last step.
QString StepHeadline(const StepTexts& texts, Step step);

// The text of messages.txt: UTF-8 when the bytes are valid UTF-8 and not plain ASCII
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
void ApplyMessageFile(StepTexts& texts, const QString& fileText);

// Applies the bytes of messages.txt. When they are only the start of the file (it was
// longer, or its reading failed), the line that they cut is dropped with the rest.
void ApplyMessageBytes(StepTexts& texts, QByteArray bytes, bool whole);

// Replaces texts from directory/messages.txt when that is a regular file that can be
// read; at most its first kMessageFileMaxBytes bytes.
void LoadStepTexts(StepTexts& texts, const QString& directory);

// A step text as the memo shows it: each CR becomes a line break.
QString MemoText(const QString& stepText);

}  // namespace mincard
