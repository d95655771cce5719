// The main window's ways out: the pictures of the grid and the map, the clipboard and
// printing.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/export/answer_clipboard.h"
#include "app/export/picture_saving.h"
#include "app/language/window_language.h"
#include "app/map/map_binding.h"
#include "app/printing/card_printing.h"
#include "app/window/main_window.h"
#include "entry/function_column.h"
#include "ui_main_window.h"

namespace mincard {

// Proposed: the last picture's folder and format, the name of what is drawn.
QString MainWindow::ProposedPictureName(const QString& subject) const {
  // An empty lastPictureName_ has no suffix, so the first proposal is a PNG; a suffix in capitals
  // counts as well.
  const bool svg = QFileInfo(lastPictureName_).suffix().toLower() == QStringLiteral("svg");
  // The function's number, or its column when it has don't-care rows.
  const BooleanFunction& function = session_->Get().Function();
  const QString shownAs = function.DontCares().none()
                              ? FunctionNumberText(function)
                              : QString::fromStdString(ColumnText(function));
  // The three texts go in by a single arg call, so a percent sign inside one of them is never
  // taken for a place to fill.
  const QString name =
      QStringLiteral("%1 %2.%3")
          .arg(subject, shownAs, svg ? QStringLiteral("svg") : QStringLiteral("png"));
  const QDir folder(lastPictureName_.isEmpty() ? QDir::currentPath()
                                               : QFileInfo(lastPictureName_).absolutePath());
  return folder.filePath(name);
}

// Shares lastPictureName_ with SaveMapPicture: after the grid is saved as SVG, the map too is
// proposed as SVG in that folder.
void MainWindow::SavePicture() {
  const QString chosen = SaveGridPictureAs(
      this, *ui_->grid,
      ProposedPictureName(GetTableMode() == TableMode::Card ? tr("Карта")
                                                            : tr("Таблица истинности")));
  // An empty name leaves the last folder and format as they were for the next proposal.
  if (!chosen.isEmpty()) lastPictureName_ = chosen;
}

void MainWindow::SaveMapPicture() {
  const QString chosen =
      SavePictureAs(this, tr("Сохранить карту Карно как рисунок"), map_->PictureToSave(),
                    ProposedPictureName(tr("Карта Карно")));
  if (!chosen.isEmpty()) lastPictureName_ = chosen;
}

void MainWindow::CopyAnswers() {
  if (!session_->Get().Finished() || Answers().empty()) return;
  // The clipboard takes ownership of the data, so nothing is deleted here.
  QGuiApplication::clipboard()->setMimeData(AnswersMimeData(Answers(), UiLanguage()));
}

void MainWindow::CopyAnswer(int index) {
  // The index counts from 0: with three answers 0 to 2 pass, while -1 or 3 leaves the clipboard as
  // it was.
  if (index < 0 || static_cast<std::size_t>(index) >= Answers().size()) return;
  QGuiApplication::clipboard()->setMimeData(
      AnswersMimeData(Answers().subspan(static_cast<std::size_t>(index), 1), UiLanguage()));
}

void MainWindow::Print() {
  // The map is handed over as a function, so its image is drawn only when asked for; a hidden map
  // gives an empty image.
  PrintCardWithDialog(this, session_->Get(), *ui_->grid, [this] { return map_->PrintedMap(); });
}

}  // namespace mincard
