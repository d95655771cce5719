// What the main window itself shows of the session's changes: the grid's kind and its
// columns, the commands that may run now, the place of the function's number, the answer
// panel and the message box after the last step. The grid's cells, the map, the step text,
// the answers and the legend follow the session by themselves.
#include <algorithm>

#include "app/grid/card_cell_delegate.h"
#include "app/grid/digit_edit_delegate.h"
#include "app/language/window_language.h"
#include "app/texts/answer_memo.h"
#include "app/window/answer_panel.h"
#include "app/window/answers_box.h"
#include "app/window/main_window.h"
#include "entry/function_number.h"
#include "texts/answer_phrases.h"
#include "texts/function_phrases.h"
#include "ui_main_window.h"

namespace mincard {

namespace {

constexpr int kAnswerPanelHeight = 170;

}  // namespace

void MainWindow::ShowChanges(const Changes& changes) {
  const Session& shown = session_->Get();
  if (changes.Table) {
    ShowVarCount(static_cast<std::uint8_t>(shown.VarCount()));  // an undone count, too
    BuildTable(GetTableMode());
  }
  if (changes.Function && !changes.Table) ShowFunctionNumber();
  if (changes.StepRan) {
    // The answers can be copied once step 10 has listed them.
    ui_->copyAnswersAction->setEnabled(shown.Finished() && !Answers().empty());
    ShowStep(shown.CurrentStep());
  }
}

void MainWindow::ShowStep(Step step) {
  const Session& shown = session_->Get();
  const bool canGoBack = shown.CanGoBack();
  ui_->backButton->setEnabled(canGoBack);
  ui_->backAction->setEnabled(canGoBack);
  const bool canGoOn = !shown.Finished();
  ui_->nextButton->setEnabled(canGoOn);
  ui_->nextAction->setEnabled(canGoOn);
  ShowAnswerPanel(step == kLastStep);
  if (step == kLastStep && AnswersListed(shown.Outcome())) {
    // The message box's own event loop paints the card under it, at the size that
    // the answer panel leaves it; no second painting follows.
    // An incomplete list is announced with why it is incomplete.
    QStringList lines;
    for (const Message& note : shown.SearchNotes()) {
      lines << QString::fromStdString(note.In(UiLanguage()));
    }
    if (lines.isEmpty()) {
      lines
          << QString::fromStdString(Message(kAnswersFound).In(UiLanguage())).arg(Answers().size());
    }
    ShowAnswersBox(*this, lines.join(QChar('\n')), *ui_->grid->viewport(), *ui_->mapView);
  } else {
    ui_->grid->RepaintNow();
  }
  KeepStepInSight();
}

// The panel takes its height from the grid the first time it shows; after that it
// keeps what the user made of it.
void MainWindow::ShowAnswerPanel(bool shown) {
  AnswerPanel* panel = ui_->answerPanel;
  if (panel->isHidden() != shown) return;
  panel->setVisible(shown);
  QList<int> sizes = ui_->mainSplitter->sizes();
  if (shown && sizes.size() == 3 && sizes[2] == 0) {
    sizes[2] = std::min(kAnswerPanelHeight, sizes[1] / 2);
    sizes[1] -= sizes[2];
    ui_->mainSplitter->setSizes(sizes);
  }
}

void MainWindow::BuildTable(TableMode mode) {
  FixedCellsTable* grid = ui_->grid;
  const Card& card = GetCard();
  if (mode == TableMode::TruthTable) {
    grid->SetFixedCells(1, card.VarCount);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    SetCellDelegate(truthTableDelegate_);
  } else {
    grid->SetFixedCells(1, 1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetCellDelegate(cardDelegate_);
  }
  // A fresh grid: the current cell alone is selected, nothing of an earlier one.
  const QModelIndex current =
      grid->model()->index(1, mode == TableMode::TruthTable ? card.VarCount : 1);
  grid->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  FitColumnWidths();
  ShowFunctionNumber();
}

void MainWindow::FitColumnWidths() {
  FixedCellsTable* grid = ui_->grid;
  const QFontMetrics metrics(grid->font());
  QList<int> widths;
  for (int column = 0; column < gridModel_->columnCount(); ++column) {
    const QString header = gridModel_->headerData(column, Qt::Horizontal).toString();
    widths.append(metrics.horizontalAdvance(header + QStringLiteral("  ")));
  }
  grid->SetColumnWidths(widths);
}

// A function with don't-care rows has no number: the place of the number says how many
// such rows it has. Nor has a function of seven variables, whose number would pass 2^64:
// the place says how many variables it has, and no number is asked for.
void MainWindow::ShowFunctionNumber() {
  const BooleanFunction& function = session_->Get().Function();
  const auto dontCares = static_cast<int>(function.DontCares().count());
  const bool numbered = FunctionNumber(function).has_value();
  const bool tooLarge = function.VarCount() > kMaxNumberedVars;
  ui_->functionNumberAction->setEnabled(!tooLarge);
  ui_->functionNumberCaption->setVisible(numbered);
  const Message why = tooLarge ? Counted(kTooManyVariablesCount, function.VarCount())
                               : Counted(kDontCareRowsCount, dontCares);
  ui_->functionNumberLabel->setText(
      numbered ? FunctionNumberText(function)
               : QString::fromStdString(Fill(kNoNumber, {why}).In(UiLanguage())));
}

}  // namespace mincard
