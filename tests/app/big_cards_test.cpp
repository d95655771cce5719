// Six and seven variables in the window: the option that offers them, off by default
// and kept, which leaves the window as it was while off; walks of random functions of
// six and seven variables that list exactly mincard-cli's answers; and the search of the
// last step on its own thread, whose Cancel ends it at once with what it found while the
// window goes on taking commands.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/export/picture_saving.h"
#include "app/files/settings_store.h"
#include "app/grid/fixed_cells_table.h"
#include "app/session/window_session.h"
#include "app/window/answer_check_dialog.h"
#include "app/window/answer_list_model.h"
#include "engine/answer_text.h"
#include "engine/mark_step.h"
#include "entry/function_column.h"
#include "entry/random_function.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

QAction* Action(MainWindow& window, const char* name) {
  return Child<QAction>(window, name);
}

// mincard-cli's answers of the column in the form, one a line.
QStringList CliAnswers(const std::string& column, NormalForm form) {
  QProcess cli;
  cli.start(QStringLiteral(MINCARD_CLI),
            {QStringLiteral("--column"), QString::fromStdString(column), QStringLiteral("--form"),
             form == NormalForm::Dnf ? QStringLiteral("dnf") : QStringLiteral("cnf"),
             QStringLiteral("--time-limit"), QStringLiteral("0")});
  if (!cli.waitForFinished(60000) || cli.exitCode() != 0) qFatal("mincard-cli failed");
  return QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The letters of an answer as mincard-cli writes it, each variable a capital letter.
int LetterCount(const QString& answer) {
  return static_cast<int>(
      std::count_if(answer.begin(), answer.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }));
}

// The function as the disjunction of its one rows, each with every letter.
Answer OneRows(const BooleanFunction& function) {
  Answer answer;
  answer.VarCount = static_cast<std::uint8_t>(function.VarCount());
  const auto every = static_cast<std::uint8_t>((1u << function.VarCount()) - 1);
  for (int row = 0; row < function.RowCount(); ++row) {
    if (function.IsOne(row)) answer.Conjunctions.push_back({static_cast<std::uint8_t>(row), every});
  }
  return answer;
}

// The window as it looks when it is the active one.
QImage Grabbed(MainWindow& window) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) qFatal("the main window is not active");
  return window.grab().toImage();
}

}  // namespace

class BigCardsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
  }
  void init() { ForgetSettings(); }

  void theOptionOffersSixAndSevenVariablesAndIsKept() {
    {
      ShownWindow window;
      QAction* option = Action(*window, "largeCardsAction");
      auto* box = Child<SpinEdit>(*window, "varCountBox");
      QVERIFY(!option->isChecked());
      QVERIFY(!Action(*window, "vars6Action")->isEnabled());
      QVERIFY(!Action(*window, "vars7Action")->isEnabled());
      QCOMPARE(box->UpperLimit(), 5);
      option->trigger();
      QVERIFY(Action(*window, "vars6Action")->isEnabled());
      QVERIFY(Action(*window, "vars7Action")->isEnabled());
      QCOMPARE(box->UpperLimit(), 7);
      QCOMPARE(StoredSettings().LargeCards, std::optional<bool>(true));
      Action(*window, "vars7Action")->trigger();
      QCOMPARE(window->GetCard().VarCount, 7);
      QCOMPARE(box->value(), 7);
      Type(box, QStringLiteral("6"));
      QCOMPARE(window->GetCard().VarCount, 6);
      QVERIFY(Action(*window, "vars6Action")->isChecked());
      // Off at six variables: five again.
      option->trigger();
      QCOMPARE(window->GetCard().VarCount, 5);
      QCOMPARE(box->UpperLimit(), 5);
      QVERIFY(Action(*window, "vars5Action")->isChecked());
      QCOMPARE(StoredSettings().LargeCards, std::optional<bool>(false));
      option->trigger();
    }
    ShownWindow again;
    QVERIFY(Action(*again, "largeCardsAction")->isChecked());
    QCOMPARE(Child<SpinEdit>(*again, "varCountBox")->UpperLimit(), 7);
  }

  // The window with the option off, fresh or after the option was turned on and off
  // again, is the same to the pixel at every step of four and five variables, the
  // answers listed included.
  void offTheWindowIsWhatItWas() {
    const auto pictures = [](bool toggled) {
      ShownWindow window;
      if (toggled) {
        Action(*window, "largeCardsAction")->trigger();
        Action(*window, "largeCardsAction")->trigger();
      }
      std::vector<QImage> shown;
      for (const char* vars : {"vars4Action", "vars5Action"}) {
        Action(*window, vars)->trigger();
        for (int step = 0; step <= 10; ++step) {
          RunTo(*window, step);
          if (StepNumber(window->CurrentStep()) != step) qFatal("the walk stopped");
          shown.push_back(Grabbed(*window));
        }
      }
      return shown;
    };
    const std::vector<QImage> fresh = pictures(false);
    const std::vector<QImage> toggled = pictures(true);
    QCOMPARE(fresh.size(), toggled.size());
    for (std::size_t k = 0; k < fresh.size(); ++k) {
      QCOMPARE(fresh[k].size(), toggled[k].size());
      QVERIFY2(fresh[k] == toggled[k], qPrintable(QString::number(k)));
    }
  }

  // Random functions, with and without don't-care rows, as DNFs and CNFs.
  void walksListExactlyTheAnswersOfMincardCli_data() {
    QTest::addColumn<int>("varCount");
    QTest::addColumn<int>("functions");
    QTest::newRow("6 variables") << 6 << 20;
    QTest::newRow("7 variables") << 7 << 10;
  }
  void walksListExactlyTheAnswersOfMincardCli() {
    QFETCH(int, varCount);
    QFETCH(int, functions);
    ShownWindow window;
    Action(*window, "largeCardsAction")->trigger();
    RandomGenerator random{static_cast<std::uint32_t>(varCount)};
    for (int k = 0; k < functions; ++k) {
      const bool dontCares = k % 2 == 1;
      const NormalForm form = k % 4 < 2 ? NormalForm::Dnf : NormalForm::Cnf;
      const BooleanFunction function = dontCares ? RandomFunctionWithDontCares(varCount, random)
                                                 : RandomFunction(varCount, random);
      Action(*window, form == NormalForm::Dnf ? "dnfAction" : "cnfAction")->trigger();
      WalkToTheSearch(*window, function);
      const ModalWait box = WhenModal(
          &*window, [](QWidget* modal) { modal->close(); }, 60000);
      ClickNext(*window);
      QTRY_VERIFY_WITH_TIMEOUT(window->CurrentStep() == kLastStep && box.Answered(), 60000);
      QVERIFY(SessionOf(*window).Outcome().Complete());
      const std::string column = ColumnText(function);
      const QStringList expected = CliAnswers(column, form);
      const QAbstractItemModel* list = Child<QListView>(*window, "answerList")->model();
      QCOMPARE(list->rowCount(), expected.size());
      for (int i = 0; i < expected.size(); ++i) {
        // Each line whole: its number, mincard-cli's answer and the count of its letters.
        const QString line = QStringLiteral("%1.  %2   (%3)")
                                 .arg(i + 1)
                                 .arg(expected[i], LettersText(LetterCount(expected[i])));
        QCOMPARE(list->index(i, 0).data().toString(), line);
      }
    }
  }

  // While the search runs the window switches its language and takes Back; Cancel ends
  // the search at once, and the last step lists what it found, marked as incomplete.
  void cancelEndsTheSearchWithWhatItFound() {
    std::optional<ShownWindow> shown;
    shown.emplace();
    ShownWindow& window = *shown;
    Action(*window, "largeCardsAction")->trigger();
    WalkToTheSearch(*window, LongSearch());
    auto* bar = Child<QProgressBar>(*window, "searchProgress");
    auto* cancel = Child<QPushButton>(*window, "cancelSearchButton");
    QVERIFY(!bar->isVisible() && !cancel->isVisible());
    ClickNext(*window);
    QVERIFY(bar->isVisible() && cancel->isVisible());
    QVERIFY(!Child<QPushButton>(*window, "nextButton")->isEnabled());
    QTRY_VERIFY(bar->text().contains(QStringLiteral("ответов")));  // progress told
    Action(*window, "englishAction")->trigger();
    QTRY_COMPARE(cancel->text(), QStringLiteral("Cancel"));
    QTRY_VERIFY(bar->text().contains(QStringLiteral("answers")));
    QVERIFY(window->CurrentStep() != kLastStep);

    const ModalWait box = WhenModal(&*window, [](QWidget* modal) { modal->close(); });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(window->CurrentStep() == kLastStep && box.Answered());
    std::printf("the last step was shown %lld ms after Cancel\n",
                static_cast<long long>(clock.elapsed()));
    QVERIFY(!bar->isVisible() && !cancel->isVisible());
    QVERIFY(SessionOf(*window).Outcome().Cancelled);
    QVERIFY(!window->Answers().empty());
    const QString memo = Child<QPlainTextEdit>(*window, "stepText")->toPlainText();
    QVERIFY2(memo.startsWith(QStringLiteral("The search was cancelled.")), qPrintable(memo));
    QVERIFY(memo.contains(QStringLiteral("Answers (the list is incomplete):")));
    Action(*window, "russianAction")->trigger();

    // Back while a search runs: the step before, at once, and the search is gone.
    QTest::mouseClick(Child<QPushButton>(*window, "backButton"), Qt::LeftButton);
    ClickNext(*window);
    QVERIFY(bar->isVisible());
    QTest::mouseClick(Child<QPushButton>(*window, "backButton"), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), Step::DiscardCoveredRows);
    QVERIFY(!bar->isVisible());
    QVERIFY(window->Answers().empty());
    // Closing the window while a search runs ends it: its thread has finished and is
    // gone with the window.
    PressNext(*window);
    ClickNext(*window);
    QVERIFY(bar->isVisible());
    QPointer<QThread> thread = Child<WindowSession>(*window, "windowSession")
                                   ->findChild<QThread*>(QStringLiteral("searchThread"));
    QVERIFY(thread && thread->isRunning());
    auto finished = std::make_shared<std::atomic<bool>>(false);
    connect(
        thread, &QThread::finished, thread, [finished] { *finished = true; }, Qt::DirectConnection);
    QVERIFY(window->close());
    shown.reset();
    QVERIFY(*finished);
    QVERIFY(thread.isNull());
  }

  // The check of a student's answer at six and seven variables: a shortest form found
  // in its place in the list, the same with a term left out another function.
  void aStudentsAnswerIsChecked_data() {
    QTest::addColumn<int>("varCount");
    QTest::newRow("6 variables") << 6;
    QTest::newRow("7 variables") << 7;
  }
  void aStudentsAnswerIsChecked() {
    QFETCH(int, varCount);
    ShownWindow window;
    Action(*window, "largeCardsAction")->trigger();
    RandomGenerator random{static_cast<std::uint32_t>(10 + varCount)};
    WalkToTheSearch(*window, RandomFunction(varCount, random));
    const ModalWait box = WhenModal(
        &*window, [](QWidget* modal) { modal->close(); }, 60000);
    ClickNext(*window);
    QTRY_VERIFY_WITH_TIMEOUT(window->CurrentStep() == kLastStep && box.Answered(), 60000);
    const std::span<const Answer> answers = window->Answers();
    QVERIFY(!answers.empty());
    const Answer& last = answers.back();
    QVERIFY(last.Conjunctions.size() >= 2);
    Answer shorter = last;
    shorter.Conjunctions.pop_back();

    Action(*window, "checkAnswerAction")->trigger();
    auto* dialog = window->findChild<AnswerCheckDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* edit = Child<QLineEdit>(*dialog, "answerEdit");
    auto* verdict = Child<QLabel>(*dialog, "verdictLabel");
    edit->setText(QString::fromStdString(AnswerText(last, Language::Russian)));
    QCOMPARE(verdict->text(),
             QStringLiteral("Ответ — кратчайшая ДНФ, № %1 из %1 в списке программы.")
                 .arg(answers.size()));
    edit->setText(QString::fromStdString(AnswerText(shorter, Language::Russian)));
    QVERIFY2(verdict->text().startsWith(QStringLiteral("Ответ задаёт другую функцию.")),
             qPrintable(verdict->text()));
    dialog->close();
  }

  // The check of an answer that is the function, before the list is shown, searches for
  // the shortest forms off the window's thread: the dialog says it is judging at once, the
  // window handles a timer and keys meanwhile, closing the dialog drops the search, and
  // the verdict comes when a search within the limits ends. Another function is told from
  // the rows at once.
  void theCheckSearchesOffTheWindowsThread() {
    ShownWindow window;
    Action(*window, "largeCardsAction")->trigger();
    window->StartWith(LongSearch());
    Action(*window, "checkAnswerAction")->trigger();
    auto* dialog = window->findChild<AnswerCheckDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* edit = Child<QLineEdit>(*dialog, "answerEdit");
    auto* verdict = Child<QLabel>(*dialog, "verdictLabel");
    edit->setText(QStringLiteral("A"));
    QVERIFY2(verdict->text().startsWith(QStringLiteral("Ответ задаёт другую функцию.")),
             qPrintable(verdict->text()));
    const QString judging =
        QStringLiteral("Ответ равен функции; ищу кратчайшие формы, чтобы сравнить…");
    const QString rows =
        QString::fromStdString(AnswerText(OneRows(LongSearch()), Language::Russian));
    edit->setText(rows);  // a search of minutes
    QCOMPARE(verdict->text(), judging);
    bool ticked = false;
    QTimer::singleShot(0, &*window, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QTest::keyClick(edit, Qt::Key_Space);
    QCOMPARE(edit->text(), rows + u' ');
    QCOMPARE(verdict->text(), judging);
    QPointer<AnswerCheckDialog> closed = dialog;
    dialog->close();
    QTRY_VERIFY(closed.isNull());  // gone, with its search

    // Within a count of answers the search ends soon, once it knows the least cost.
    Child<WindowSession>(*window, "windowSession")
        ->SetSearchLimits({.Seconds = 60, .MaxAnswers = 2, .KeepFound = true});
    Action(*window, "checkAnswerAction")->trigger();
    dialog = window->findChild<AnswerCheckDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    edit = Child<QLineEdit>(*dialog, "answerEdit");
    verdict = Child<QLabel>(*dialog, "verdictLabel");
    edit->setText(rows);
    QCOMPARE(verdict->text(), judging);
    QTRY_VERIFY_WITH_TIMEOUT(verdict->text() != judging, 60000);
    QVERIFY2(verdict->text().startsWith(
                 QStringLiteral("Ответ равен функции, но это не кратчайшая ДНФ: стоимость 1610, у "
                                "кратчайших 700")),
             qPrintable(verdict->text()));
    dialog->close();
  }

  // The card of seven variables saved as PNG and SVG: the whole card, in the PNG at the
  // grid's own pixels, which doubled would pass what picture readers take.
  void theLargeCardIsSavedAsAPicture() {
    ShownWindow window;
    Action(*window, "largeCardsAction")->trigger();
    Action(*window, "vars7Action")->trigger();
    RunTo(*window, 9);
    const auto& grid = *Child<FixedCellsTable>(*window, "grid");
    QTemporaryDir dir;
    const PictureForms forms = GridPictureForms(grid);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(SavePicture(forms, dir.filePath(QStringLiteral("card.png"))), QString());
    QCOMPARE(SavePicture(forms, dir.filePath(QStringLiteral("card.svg"))), QString());
    std::printf("the card of seven variables saved as PNG and SVG in %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    QSize whole;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
      whole.rwidth() += grid.columnWidth(column);
    }
    for (int row = 0; row < grid.model()->rowCount(); ++row) whole.rheight() += grid.rowHeight(row);
    QCOMPARE(grid.model()->rowCount(), 129);
    // Too large to double, the card keeps its pixels.
    QCOMPARE(QImage(dir.filePath(QStringLiteral("card.png"))).size(), whole);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("card.svg"))).size() > 100000);
  }

  // At seven variables the step's marks stay in sight: whenever a step marks a cell,
  // the grid shows one of them.
  void theStepsMarksStayInSight() {
    ShownWindow window;
    Action(*window, "largeCardsAction")->trigger();
    Action(*window, "vars7Action")->trigger();
    const auto* grid = Child<FixedCellsTable>(*window, "grid");
    int marked = 0;
    while (StepAfter(window->CurrentStep()) != kLastStep) {
      PressNext(*window);
      const Card& card = window->GetCard();
      bool anyMark = false;
      bool inSight = false;
      for (int row = 0; row < card.CombCount; ++row) {
        for (int column = 0; column < card.CombCount; ++column) {
          if (StepOfMark(card, row, column) != window->CurrentStep()) continue;
          anyMark = true;
          inSight |= grid->viewport()->rect().intersects(
              grid->visualRect(grid->model()->index(row + 1, column)));
        }
      }
      QVERIFY2(!anyMark || inSight, qPrintable(QString::number(StepNumber(window->CurrentStep()))));
      marked += anyMark;
    }
    QVERIFY(marked >= 4);
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(BigCardsTest)
#include "big_cards_test.moc"
