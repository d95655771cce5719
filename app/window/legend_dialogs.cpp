#include "app/window/legend_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace mincard {

std::optional<QColor> StandardLegendDialogs::ChooseColor(QWidget* parent, const QColor& start) {
  QColorDialog dialog(start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<QString> StandardLegendDialogs::ChooseFile(QWidget* parent, const QString& lastName) {
  if (fileDialog_ == nullptr) {
    // An open dialog that takes any name, so that Save can create a file with it.
    fileDialog_ = new QFileDialog(parent);
    fileDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog_->setFileMode(QFileDialog::AnyFile);
  }
  if (!lastName.isEmpty()) fileDialog_->selectFile(lastName);
  if (fileDialog_->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList names = fileDialog_->selectedFiles();
  if (names.isEmpty()) return std::nullopt;
  return names.first();
}

}  // namespace mincard
