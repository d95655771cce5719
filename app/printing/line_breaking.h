// Text broken into lines for a printed page, only where a line may break: an answer
// between two of its terms, other text at a blank, never at a "-" of a command.
#pragma once

#include <QString>
#include <QStringList>

class QFontMetricsF;

namespace mincard {

// The pieces run together into lines at most width wide, those after the first at most
// width - indent (the room they leave for the indent they are drawn with): a line breaks
// only between two pieces, and the blanks that end a line are left out. A piece wider
// than its line takes a line of its own.
QStringList JoinedLines(const QStringList& pieces, const QFontMetricsF& metrics, double width,
                        double indent);

// The text's words, each with the blanks after it (the first also with those before it):
// the pieces of JoinedLines that break a line only at a blank.
QStringList Words(const QString& text);

}  // namespace mincard
