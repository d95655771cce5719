#include "app/window/practice_commands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

#include "app/language/window_language.h"
#include "app/window/answer_check_dialog.h"
#include "app/window/box_place.h"
#include "app/window/exercise_sheet_dialog.h"

namespace mincard {

namespace {

// The commands' texts in the language now.
void ShowTexts(QAction& check, QAction& sheet) {
  check.setText(QCoreApplication::translate("PracticeCommands", "&Проверить ответ…"));
  check.setStatusTip(
      QCoreApplication::translate("PracticeCommands", "Проверить свою ДНФ (КНФ) этой функции"));
  sheet.setText(QCoreApplication::translate("PracticeCommands", "&Листок заданий…"));
  sheet.setStatusTip(
      QCoreApplication::translate("PracticeCommands", "Напечатать функции для решения с ответами"));
}

// The one check dialog of the window, made when first asked for and gone when closed.
void ShowCheckDialog(QWidget& window, WindowSession& session, CheckedViews views) {
  auto* dialog = window.findChild<AnswerCheckDialog*>();
  if (!dialog) {
    dialog = new AnswerCheckDialog(session, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Closed, it is deleted later, when the events run; it leaves the window at once, so
    // that the command coming before then opens a new dialog and never a dying one.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { dialog->setParent(nullptr); });
    QAbstractItemView& grid = views.Grid;
    QObject::connect(dialog, &AnswerCheckDialog::RowsDiffer, &grid, [&grid](int row) {
      const QAbstractItemModel* model = grid.model();
      const int column = std::max(grid.currentIndex().column(), 0);
      if (model && row + 1 < model->rowCount()) grid.scrollTo(model->index(row + 1, column));
    });
    dialog->adjustSize();
    PlaceBox(*dialog, window, {grid.viewport(), &views.Map});
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

void AddPracticeCommands(QWidget& window, QMenu& fileMenu, QMenu& methodMenu,
                         WindowSession& session, CheckedViews views) {
  auto* check = new QAction(&window);
  check->setObjectName(QStringLiteral("checkAnswerAction"));
  check->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  methodMenu.addSeparator();
  methodMenu.addAction(check);
  QObject::connect(check, &QAction::triggered, &window,
                   [&window, &session, views] { ShowCheckDialog(window, session, views); });

  auto* sheet = new QAction(&window);
  sheet->setObjectName(QStringLiteral("exerciseSheetAction"));
  ShowTexts(*check, *sheet);
  QObject::connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, check,
                   [check, sheet] { ShowTexts(*check, *sheet); });
  // Before the printing command, beside it.
  const QList<QAction*> items = fileMenu.actions();
  QAction* before = nullptr;
  for (QAction* item : items) {
    if (item->objectName() == QStringLiteral("printAction")) before = item;
  }
  fileMenu.insertAction(before, sheet);
  QObject::connect(sheet, &QAction::triggered, &window, [&window] {
    ExerciseSheetDialog dialog(&window);
    dialog.exec();
  });
}

}  // namespace mincard
