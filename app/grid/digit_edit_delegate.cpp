#include "app/grid/digit_edit_delegate.h"

#include <QKeyEvent>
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

// Return ends the edit at once. Qt's own handling commits and closes the editor later,
// from the event queue, and a command that comes first (keys typed in a burst) may have
// shown a new table and let the editor go: the grid was then told of an editor it no
// longer holds.
bool DigitEditDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
      return true;
    }
  }
  return CellTextDelegate::eventFilter(object, event);
}

}  // namespace mincard
