// The commands for practice: "Проверить ответ…" judges a typed answer at any step, keeps
// a shortest answer's place back until step 10 and colours the rows where the answer
// differs while it is open; "Листок заданий…" makes a sheet from a seed and saves it as
// PDF.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <functional>

#include "app/map/map_view.h"
#include "app/window/answer_check_dialog.h"
#include "app/window/box_place.h"
#include "app/window/exercise_sheet_dialog.h"
#include "entry/function_column.h"
#include "window_test_support.h"

namespace {

// Opens the check dialog by its command, types each text in turn and records the
// verdict and the grid's highlighted rows (function rows, ascending) after each; the
// dialog is closed after the last, and closed records the highlighted rows then.
struct CheckSeen {
  QStringList verdicts;
  QList<QList<int>> highlighted;
  QList<QRgb> rowThreeGround;  // a pixel of the grid's cell of function row 3, column 1
  QList<int> closed;
};

QList<int> HighlightedRows(MainWindow& window) {
  const QAbstractItemModel* model = Child<FixedCellsTable>(window, "grid")->model();
  QList<int> rows;
  for (int row = 1; row < model->rowCount(); ++row) {
    bool all = true;
    for (int column = 0; column < model->columnCount(); ++column) {
      all = all && model->index(row, column).data(Qt::BackgroundRole).isValid();
    }
    if (all) rows.append(row - 1);
  }
  return rows;
}

// The check dialog, opened by its command: beside the window, not over it as a modal one.
mincard::AnswerCheckDialog& OpenCheck(MainWindow& window) {
  Child<QAction>(window, "checkAnswerAction")->trigger();
  auto* dialog = window.findChild<mincard::AnswerCheckDialog*>();
  if (!dialog || !dialog->isVisible()) qFatal("the check dialog did not open");
  return *dialog;
}

CheckSeen CheckAnswers(MainWindow& window, const QStringList& texts) {
  CheckSeen seen;
  mincard::AnswerCheckDialog& dialog = OpenCheck(window);
  auto* edit = Child<QLineEdit>(dialog, "answerEdit");
  auto* verdict = Child<QLabel>(dialog, "verdictLabel");
  for (const QString& text : texts) {
    edit->setText(text);
    seen.verdicts.append(verdict->text());
    seen.highlighted.append(HighlightedRows(window));
    auto* grid = Child<FixedCellsTable>(window, "grid");
    const QRect cell = CellRect(*grid, 4, 1);
    seen.rowThreeGround.append(
        grid->viewport()->grab().toImage().pixel(cell.bottomRight() - QPoint(3, 3)));
  }
  QPointer<QWidget> closing(&dialog);
  dialog.close();
  if (!QTest::qWaitFor([&closing] { return closing.isNull(); })) {
    qFatal("the check dialog is still there after closing");
  }
  seen.closed = HighlightedRows(window);
  return seen;
}

}  // namespace

class PracticeTest : public QObject {
  Q_OBJECT

