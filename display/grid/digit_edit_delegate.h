// The one-digit editor of the truth table's function column.
#pragma once

#include "display/cell_text_delegate.h"

namespace mincard {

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

}  // namespace mincard
