// Cell drawing and editing of the grid: each cell's text at two pixels from its top left
// corner, and the one-digit editor of the function column.
#pragma once

#include <QStyledItemDelegate>

class CellTextDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// Takes one digit; every change reaches the cell at once, so a command that reads the
// column while the editor is open sees what was typed.
class DigitEditDelegate : public CellTextDelegate {
  Q_OBJECT

 public:
  using CellTextDelegate::CellTextDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};
