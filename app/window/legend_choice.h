// Whether the legend beside the card is shown: the choice of the View menu's entry, kept
// between runs in the user's settings of the program.
#pragma once

class QAction;
class QWidget;

namespace mincard {

// The checkable entry shows the legend while it is checked. Both start as the choice
// last kept (`shown`), and each change of the entry is kept.
void ShowLegendByChoice(QAction& action, QWidget& legend, bool shown);

}  // namespace mincard