 private slots:
  void commandsAreInTheirMenus() {
    ShownWindow window;
    QVERIFY(Child<QMenu>(*window, "methodMenu")
                ->actions()
                .contains(Child<QAction>(*window, "checkAnswerAction")));
    QVERIFY(Child<QMenu>(*window, "fileMenu")
                ->actions()
                .contains(Child<QAction>(*window, "exerciseSheetAction")));
    QCOMPARE(Child<QAction>(*window, "checkAnswerAction")->text(),
             QStringLiteral("&Проверить ответ…"));
    QCOMPARE(Child<QAction>(*window, "exerciseSheetAction")->text(),
             QStringLiteral("&Листок заданий…"));
    QCOMPARE(Child<QAction>(*window, "checkAnswerAction")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+K")));
  }

  // The sample function of three variables, m(0, 1, 2, 5, 6), at step 3 on the card.
  void verdictsBeforeTheAnswersAreListed() {
    ShownWindow window;
    window->SetVarCount(3);
    RunTo(*window, 3);
    const CheckSeen seen = CheckAnswers(
        *window, {QStringLiteral("B'C + BC' + A'C'"), QStringLiteral("^B&C v B&^C v ^A&^B&^C"),
                  QStringLiteral("B v C"), QStringLiteral("A ^ B"), QString()});
    QCOMPARE(seen.verdicts.size(), 5);
    QCOMPARE(seen.verdicts[0],
             QStringLiteral("Ответ — одна из кратчайших ДНФ; её место в списке видно на шаге 10."));
    QCOMPARE(seen.verdicts[1],
             QStringLiteral("Ответ равен функции, но это не кратчайшая ДНФ: стоимость 27, у "
                            "кратчайших 24 (3 за букву, 2 за конъюнкцию).\n"
                            "Конъюнкция «^A&^B&^C» обходится без буквы B или C."));
    QCOMPARE(seen.verdicts[2], QStringLiteral("Ответ задаёт другую функцию.\n"
                                              "Строка 0 (000): функция 1, ответ 0.\n"
                                              "Строка 3 (011): функция 0, ответ 1.\n"
                                              "Строка 7 (111): функция 0, ответ 1."));
    QCOMPARE(seen.verdicts[3],
             QStringLiteral("Знак 3: исключающее или не входит в нормальную форму"));
    QCOMPARE(seen.verdicts[4], QString());
    const QList<QList<int>> highlighted{{}, {}, {0, 3, 7}, {}, {}};
    QCOMPARE(seen.highlighted, highlighted);
    // the card's cells of a differing row are drawn on the pale red ground
    QCOMPARE(seen.rowThreeGround[2], qRgb(255, 205, 205));
    QVERIFY(seen.rowThreeGround[1] != qRgb(255, 205, 205));
    QCOMPARE(seen.closed, QList<int>());
    QCOMPARE(window->CurrentStep(), mincard::Step::StrikeZeroRows);  // the method stayed
  }

  // In the truth table of step 0 the rows are coloured too, and after step 10 a
  // shortest answer's place shows.
  void differingRowsInTheTruthTableAndThePlaceAfterStepTen() {
    ShownWindow window;
    window->SetVarCount(3);
    QCOMPARE(window->GetTableMode(), mincard::TableMode::TruthTable);
    const QList<QList<int>> differing{{0, 3, 7}};
    const CheckSeen table = CheckAnswers(*window, {QStringLiteral("B v C")});
    QCOMPARE(table.highlighted, differing);
    QCOMPARE(table.rowThreeGround, QList<QRgb>{qRgb(255, 205, 205)});
    RunTo(*window, 10);
    const CheckSeen seen = CheckAnswers(*window, {QStringLiteral("B'C + BC' + A'C'")});
    QCOMPARE(seen.verdicts,
             QStringList{QStringLiteral("Ответ — кратчайшая ДНФ, № 2 из 2 в списке программы.")});
  }

  // With the window on CNFs the dialog reads the text as a CNF.
  void cnfVerdicts() {
    ShownWindow window;
    window->SetVarCount(3);
    Child<QAction>(*window, "cnfAction")->trigger();
    RunTo(*window, 2);
    const CheckSeen seen =
        CheckAnswers(*window, {QStringLiteral("(^B v ^C)(^A v B v C)"), QStringLiteral("(B v C)"),
                               QStringLiteral("^B&C v B&^C v ^A&^B")});
    QCOMPARE(seen.verdicts.size(), 3);
    QCOMPARE(seen.verdicts[0],
             QStringLiteral("Ответ — одна из кратчайших КНФ; её место в списке видно на шаге 10."));
    QVERIFY(seen.verdicts[1].startsWith(QStringLiteral("Ответ задаёт другую функцию.\n")));
    QCOMPARE(seen.verdicts[2], QStringLiteral("Знак 4: «и» связывает сильнее «или»: заключите "
                                              "каждую дизъюнкцию КНФ в скобки"));
    const QList<QList<int>> highlighted{{}, {0, 3, 7}, {}};
    QCOMPARE(seen.highlighted, highlighted);
  }

  // At five variables the rows 30 and 31, where the answer differs, lie below the part of
  // the card in view: the grid scrolls to the first, the map colours both, and the
  // dialog, which opens clear of the card and the map, leaves the window free: the card
  // scrolls by the wheel, the method steps on, and another function is judged anew.
  void checkKeepsTheCardInSight() {
    ShownWindow window;
    window->move(0, 0);
    window->resize(760, 330);
    QTRY_COMPARE(window->size(), QSize(760, 330));
    window->StartWith(*mincard::ReadFunctionColumn(std::string(31, '0') + "1").Function);
    RunTo(*window, 3);
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    const auto inView = [grid](int row) {
      return grid->viewport()->rect().contains(
          grid->visualRect(grid->model()->index(row + 1, 1)).center());
    };
    QVERIFY(inView(0) && !inView(30) && !inView(31));
    const auto& map = *Child<mincard::MapView>(*window, "mapView");
    QVERIFY(map.Content().Differing.none());

    mincard::AnswerCheckDialog& dialog = OpenCheck(*window);
    QVERIFY(!dialog.isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const auto global = [](const QWidget& widget) {
      return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    };
    QVERIFY(!dialog.frameGeometry().intersects(global(*grid->viewport()) | global(map)));
    const QRect opened = dialog.frameGeometry();

    Child<QLineEdit>(dialog, "answerEdit")->setText(QStringLiteral("A&B&C&D&^E"));
    QCOMPARE(Child<QLabel>(dialog, "verdictLabel")->text(),
             QStringLiteral("Ответ задаёт другую функцию.\n"
                            "Строка 30 (11110): функция 0, ответ 1.\n"
                            "Строка 31 (11111): функция 1, ответ 0."));
    QCOMPARE(HighlightedRows(*window), (QList<int>{30, 31}));
    // A verdict of many lines scrolls in its own room: the dialog keeps its place and size.
    Child<QLineEdit>(dialog, "answerEdit")->setText(QStringLiteral("A v B"));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.frameGeometry(), opened);
    Child<QLineEdit>(dialog, "answerEdit")->setText(QStringLiteral("A&B&C&D&^E"));
    QTRY_VERIFY(inView(30));
    std::bitset<mincard::kMaxMapRows> differing;
    differing.set(30).set(31);
    QCOMPARE(map.Content().Differing, differing);

    // The wheel scrolls the card back up; typing on does not scroll it again while the
    // rows stay the same.
    QScrollBar* bar = grid->verticalScrollBar();
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);
    const QPoint at = grid->viewport()->rect().center();
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    QVERIFY(bar->value() < scrolled);
    const int back = bar->value();
    Child<QLineEdit>(dialog, "answerEdit")->setText(QStringLiteral("A&B&C&D&^E "));
    QCOMPARE(bar->value(), back);

    // A second command brings the same dialog; the method steps on beside it.
    QCOMPARE(&OpenCheck(*window), &dialog);
    QTest::mouseClick(Child<QPushButton>(*window, "nextButton"), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), mincard::Step::RemainingConjunctions);
    QCOMPARE(HighlightedRows(*window), (QList<int>{30, 31}));
    // Another function: the answer is judged against it.
    window->StartWith(*mincard::ReadFunctionColumn(std::string(30, '0') + "11").Function);
    QCOMPARE(HighlightedRows(*window), QList<int>{31});
    QCOMPARE(map.Content().Differing, std::bitset<mincard::kMaxMapRows>().set(31));

