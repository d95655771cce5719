// The grid: the truth table of step 0 with its editable function column, the card of
// step 1, and the function's number.
#include <QLabel>

#include "app/cell_delegates.h"
#include "app/main_window.h"
#include "display/card_cell_delegate.h"
#include "engine/masks.h"
#include "entry/function_number.h"
#include "entry/sample_function.h"
#include "ui_Main.h"

namespace {

// Fixed cells can be neither selected nor edited, Editable ones both, and Plain ones only
// selected.
enum class CellKind { Fixed, Editable, Plain };

// Takes the column before the row, the reverse of Qt's item(row, column). An existing item is
// reused, so the flags and background are set again for each kind; otherwise a cell would keep
// those of the previous table.
void SetCell(QTableWidget* grid, int column, int row, const QString& text, CellKind kind) {
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setText(text);
  switch (kind) {
    case CellKind::Fixed:
      item->setFlags(Qt::ItemIsEnabled);
      item->setBackground(QApplication::palette().button());
      break;
    case CellKind::Editable:
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
      item->setBackground(Qt::NoBrush);
      break;
    case CellKind::Plain:
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setBackground(Qt::NoBrush);
      break;
  }
}

// A cell without an item reads as an empty string.
QString CellText(const QTableWidget* grid, int column, int row) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

QString Latin(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Does nothing when the mode is already shown, so a changed variable count reaches the grid only
// after TableMode has held another value.
void TfmMinimizingCard::BuildTable(TTableMode mode) {
  if (TableMode == mode) return;
  TableMode = mode;
  FixedCellsTable* grid = ui_->sgTable;
  // Current-cell changes during the rebuild must not reach NormaliseFunctionValue. On the card the
  // flag stays off, since the letters in column VarCount would be overwritten with "0".
  selectCellAttached_ = false;
  // The extra row is the header: with a CombCount of 8 the grid has 9 rows.
  grid->setRowCount(GetCard().CombCount + 1);
  if (mode == tmTruthTable) {
    BuildTruthTable();
  } else {
    BuildCardGrid();
  }
  FitColumnWidths();
}

void TfmMinimizingCard::BuildTruthTable() {
  FixedCellsTable* grid = ui_->sgTable;
  const mincard::Card& card = GetCard();
  const int varCount = card.VarCount;
  grid->setColumnCount(varCount + 1);
  grid->SetFixedCells(1, varCount);

  SetCell(grid, varCount, 0, QStringLiteral("Func"), CellKind::Fixed);
  for (int column = 0; column < varCount; ++column) {
    SetCell(grid, column, 0, QString(QChar('A' + column)), CellKind::Fixed);
  }
  for (unsigned row = 0; row < card.CombCount; ++row) {
    for (int column = 0; column < varCount; ++column) {
      // Column A tests the highest bit. With a TopBit of 4, row 5 is tested against 4, 2 and 1 and
      // reads 1, 0, 1.
      const bool one = row & (card.TopBit >> column);
      SetCell(grid, column, static_cast<int>(row) + 1, one ? "1" : "0", CellKind::Fixed);
    }
  }
  const bool random = ui_->miRandom->isChecked();
  for (unsigned row = 0; row < card.CombCount; ++row) {
    const bool one =
        random ? random_.RandomBelow(10) < 4 : mincard::SampleFunctionOnRow(varCount, row) == 1;
    SetCell(grid, varCount, static_cast<int>(row) + 1, one ? "1" : "0", CellKind::Editable);
  }

  // The first function value becomes current while the select handler is still off.
  grid->setCurrentCell(1, varCount);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  SetCellDelegate(truthTableDelegate_);
  selectCellAttached_ = true;
  // The card cleared by step 0 is the method's; only the number is left to show.
  ShowFunctionNumber();
}

// Turns the truth table into the card in place, reusing its cells. The function values move to
// column 0, and the other columns are then filled with letters, so the order of the two loops
// matters.
void TfmMinimizingCard::BuildCardGrid() {
  ShowFunctionNumber();  // reads the function column before it is overwritten
  FixedCellsTable* grid = ui_->sgTable;
  const mincard::Card& card = GetCard();
  const int varCount = card.VarCount;
  const int combCount = card.CombCount;
  grid->setColumnCount(combCount);
  grid->SetFixedCells(1, 1);

  // Column VarCount still holds the truth table's header and values here; the loop over the
  // columns below overwrites it.
  SetCell(grid, 0, 0, CellText(grid, varCount, 0), CellKind::Fixed);
  for (int row = 1; row <= combCount; ++row) {
    SetCell(grid, 0, row, QStringLiteral("   ") + CellText(grid, varCount, row), CellKind::Fixed);
  }
  // Column 0 is taken by the function values, so the entry ColumnOrder[0] is not shown.
  for (int column = 1; column < combCount; ++column) {
    const QString letters =
        Latin(mincard::MaskLetters(card.ColumnOrder[column].Mask, card.TopBit).View());
    SetCell(grid, column, 0, letters, CellKind::Fixed);
    // Each cell of a column carries the same letters as its header, whatever its row.
    for (int row = 1; row <= combCount; ++row) SetCell(grid, column, row, letters, CellKind::Plain);
  }

  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setCurrentCell(1, 1);
  SetCellDelegate(cardDelegate_);
}

// Widths come from the header row alone, plus two spaces; longer text further down does not widen
// a column.
void TfmMinimizingCard::FitColumnWidths() {
  FixedCellsTable* grid = ui_->sgTable;
  const QFontMetrics metrics(grid->font());
  for (int column = 0; column < grid->columnCount(); ++column) {
    grid->setColumnWidth(
        column, metrics.horizontalAdvance(CellText(grid, column, 0) + QStringLiteral("  ")));
  }
}

mincard::FunctionBits TfmMinimizingCard::FunctionColumnBits() const {
  // A value counts as 1 exactly when its text begins with "1" (an edit may still hold
  // any digits).
  const int column = GetCard().VarCount;
  // Grid row 1 is the first below the header and becomes bit 0. This reading holds only while
  // column VarCount contains the function, that is, before the card overwrites it.
  mincard::FunctionBits bits;
  for (int row = 1; row <= GetCard().CombCount; ++row) {
    bits[static_cast<std::size_t>(row - 1)] =
        CellText(ui_->sgTable, column, row).startsWith(QLatin1Char('1'));
  }
  return bits;
}

void TfmMinimizingCard::ShowFunctionNumber() {
  ui_->lbFnNumber->setText(
      QString::number(mincard::FunctionNumber(FunctionColumnBits(), GetCard().CombCount)));
}

// Here row counts from 0 without the header, so row 0 is grid row 1. The truth table must have
// been built, as the cell's item is used without a check.
void TfmMinimizingCard::SetFunctionValue(int row, bool one) {
  ui_->sgTable->item(row + 1, GetCard().VarCount)->setText(one ? "1" : "0");
}

void TfmMinimizingCard::NormaliseFunctionValue(int row, int column) {
  // The row test also drops the header and the -1 that stands for no previous cell.
  if (column != GetCard().VarCount || row < 1) return;  // only function values are edited
  QTableWidgetItem* item = ui_->sgTable->item(row, column);
  // Anything but exactly "1" becomes "0", an empty text included.
  if (item && item->text() != QStringLiteral("1")) item->setText(QStringLiteral("0"));
}

// Settles the cell being left, which may hold a finished edit, and also the one being entered.
void TfmMinimizingCard::sgTableSelectCell(int row, int column, int previousRow,
                                          int previousColumn) {
  if (!selectCellAttached_) return;
  NormaliseFunctionValue(previousRow, previousColumn);
  NormaliseFunctionValue(row, column);
}
