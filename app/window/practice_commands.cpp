#include "app/window/practice_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/window/answer_check_dialog.h"
#include "app/window/exercise_sheet_dialog.h"

namespace mincard {

void AddPracticeCommands(QWidget& window, QMenu& fileMenu, QMenu& methodMenu,
                         StepController& controller) {
  auto* check = new QAction(QStringLiteral("Проверить ответ…"), &window);
  check->setObjectName(QStringLiteral("checkAnswerAction"));
  check->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  check->setStatusTip(QStringLiteral("Проверить свою ДНФ (КНФ) этой функции"));
  methodMenu.addSeparator();
  methodMenu.addAction(check);
  QObject::connect(check, &QAction::triggered, &window, [&window, &controller] {
    AnswerCheckDialog dialog(controller, &window);
    dialog.exec();
  });

  auto* sheet = new QAction(QStringLiteral("Листок заданий…"), &window);
  sheet->setObjectName(QStringLiteral("exerciseSheetAction"));
  sheet->setStatusTip(QStringLiteral("Напечатать функции для решения с ответами"));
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
