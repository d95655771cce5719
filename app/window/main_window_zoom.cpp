// The lecture hall: "Вид → Крупнее" (zoomInAction, Ctrl++), "Мельче" (zoomOutAction,
// Ctrl+−) and "Обычный размер" (zoomResetAction, Ctrl+0), and Ctrl with the wheel over the
// card, scale the card, the map, the step texts and the answers together, from 50 % to
// 300 % by steps of 25 %; the scale is kept for the next start. "Во весь экран"
// (fullScreenAction, F11) shows the window on the whole screen and back.
#include <QAbstractItemView>
#include <QAction>
#include <QListView>
#include <QMenu>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/files/settings_store.h"
#include "app/grid/cell_text_delegate.h"
#include "app/language/window_language.h"
#include "app/window/main_window.h"
#include "ui_main_window.h"

namespace mincard {

namespace {

constexpr int kZoomStep = 25;

}  // namespace

QFont LayoutFont(int pixelSize, bool bold, int percent) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize * percent / 100.0))));
  font.setBold(bold);
  return font;
}

void MainWindow::SetUpZoom(const ProgramSettings& stored) {
  zoomInAction_ = new QAction(this);
  zoomInAction_->setObjectName(QStringLiteral("zoomInAction"));
  // Ctrl and the plus of the main keyboard, with or without Shift, and of the keypad.
  zoomInAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  zoomOutAction_ = new QAction(this);
  zoomOutAction_->setObjectName(QStringLiteral("zoomOutAction"));
  zoomOutAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  zoomResetAction_ = new QAction(this);
  zoomResetAction_->setObjectName(QStringLiteral("zoomResetAction"));
  zoomResetAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  fullScreenAction_ = new QAction(this);
  fullScreenAction_->setObjectName(QStringLiteral("fullScreenAction"));
  fullScreenAction_->setShortcut(QKeySequence(Qt::Key_F11));
  fullScreenAction_->setCheckable(true);
  QMenu* view = ui_->viewMenu;
  view->addSeparator();
  view->addActions({zoomInAction_, zoomOutAction_, zoomResetAction_});
  view->addSeparator();
  view->addAction(fullScreenAction_);
  ShowZoomTexts();
  // Ctrl and the wheel over the card, its fixed rows and columns included.
  ui_->grid->viewport()->installEventFilter(this);
  for (QAbstractItemView* part : ui_->grid->findChildren<QAbstractItemView*>()) {
    part->viewport()->installEventFilter(this);
  }
  // The card that follows is fitted and drawn at this scale.
  ScaleFonts(std::clamp(stored.ZoomPercent.value_or(100), kMinZoom, kMaxZoom));
}

void MainWindow::ShowZoomTexts() {
  zoomInAction_->setText(tr("Кр&упнее"));
  zoomOutAction_->setText(tr("&Мельче"));
  zoomResetAction_->setText(tr("&Обычный размер"));
  fullScreenAction_->setText(tr("Во весь &экран"));
}

void MainWindow::ZoomIn() {
  ZoomTo(zoom_ + kZoomStep);
}

void MainWindow::ZoomOut() {
  ZoomTo(zoom_ - kZoomStep);
}

void MainWindow::ZoomReset() {
  ZoomTo(100);
}

void MainWindow::ShowFullScreen(bool on) {
  setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() == Qt::ControlModifier && wheel->angleDelta().y() != 0) {
      // A notch of a mouse wheel is 120; a touchpad sends fractions of it.
      wheelZoom_ += wheel->angleDelta().y();
      const int notches = wheelZoom_ / 120;
      wheelZoom_ -= notches * 120;
      if (notches != 0) ZoomTo(zoom_ + notches * kZoomStep);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ZoomTo(int percent) {
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  if (percent == zoom_) return;
  ShowZoom(percent);
  ChangeSettings([percent](ProgramSettings& settings) { settings.ZoomPercent = percent; });
}

void MainWindow::ShowZoom(int percent) {
  const int before = zoom_;
  ScaleFonts(percent);
  FitColumnWidths();
  // The step text keeps as many lines in view as at the scale before.
  QList<int> sizes = ui_->mainSplitter->sizes();
  if (sizes.size() == 3) {
    const int top = std::max(sizes[0] * percent / before, kTopPanelHeight * percent / 100);
    sizes[1] -= top - sizes[0];
    sizes[0] = top;
    ui_->mainSplitter->setSizes(sizes);
  }
  ui_->grid->RepaintNow();
}

void MainWindow::ScaleFonts(int percent) {
  zoom_ = percent;
  ui_->stepText->setFont(LayoutFont(13, true, percent));
  FixedCellsTable* grid = ui_->grid;
  grid->setFont(LayoutFont(16, true, percent));
  grid->SetDefaultSectionSizes(kDefaultColumnWidth * percent / 100, CardRowHeight(grid->font()));
  ui_->mapView->setFont(LayoutFont(11, false, percent));
  if (auto* answers = ui_->answerPanel->findChild<QListView*>(QStringLiteral("answerList"))) {
    if (!answerFont_) answerFont_ = answers->font();
    // The system's fixed font may be given in points or in pixels.
    QFont font = *answerFont_;
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    } else {
      font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    }
    answers->setFont(font);
  }
}

}  // namespace mincard
