// Printing the card for a handout: the function's number and truth values, the card (or
// the truth table at step 0) scaled to the page width, and the answers after it, on as
// many pages as they need.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTableView;
class QWidget;

namespace mincard {

class StepController;

struct PrintedCard {
  QString Heading;      // the function's number and its number of variables
  QString Values;       // its truth values, row 0 first
  QImage Grid;          // the whole grid as the screen shows it
  QStringList Answers;  // the answers under their heading, or why there are none yet
};

// The document of what the window shows now.
PrintedCard DescribeCard(const StepController& controller, const QTableView& grid);

// Lays the document out on the device's pages, top down: the heading, the values, the
// grid as wide as the page (smaller when that would be taller than a page), then the
// answers' lines. A line or the grid that does not fit on the rest of a page starts the
// next one. False when the device cannot be painted on.
bool PrintCard(QPagedPaintDevice& device, const PrintedCard& card);

// Qt's print dialog, then the document on the printer or PDF file chosen; a failure is
// reported in a message box.
void PrintCardWithDialog(QWidget* parent, const StepController& controller, const QTableView& grid);

}  // namespace mincard
