// The answers under the card: the panel with its count and the length of each answer,
// choosing an answer by click and by keys and what the card then shows, the choice
// cleared by Escape, by another step and by a restart, and 25,434 answers listed and
// scrolled in time.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>

#include "app/export/answer_clipboard.h"
#include "app/grid/card_grid_model.h"
#include "app/map/map_view.h"
#include "app/session/window_session.h"
#include "app/window/answer_list_model.h"
#include "engine/answer_text.h"
#include "entry/function_text.h"
#include "window_test_support.h"

namespace {

const QStringList kSampleAnswers = {
    "1.  ^A&^C v  A& C v ^A&^B&^D v  A& B& D   (10 букв)",
    "2.  ^A&^C v  A& C v ^B& C&^D v  A& B& D   (10 букв)",
    "3.  ^A&^C v  A& C v ^A&^B&^D v  B&^C& D   (10 букв)",
    "4.  ^A&^C v  A& C v ^B& C&^D v  B&^C& D   (10 букв)",
};

QStringList Lines(const QAbstractItemModel* model) {
  QStringList lines;
  for (int row = 0; row < model->rowCount(); ++row) {
    lines << model->index(row, 0).data().toString();
  }
  return lines;
}

// The framed cells of the grid as "row:column", and the header bands as "0:column".
QStringList Framed(const QAbstractItemModel* grid) {
  QStringList cells;
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      const QModelIndex index = grid->index(row, column);
      if (index.data(mincard::CoverFrameRole).isValid() ||
          index.data(mincard::ColumnHighlightRole).isValid()) {
        cells << QStringLiteral("%1:%2").arg(row).arg(column);
      }
    }
  }
  return cells;
}

}  // namespace

class AnswerListTest : public QObject {
  Q_OBJECT

 private slots:
  void panelAtTheLastStepOnly() {
    ShownWindow window;
    auto* panel = Child<QWidget>(*window, "answerPanel");
    auto* list = Child<QListView>(*window, "answerList");
    auto* memo = Child<QPlainTextEdit>(*window, "stepText");
    QVERIFY(panel->isHidden());
    RunToTheAnswers(*window);
    QVERIFY(panel->isVisible());
    QCOMPARE(Lines(list->model()), kSampleAnswers);
    QVERIFY(list->uniformItemSizes());
    QCOMPARE(Child<QLabel>(*window, "answerCount")->text(),
             QStringLiteral("Всего вариантов: 4 (длина каждого — в буквах)"));
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Варианты ответов:\n^A&^C v")));
    // The panel takes its room from the grid, which keeps the most of it.
    auto* grid = Child<FixedCellsTable>(*window, "grid");
    QVERIFY(panel->height() >= 100);
    QVERIFY(grid->height() > panel->height());

    // The size that the user gives it stays for the next time it shows.
    auto* splitter = Child<QSplitter>(*window, "mainSplitter");
    QList<int> sizes = splitter->sizes();
    sizes[1] -= 60;
    sizes[2] += 60;
    splitter->setSizes(sizes);
    const int height = panel->height();

    QTest::mouseClick(Child<QPushButton>(*window, "backButton"), Qt::LeftButton);
    QVERIFY(panel->isHidden());
    QCOMPARE(list->model()->rowCount(), 0);
    RunToTheAnswers(*window);
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(panel->height(), height);
  }

