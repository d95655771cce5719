/*
 * Words cuts text into pieces that keep their trailing blanks, and JoinedLines packs such pieces
 * greedily into lines.
 */
#include "app/printing/line_breaking.h"

#include <QFontMetricsF>

namespace mincard {

namespace {

QString WithoutEndBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

}  // namespace

QStringList JoinedLines(const QStringList& pieces, const QFontMetricsF& metrics, double width,
                        double indent) {
  QStringList lines;
  QString line;
  for (const QString& piece : pieces) {
    const QString joined = line + piece;
    const double room = lines.isEmpty() ? width : width - indent;
    // An empty line takes its piece unmeasured, so a piece wider than the room stays whole.
    if (!line.isEmpty() && metrics.horizontalAdvance(WithoutEndBlanks(joined)) > room) {
      lines << WithoutEndBlanks(line);
      line = piece;
    } else {
      line = joined;
    }
  }
  // Added even without pieces, so AnswerLines can call front() on the result.
  lines << WithoutEndBlanks(line);
  return lines;
}

QStringList Words(const QString& text) {
  QStringList words;
  qsizetype start = 0;
  bool inWord = false;  // a word began at start
  for (qsizetype at = 0; at < text.size(); ++at) {
    const bool blank = text[at] == QLatin1Char(' ');
    // Without inWord, leading blanks would become a word: "  a b" gives "  a " and "b".
    if (!blank && at > 0 && text[at - 1] == QLatin1Char(' ') && inWord) {
      words << text.mid(start, at - start);
      start = at;
    }
    inWord = inWord || !blank;
  }
  words << text.mid(start);
  return words;
}

}  // namespace mincard
