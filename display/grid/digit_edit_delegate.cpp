/*
 * Edits a cell in a frameless one-character line editor and commits at each edit instead of
 * waiting for the editor to close.
 */
#include "display/grid/digit_edit_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace mincard {

QWidget* DigitEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setMaxLength(1);
  // The pattern accepts empty text too, so deleting the digit is also committed.
  editor->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), editor));
  auto* self = const_cast<DigitEditDelegate*>(this);
  // textEdited is not emitted when setEditorData fills the line, so loading a value commits
  // nothing.
  connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
  return editor;
}

void DigitEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  CellTextDelegate::setEditorData(editor, index);
  // A typed digit replaces the cell's digit.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
}

}  // namespace mincard
