// The message files that replace the explanations shown after steps 0 to 9: messages.txt
// the Russian ones, messages_en.txt the English ones.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "engine/normal_form.h"
#include "engine/step.h"

namespace mincard {

class WindowSession;

// Every step but the last has a text; the last shows the answers instead.
inline constexpr int kStepTextCount = StepNumber(kLastStep);
// The most of a message file that is read; the built-in texts take a few kilobytes.
inline constexpr qint64 kMessageFileMaxBytes = 1 << 20;
// The longest step text: the memo lays out a long line without blanks in a time that
// grows with the square of its length.
inline constexpr int kStepTextMaxLength = 10000;

// The texts of one language from a message file, line by line: entry k is shown after
// step k; a step that the file gives no line keeps its text.
using StepTextArray = std::array<QStringList, kStepTextCount>;

// The text of a message file: UTF-8 when the bytes are valid UTF-8 and not plain ASCII
// (a byte-order mark is dropped), code page 1251 otherwise. A sequence cut short at the
// end is not valid UTF-8.
QString DecodeMessageFile(const QByteArray& bytes);

// Code page 1251 without the platform's converters: the fallback of DecodeMessageFile.
QString DecodeCp1251(const QByteArray& bytes);

// Applies the sections of a message file to the texts: section k (after the k-th line
// beginning with "=") replaces text k with its text lines. Lines beginning
// with ";" are comments. Empty lines before a section's first text line or after its
// last one are dropped; empty lines between text lines are kept. Sections past the
// tenth are ignored, and a section without text lines keeps the text it had. A text
// longer than kStepTextMaxLength characters, a line end counted as one, is cut there.
void ApplyMessageFile(StepTextArray& texts, const QString& fileText);

// Applies the bytes of a message file. When they are only the start of the file (it was
// longer, or its reading failed), the line that they cut is dropped with the rest.
void ApplyMessageBytes(StepTextArray& texts, QByteArray bytes, bool whole);

// The texts of each language's message file (MessageFileName), Russian first, taken from
// the first of the folders that holds it, when that is a regular file that can be read;
// at most its first kMessageFileMaxBytes bytes. messages.txt gives Russian texts alone,
// messages_en.txt English ones alone.
std::array<StepTextArray, 2> ReadMessageFiles(const QStringList& folders);

// Gives the session the texts of the message files.
void LoadStepTexts(WindowSession& session, const QStringList& folders);

}  // namespace mincard
