// A table whose first rows and columns are fixed cells: they stay in view while the rest
// scrolls, drawn by overlay views that share the table's model and follow its scrolling
// and its column widths and row heights; each bears the object name of what it shows. The user
// sizes rows and columns by dragging the grid lines between fixed cells.
#pragma once

#include "app/grid/filled_grid_table.h"

namespace mincard {

class GridLineSizer;

class FixedCellsTable : public FilledGridTable {
  Q_OBJECT

 public:
  explicit FixedCellsTable(QWidget* parent = nullptr);

  // The overlays show the same model.
  void setModel(QAbstractItemModel* model) override;

  void SetFixedCells(int rows, int columns);
  // Sizes the first columns, one width each.
  void SetColumnWidths(const QList<int>& widths);
  // Gives every row and every column the default size.
  void SetDefaultSectionSizes(int columnWidth, int rowHeight);

  // Installs the delegate on the table and on the views of its fixed cells.
  void SetCellDelegate(QAbstractItemDelegate* delegate);
  // Repaints the table and its fixed cells at once.
  void RepaintNow();

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  bool event(QEvent* event) override;
  void updateGeometries() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // A view of fixed cells: the top rows ("topRowsView"), the left columns
  // ("leftColumnsView") or their corner ("cornerView").
  QTableView* MakeOverlay(const QString& name);
  void CopySectionSizes();
  void PlaceOverlays();
  bool ScrollBarsOutOfDate() const;
  int RowCount() const;
  int ColumnCount() const;
  int FixedWidth() const;
  int FixedHeight() const;

  QTableView* topRows_;
  QTableView* leftColumns_;
  QTableView* corner_;
  GridLineSizer* sizer_;
  int fixedRows_ = 0;
  int fixedColumns_ = 0;
};

}  // namespace mincard
