// The one-character editor of the truth table's function column.
#pragma once

#include "app/grid/cell_text_delegate.h"

namespace mincard {

// Takes one of the given characters and nothing else; every change reaches the cell at
// once, so a command that reads the column while the editor is open sees what was
// typed.
class DigitEditDelegate : public CellTextDelegate {
  Q_OBJECT

 public:
  DigitEditDelegate(const QString& characters, QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QString characters_;
};

}  // namespace mincard
