// Rows and columns scrolled a whole one at a time also at the end of their range. There
// Qt puts the last row flush with the bottom edge of the view (the last column with its
// right edge), which leaves the first row in view cut at the top, half hidden under the
// fixed cells of a table that has them; this keeps it starting at the top edge, as at
// every other place of the range. The rows from there on fit the view: Qt's range is
// made so.
#pragma once

class QTableView;

namespace mincard {

// From now on, whenever a scroll bar of the view moves or changes its range.
void KeepSectionsWhole(QTableView& view);
// Now, after the view laid its items out anew.
void ShowSectionsWhole(QTableView& view);

}  // namespace mincard
