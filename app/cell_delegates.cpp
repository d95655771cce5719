/*
 * Draws a cell in layers, ground, text and focus frame, from a style option filled from the
 * model's roles, and opens a one-character line edit whose edits are committed at once. The view
 * calls createEditor and then setEditorData, so the content is loaded and selected before the user
 * types.
 */
#include "app/cell_delegates.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

void CellTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const bool selected = cell.state.testFlag(QStyle::State_Selected);
  // The selection colour wins over a ground that the model gives, which wins over the palette's
  // base.
  QBrush background = cell.palette.base();
  if (selected) {
    background = cell.palette.highlight();
  } else if (cell.backgroundBrush.style() != Qt::NoBrush) {
    background = cell.backgroundBrush;
  }

  painter->save();
  painter->fillRect(cell.rect, background);
  painter->setFont(cell.font);
  painter->setPen(selected ? cell.palette.highlightedText().color() : cell.palette.text().color());
  painter->drawText(cell.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.text);
  if (cell.state.testFlag(QStyle::State_HasFocus)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(cell);
    focus.rect = cell.rect.adjusted(1, 1, -1, -1);
    focus.backgroundColor = background.color();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style) style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

QWidget* DigitEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setMaxLength(1);
  // The optional digit lets the field be emptied; the validator is a child of the editor and goes
  // with it.
  editor->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), editor));
  // commitData is a non-const signal, and textEdited stays silent on setText, so loading the
  // editor commits nothing.
  auto* self = const_cast<DigitEditDelegate*>(this);
  connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
  return editor;
}

void DigitEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  CellTextDelegate::setEditorData(editor, index);
  // A typed digit replaces the cell's digit.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
}
