// The answers on the clipboard: plain text for any program (a constant's sentence in the
// window's language), LaTeX for those that take it.
#pragma once

#include <QString>
#include <span>

#include "engine/answer.h"
#include "texts/language.h"

class QMimeData;

namespace mincard {

// The MIME type of the LaTeX form.
inline const QString kLatexMimeType = QStringLiteral("text/x-latex");

// The answers as the window lists them, in its notation, one a line, as text/plain, and
// as an align* block of LaTeX in the notation's signs, one answer a line, as
// kLatexMimeType. The caller owns the result.
QMimeData* AnswersMimeData(std::span<const Answer> answers, Language language);

}  // namespace mincard
