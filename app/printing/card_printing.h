// Printing the card for a handout: the function's number and truth values, the card (or
// the truth table at step 0) scaled to the page width, the map of the function when the
// window shows it, and the numbered answers after them, on as many pages as they need.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "engine/answer.h"
#include "engine/normal_form.h"
#include "texts/language.h"

class QFontMetricsF;
class QPagedPaintDevice;
class QTableView;
class QWidget;

namespace mincard {

class Session;

// An answer as the list numbers it; a constant's sentence is its one part.
struct PrintedAnswer {
  int Number = 0;     // from 1, as in the answer list
  QStringList Parts;  // its conjunctions' (a CNF's clauses') texts, in the order of the answer
  NormalForm Form = NormalForm::Dnf;
};

struct PrintedCard {
  QString Heading;  // the function's number and its number of variables
  QString Values;   // its truth values, row 0 first
  QImage Grid;      // the whole grid as the screen shows it
  // Where its columns and rows end, from the left and the top, in the picture's
  // device-independent pixels: the grid is cut between them onto several pages when a
  // page would show it too small. None: the grid is not cut.
  std::vector<int> ColumnEnds;
  std::vector<int> RowEnds;
  QImage Map;                          // the map beside it, or none
  QString AnswersHeading;              // the answers' heading, or why there are none yet
  std::vector<PrintedAnswer> Answers;  // empty before step 10
  QString Framed;                      // which answer the card frames, or empty
};

// The parts, each but the last with the separator after it (" v ", a CNF's "&"): the
// pieces of JoinedLines that break an answer only between two parts.
QStringList AnswerPieces(const PrintedAnswer& answer);

// The answer's lines at most the width wide: "3.  " and its parts joined by " v " (a
// CNF's by "&"), broken only after a " v " ("&"), so that a part is never split; a part
// wider than the width
// takes a line of its own. The lines after the first are to be indented by the number's
// width.
QStringList AnswerLines(const PrintedAnswer& answer, const QFontMetricsF& metrics, double width);

// The document of what the window shows now, its texts from the catalogue in the
// language; the map's picture, when the window shows one.
PrintedCard DescribeCard(const Session& session, const QTableView& grid, Language language,
                         const QImage& map = {});

// Lays the document out on the device's pages, top down: the heading, the values, the
// grid as wide as the page (smaller when that would be taller than a page; when that
// would print it at less than kLeastGridScale of its size on the screen, cut between its
// rows and columns onto as many pages as it needs at that size, each piece with the
// grid's header row and label column), the map at
// most two thirds as wide, then the answers' heading, the answers' lines and the note of the framed
// answer. A line or the grid that does not fit on the rest of a page starts the next one. False
// when the device cannot be painted on.
bool PrintCard(QPagedPaintDevice& device, const PrintedCard& card);
inline constexpr double kLeastGridScale = 0.4;

// Qt's print dialog, then the document on the printer or PDF file chosen (saved whole, see
// PrintWhereChosen); a failure is reported in a message box. The map's picture is drawn once the
// printer is chosen, as the window shows it then; none without a map.
void PrintCardWithDialog(QWidget* parent, const Session& session, const QTableView& grid,
                         const std::function<QImage()>& map = {});

}  // namespace mincard