  void constantAnswerHasNoLength() {
    ShownWindow window;
    Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("2"));
    EnterFunction(*window, FunctionDialog::Number, QStringLiteral("15"));
    RunToTheAnswers(*window);
    auto* list = Child<QListView>(*window, "answerList");
    QCOMPARE(Lines(list->model()), QStringList{"1.  F = 1 (тождественная истина)"});
    // The constant 1 stands in the label column, on every row.
    ClickAnswer(*list, 0);
    QCOMPARE(Framed(Child<FixedCellsTable>(*window, "grid")->model()),
             (QStringList{"0:0", "1:0", "2:0", "3:0", "4:0"}));
  }

  void lettersText_data() {
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "1 буква";
    QTest::newRow("2") << 2 << "2 буквы";
    QTest::newRow("4") << 4 << "4 буквы";
    QTest::newRow("5") << 5 << "5 букв";
    QTest::newRow("11") << 11 << "11 букв";
    QTest::newRow("12") << 12 << "12 букв";
    QTest::newRow("21") << 21 << "21 буква";
    QTest::newRow("22") << 22 << "22 буквы";
    QTest::newRow("111") << 111 << "111 букв";
    QTest::newRow("0") << 0 << "0 букв";
  }
  void lettersText() {
    QFETCH(int, letters);
    QFETCH(QString, text);
    QCOMPARE(mincard::LettersText(letters), text);
  }

  // A click chooses an answer, the arrow keys move the choice, Escape clears it.
  void choosingAnAnswer() {
    ShownWindow window;
    RunToTheAnswers(*window);
    auto* list = Child<QListView>(*window, "answerList");
    const QAbstractItemModel* grid = Child<FixedCellsTable>(*window, "grid")->model();
    auto* legend = Child<QLabel>(*window, "answerLegend");
    QVERIFY(Framed(grid).isEmpty());
    const QString guide = legend->text();

    ClickAnswer(*list, 1);
    const QStringList second = Framed(grid);
    QVERIFY(!second.isEmpty());
    QVERIFY(legend->text().startsWith(QStringLiteral("Ответ 2. Во всех ответах")));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 2);
    const QStringList third = Framed(grid);
    QVERIFY(!third.isEmpty());
    QVERIFY(third != second);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(Framed(grid), second);

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(Framed(grid).isEmpty());
    QVERIFY(!list->currentIndex().isValid());
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(legend->text(), guide);
    QTest::keyClick(list, Qt::Key_Down);  // from no choice, the first answer
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(!Framed(grid).isEmpty());
  }

  // "Копировать" puts the chosen answer alone on the clipboard, as text and as LaTeX: by
  // Ctrl+C in the list, and by the list's context menu over another answer, which is
  // then the one chosen and copied.
  void copyingOneAnswer() {
    ShownWindow window;
    RunToTheAnswers(*window);
    auto* list = Child<QListView>(*window, "answerList");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("untouched"));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);  // nothing chosen
    QCOMPARE(clipboard->text(), QStringLiteral("untouched"));

    ClickAnswer(*list, 1);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("^A&^C v  A& C v ^B& C&^D v  A& B& D\n"));
    QCOMPARE(clipboard->mimeData()->data(mincard::kLatexMimeType),
             QByteArray("\\begin{align*}\n"
                        "F &= \\overline{A}\\,\\overline{C} \\lor AC \\lor "
                        "\\overline{B}C\\overline{D} \\lor ABD\n"
                        "\\end{align*}\n"));

    bool menuShown = false;
    QTimer::singleShot(0, [&menuShown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || menu->actions().size() != 1) return;
      menuShown = menu->actions().front()->text() == QStringLiteral("&Копировать");
      menu->actions().front()->trigger();
      menu->close();
    });
    const QRect third = list->visualRect(list->model()->index(3, 0));
    emit list->customContextMenuRequested(third.center());
    QVERIFY(menuShown);
    QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 3);
    QCOMPARE(clipboard->text(), QStringLiteral("^A&^C v  A& C v ^B& C&^D v  B&^C& D\n"));
  }

  // A conjunction that every answer holds is framed solid on the card and looped solid on
  // the map, and the legend names it among those of every answer, unique or not; the
  // others are dashed and named apart.
  void solidForEveryAnswer_data() {
    QTest::addColumn<int>("vars");
    QTest::addColumn<QString>("ones");
    QTest::addColumn<QStringList>("everyAnswer");
    QTest::addColumn<QStringList>("someAnswers");
    // Two answers; A&^D&E is in both, though no row has it alone.
    QTest::newRow("two answers, five variables")
        << 5 << "m(0,1,3,9,11,15,17,21-25,28-31)"
        << QStringList{"^A&^B&^C&^D", "^A&^C& E", "A& C& D", "A& B&^D", "A&^D& E"}
        << QStringList{"^A& B& D& E", "B& C& D& E"};
    // One answer, whose ^B&C&D is alone on no row.
    QTest::newRow("one answer, four variables")
        << 4 << "m(3,6,7,9,11,13)" << QStringList{"^A& B& C", "A&^C& D", "^B& C& D"}
        << QStringList{};
  }
  void solidForEveryAnswer() {
    QFETCH(int, vars);
    QFETCH(QString, ones);
    QFETCH(QStringList, everyAnswer);
    QFETCH(QStringList, someAnswers);
    ShownWindow window;
    window->StartWith(mincard::ParseRowList(ones.toStdString(), vars, vars).Function.value());
    RunToTheAnswers(*window);
    const std::span<const mincard::Answer> answers = SessionOf(*window).Answers();
    QCOMPARE(answers.size(), someAnswers.isEmpty() ? 1u : 2u);
    auto* list = Child<QListView>(*window, "answerList");
    auto* legend = Child<QLabel>(*window, "answerLegend");
    const auto& map = *Child<mincard::MapView>(*window, "mapView");
    const std::uint8_t top = window->GetCard().TopBit;
    for (int a = 0; a < static_cast<int>(answers.size()); ++a) {
      ClickAnswer(*list, a);
      const std::span<const mincard::FramedConjunction> shown = SessionOf(*window).Framed();
      QCOMPARE(map.Content().Loops.size(), shown.size());
      QTextDocument text;
      text.setHtml(legend->text());
      const QString plain = text.toPlainText().replace(QChar(0xA0), QChar(' '));
      const qsizetype split = plain.indexOf(QStringLiteral("Не во всех ответах"));
      QVERIFY(plain.contains(QStringLiteral("Во всех ответах (сплошная рамка): ")));
      QCOMPARE(split >= 0, a == 1 || !someAnswers.isEmpty());
      for (std::size_t k = 0; k < shown.size(); ++k) {
        const mincard::Conjunction& c = shown[k].Value;
        const QString term =
            QString::fromStdString(mincard::TermText(mincard::NormalForm::Dnf, c.Mask, c.Row, top))
                .trimmed();
        const bool inEvery = everyAnswer.contains(term);
        QVERIFY2(inEvery || someAnswers.contains(term), qPrintable(term));
        QCOMPARE(shown[k].InEveryAnswer, inEvery);
        QCOMPARE(map.Content().Loops[k].Solid, inEvery);
        const qsizetype at = plain.indexOf(term);
        QVERIFY2(at >= 0 && (split < 0 || (at < split) == inEvery), qPrintable(plain));
      }
    }
  }

  // The choice stays while nothing runs and goes with the next step or a restart.
  void choiceGoesWithTheState_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("stays");
    QTest::newRow("Next at the end") << "nextButton" << true;
    QTest::newRow("Back") << "backButton" << false;
    QTest::newRow("restart") << "restartButton" << false;
    QTest::newRow("another count") << "vars5Action" << false;
  }
  void choiceGoesWithTheState() {
    QFETCH(QString, command);
    QFETCH(bool, stays);
    ShownWindow window;
    RunToTheAnswers(*window);
    auto* list = Child<QListView>(*window, "answerList");
    const QAbstractItemModel* grid = Child<FixedCellsTable>(*window, "grid")->model();
    ClickAnswer(*list, 3);
    const QStringList chosen = Framed(grid);
    QVERIFY(!chosen.isEmpty());
    if (command.endsWith(QStringLiteral("Button"))) {
      QTest::mouseClick(Child<QPushButton>(*window, command.toLatin1().constData()),
                        Qt::LeftButton);
    } else {
      Child<QAction>(*window, command.toLatin1().constData())->trigger();
    }
    QCOMPARE(Framed(grid), stays ? chosen : QStringList());
    if (stays) return;
    // Forward to the answers again: listed anew, nothing chosen.
    RunToTheAnswers(*window);
    QVERIFY(Framed(grid).isEmpty());
    QVERIFY(!list->currentIndex().isValid());
  }

  // 25,434 answers: the list is filled and drawn at once, and scrolls page by page in
  // less than a frame.
  void manyAnswersListAndScroll() {
    ShownWindow window;
    Type(Child<QSpinBox>(*window, "varCountBox"), QStringLiteral("5"));
    EnterFunction(*window, FunctionDialog::Number, QStringLiteral("2147417832"));
    RunToTheAnswers(*window);
    auto* list = Child<QListView>(*window, "answerList");
    auto* model = qobject_cast<mincard::AnswerListModel*>(list->model());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 25434);

    constexpr int kRuns = 5;
    ProcessorClock clock;
    auto* session = Child<mincard::WindowSession>(*window, "windowSession");
    for (int run = 0; run < kRuns; ++run) {
      // Back and the last step again: the answers found and listed anew.
      session->Back();
      WhenModal(&*window, [](QWidget* box) { box->close(); });
      session->Next();
      list->doItemsLayout();
      list->viewport()->repaint();
    }
    const double listing = clock.ElapsedMs() / kRuns;
    QCOMPARE(model->rowCount(), 25434);
    QCOMPARE(list->verticalScrollBar()->maximum() + list->verticalScrollBar()->pageStep(), 25434);

    QScrollBar* bar = list->verticalScrollBar();
    int pages = 0;
    clock.Restart();
    for (int value = 0; value < bar->maximum(); value += bar->pageStep() * 53, ++pages) {
      bar->setValue(value);
      list->viewport()->repaint();
    }
    const double perPage = clock.ElapsedMs() / pages;
    qInfo(
        "25434 answers: listed and drawn in %.1f ms, a jump and repaint in %.2f ms (mean of %d), "
        "processor time",
        listing, perPage, pages);
    // Bounds on the processor time, generous for the sanitizer build; the figures for the
    // program as built are the benchmark's.
    QVERIFY(listing < 500);
    QVERIFY(perPage < 50);
    const QModelIndex last = model->index(25433, 0);
    list->scrollTo(last);
    ClickAnswer(*list, 25433);
    QCOMPARE(list->currentIndex(), last);
  }
};

QTEST_MAIN(AnswerListTest)
#include "answer_list_test.moc"
