// The option "Большие карты (6 и 7 переменных)" of the menu "Параметры": while it is
// off the window offers one to five variables, as it always has, and its map keeps the
// room of five; while it is on, the entries of six and seven variables and the spin box
// go to seven. Turning it off at six or seven variables goes back to five. The choice is kept for
// the next start.
#include "app/files/settings_store.h"
#include "app/grid/header_row_model.h"
#include "app/session/window_session.h"
#include "app/window/main_window.h"
#include "engine/mark_step.h"
#include "ui_main_window.h"

namespace mincard {

namespace {

constexpr int kSmallCardVars = 5;
constexpr int kLargeCardVars = 7;

}  // namespace

void MainWindow::SetUpLargeCards(const ProgramSettings& stored) {
  const QSignalBlocker quiet(ui_->largeCardsAction);
  ui_->largeCardsAction->setChecked(stored.LargeCards.value_or(false));
  ShowLargeCards();
}

void MainWindow::TakeLargeCards(bool on) {
  ChangeSettings([on](ProgramSettings& settings) { settings.LargeCards = on; });
  ShowLargeCards();
  if (!on && GetCard().VarCount > kSmallCardVars) SetVarCount(kSmallCardVars);
}

void MainWindow::ShowLargeCards() {
  const bool on = ui_->largeCardsAction->isChecked();
  ui_->vars6Action->setEnabled(on);
  ui_->vars7Action->setEnabled(on);
  ui_->varCountBox->SetUpperLimit(on ? kLargeCardVars : kSmallCardVars);
}

// A step of a large card marks cells far apart: the view goes to the first of them
// unless one is in view already.
void MainWindow::KeepStepInSight() {
  const Session& shown = session_->Get();
  if (!shown.ShowsCard() || shown.VarCount() < kSearchApartVars) return;
  FixedCellsTable* grid = ui_->grid;
  const Card& card = GetCard();
  const Step step = shown.CurrentStep();
  const QRect view = grid->viewport()->rect();
  QModelIndex first;
  for (int row = 0; row < card.CombCount; ++row) {
    for (int column = 0; column < card.CombCount; ++column) {
      if (StepOfMark(card, row, column) != step) continue;
      const QModelIndex index = gridCells_->index(row + 1, column);
      if (view.intersects(grid->visualRect(index))) return;
      if (!first.isValid()) first = index;
    }
  }
  if (first.isValid()) grid->scrollTo(first);
}

}  // namespace mincard
