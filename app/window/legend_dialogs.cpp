#include "app/window/legend_dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>

#include "app/files/file_dialog.h"

namespace mincard {

std::optional<QColor> StandardLegendDialogs::ChooseColor(QWidget* parent, const QColor& start) {
  QColorDialog dialog(start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<QString> StandardLegendDialogs::ChooseFile(QWidget* parent, const QString& lastName,
                                                         FileChoice purpose) {
  const bool save = purpose == FileChoice::Save;
  QPointer<QFileDialog>& dialog = save ? saveDialog_ : loadDialog_;
  if (dialog == nullptr) {
    // A save dialog asks before it replaces a file; a load dialog takes existing files.
    dialog = new QFileDialog(parent);
    ListWithoutReading(*dialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  }
  // The title in the language of the moment: the dialog is kept from one use to the next.
  dialog->setWindowTitle(
      save ? QCoreApplication::translate("LegendDialogs", "Сохранить настройки отображения")
           : QCoreApplication::translate("LegendDialogs", "Загрузить настройки отображения"));
  if (!lastName.isEmpty()) dialog->selectFile(lastName);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList names = dialog->selectedFiles();
  if (names.isEmpty()) return std::nullopt;
  return names.first();
}

}  // namespace mincard
