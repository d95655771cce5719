#include "app/grid/digit_edit_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace mincard {

DigitEditDelegate::DigitEditDelegate(const QString& characters, QObject* parent)
    : CellTextDelegate(parent), characters_(characters) {}

QWidget* DigitEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setMaxLength(1);
  // Empty while the user deletes a character before typing the next.
  const QString oneOrNone = QStringLiteral("[%1]?").arg(QRegularExpression::escape(characters_));
  editor->setValidator(new QRegularExpressionValidator(QRegularExpression(oneOrNone), editor));
  auto* self = const_cast<DigitEditDelegate*>(this);
  connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
  return editor;
}

void DigitEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  CellTextDelegate::setEditorData(editor, index);
  // A typed character replaces the cell's.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
}

}  // namespace mincard