    dialog.close();
    QVERIFY(HighlightedRows(*window).isEmpty());
    QVERIFY(map.Content().Differing.none());
  }

  // Keys as fast as a user's hands: the dialog closed by Escape and asked for again by
  // Ctrl+K before the closed one is gone, with the language switched between, twice, or
  // while it is open. Then one dialog is there, shown, judging and colouring the rows,
  // and the closed one never comes back.
  void theCheckAskedForWhileItCloses_data() {
    // E Escape in the dialog; K the command of Ctrl+K, at once; L English and back.
    QTest::addColumn<QString>("keys");
    QTest::newRow("Escape, Ctrl+K") << QStringLiteral("EK");
    QTest::newRow("Escape, the language, Ctrl+K") << QStringLiteral("ELK");
    QTest::newRow("Escape, Ctrl+K, the language") << QStringLiteral("EKL");
    QTest::newRow("Escape, Ctrl+K, Escape, Ctrl+K") << QStringLiteral("EKEK");
    QTest::newRow("Ctrl+K while open, Escape, Ctrl+K") << QStringLiteral("KEK");
  }
  void theCheckAskedForWhileItCloses() {
    QFETCH(QString, keys);
    ShownWindow window;
    window->SetVarCount(3);
    RunTo(*window, 3);
    QPointer<mincard::AnswerCheckDialog> first = &OpenCheck(*window);
    Child<QLineEdit>(*first, "answerEdit")->setText(QStringLiteral("B v C"));
    QCOMPARE(HighlightedRows(*window), (QList<int>{0, 3, 7}));
    for (const QChar key : keys) {
      if (key == u'E') {
        auto* open = window->findChild<mincard::AnswerCheckDialog*>();
        QVERIFY(open && open->isVisible());
        QTest::keyClick(open, Qt::Key_Escape);
        QVERIFY(!open->isVisible());
        QVERIFY(HighlightedRows(*window).isEmpty());
      } else if (key == u'K') {
        Child<QAction>(*window, "checkAnswerAction")->trigger();
      } else {
        Child<QAction>(*window, "englishAction")->trigger();
        Child<QAction>(*window, "russianAction")->trigger();
      }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<mincard::AnswerCheckDialog*> dialogs =
        window->findChildren<mincard::AnswerCheckDialog*>();
    QCOMPARE(dialogs.size(), 1);
    mincard::AnswerCheckDialog& dialog = *dialogs.front();
    QVERIFY(dialog.isVisible());
    QVERIFY(first.isNull());
    auto* edit = Child<QLineEdit>(dialog, "answerEdit");
    QVERIFY(edit->text().isEmpty());
    edit->setText(QStringLiteral("B v C"));
    QVERIFY2(Child<QLabel>(dialog, "verdictLabel")
                 ->text()
                 .startsWith(QStringLiteral("Ответ задаёт другую функцию.")),
             qPrintable(Child<QLabel>(dialog, "verdictLabel")->text()));
    QCOMPARE(HighlightedRows(*window), (QList<int>{0, 3, 7}));
    dialog.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<mincard::AnswerCheckDialog*>().isEmpty());
    QVERIFY(HighlightedRows(*window).isEmpty());
  }

  // The window closed with the check open, rows coloured: the dialog goes with it, after
  // the controller that it coloured the rows through.
  void windowClosedWithTheCheckOpen() {
    QPointer<mincard::AnswerCheckDialog> dialog;
    {
      ShownWindow window;
      dialog = &OpenCheck(*window);
      Child<QLineEdit>(*dialog, "answerEdit")->setText(QStringLiteral("A v B"));
      QVERIFY(!HighlightedRows(*window).isEmpty());
      window->close();
    }
    QVERIFY(dialog.isNull());
  }

  void exerciseSheetFromASeedSavedAsPdf() {
    ShownWindow window;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    bool saved = false;
    QString message, badSeed, tooMany;
    WhenModal(&*window, [&](QWidget* modal) {
      auto* dialog = qobject_cast<mincard::ExerciseSheetDialog*>(modal);
      if (!dialog) return;
      auto* label = dialog->findChild<QLabel*>(QStringLiteral("sheetMessageLabel"));
      // more functions of three variables than there are
      dialog->findChild<QSpinBox*>(QStringLiteral("exerciseCountBox"))->setValue(29);
      dialog->findChild<QSpinBox*>(QStringLiteral("exerciseVarCountBox"))->setValue(3);
      QVERIFY(!dialog->Sheet());
      tooMany = label->text();
      dialog->findChild<QSpinBox*>(QStringLiteral("exerciseCountBox"))->setValue(3);
      dialog->findChild<QSpinBox*>(QStringLiteral("exerciseVarCountBox"))->setValue(4);
      dialog->findChild<QCheckBox*>(QStringLiteral("dontCaresCheck"))->setChecked(true);
      dialog->findChild<QComboBox*>(QStringLiteral("formBox"))->setCurrentIndex(1);
      auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("seedEdit"));
      seed->setText(QStringLiteral("x1"));
      QVERIFY(!dialog->Sheet());
      badSeed = label->text();
      seed->setText(QStringLiteral("42"));
      const auto first = dialog->Sheet();
      const auto second = dialog->Sheet();
      QVERIFY(first && second);
      QCOMPARE(first->Request.Seed, 42u);
      QCOMPARE(first->Request.Form, mincard::NormalForm::Cnf);
      QCOMPARE(first->Exercises.size(), 3u);
      QVERIFY(first->Exercises.front().Function.DontCares().any());
      for (std::size_t i = 0; i < 3; ++i) {
        QVERIFY(first->Exercises[i].Function == second->Exercises[i].Function);
      }
      saved = dialog->SaveAsPdf(path);
      message = label->text();
      modal->close();
    });
    Child<QAction>(*window, "exerciseSheetAction")->trigger();
    QVERIFY(saved);
    QCOMPARE(
        tooMany,
        QStringLiteral("Функций 3 переменных без безразличных строк, стоящих решения, всего 28."));
    QCOMPARE(message, QStringLiteral("Зерно листка: 42."));
    QVERIFY(badSeed.startsWith(QStringLiteral("Зерно — целое число")));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // two pages at least: the problems, then the key on a page of its own
    QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                bytes.count("/Type /Page ") + bytes.count("/Type /Page>") >=
            2);
  }
};

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
