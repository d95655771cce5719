// The notation of the answers chosen in the menu "Вид": the answer list, the memo, the
// clipboard's text and LaTeX, the printed card and the printed exercise sheet write the
// answers of a DNF and of a CNF in it, the card's own notation by default; the choice is
// kept for the next start.
#include <QClipboard>
#include <QListView>
#include <QMimeData>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPlainTextEdit>

#include "app/export/answer_clipboard.h"
#include "app/files/settings_store.h"
#include "app/printing/card_printing.h"
#include "app/printing/exercise_sheet_printing.h"
#include "app/texts/shown_notation.h"
#include "window_test_support.h"

namespace {

using mincard::Notation;

// A paint engine that keeps the text drawn, each page's apart, and draws nothing.
class TextRecorder : public QPaintEngine {
 public:
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override {
    Pages.back() += item.text() + QLatin1Char('\n');
  }
  Type type() const override { return QPaintEngine::User; }

  QStringList Pages{QString()};
};

// A page of A4, as a printer has, whose pages keep the text that the printing draws.
class PrintedText : public QPdfWriter {
 public:
  PrintedText() : QPdfWriter(QString()) { setPageSize(QPageSize(QPageSize::A4)); }
  bool newPage() override {
    engine_.Pages << QString();
    return true;
  }
  const QStringList& Pages() const { return engine_.Pages; }
  QString All() const { return engine_.Pages.join(QString()); }

 protected:
  QPaintEngine* paintEngine() const override { return &engine_; }

 private:
  mutable TextRecorder engine_;
};

class NotationWindowTest : public QObject {
  Q_OBJECT

  std::optional<QTemporaryDir> settings_;

  static QString FirstLine(MainWindow& window) {
    auto* list = Child<QListView>(window, "answerList");
    return list->model()->index(0, 0).data().toString();
  }

 private slots:
  void init() {
    // A settings folder of the test's own: tests that run beside it keep theirs.
    QVERIFY(settings_.emplace().isValid());
    KeepSettingsIn(settings_->path());
    mincard::SetShownNotation(Notation::Card);
  }

  void eachNotationReachesEveryPlaceOfTheAnswers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("cnf");
    QTest::addColumn<QString>("first");      // the first answer of the sample function
    QTest::addColumn<QString>("latexJoin");  // where two terms meet in its LaTeX
    QTest::newRow("card") << "notationCardAction" << false << "^A&^C v  A& C v ^A&^B&^D v  A& B& D"
                          << "} \\lor AC ";
    QTest::newRow("prime") << "notationPrimeAction" << false << "A'C' + AC + A'B'D' + ABD"
                           << "} + AC ";
    QTest::newRow("bar") << "notationBarAction" << false << "ĀC̄ ∨ AC ∨ ĀB̄D̄ ∨ ABD"
                         << "} \\lor AC ";
    QTest::newRow("logic") << "notationLogicAction" << false << "¬A∧¬C ∨ A∧C ∨ ¬A∧¬B∧¬D ∨ A∧B∧D"
                           << "} \\lor AC ";
    QTest::newRow("c") << "notationCAction" << false << "!A&!C | A&C | !A&!B&!D | A&B&D"
                       << "} \\lor AC ";
    QTest::newRow("card, CNF") << "notationCardAction" << true
                               << "( A v ^C v ^D)&( A v ^B v ^C)&(^A v  B v  C)&(^A v  C v  D)"
                               << ") \\land (";
    QTest::newRow("prime, CNF") << "notationPrimeAction" << true
                                << "(A + C' + D')(A + B' + C')(A' + B + C)(A' + C + D)"
                                << ") \\cdot (";
    QTest::newRow("bar, CNF") << "notationBarAction" << true
                              << "(A ∨ C̄ ∨ D̄)(A ∨ B̄ ∨ C̄)(Ā ∨ B ∨ C)(Ā ∨ C ∨ D)"
                              << ") \\land (";
    QTest::newRow("logic, CNF") << "notationLogicAction" << true
                                << "(A ∨ ¬C ∨ ¬D) ∧ (A ∨ ¬B ∨ ¬C) ∧ (¬A ∨ B ∨ C) ∧ (¬A ∨ C ∨ D)"
                                << ") \\land (";
    QTest::newRow("c, CNF") << "notationCAction" << true
                            << "(A | !C | !D) & (A | !B | !C) & (!A | B | C) & (!A | C | D)"
                            << ") \\land (";
  }
  void eachNotationReachesEveryPlaceOfTheAnswers() {
    QFETCH(QString, action);
    QFETCH(bool, cnf);
    QFETCH(QString, first);
    QFETCH(QString, latexJoin);
    ShownWindow window;
    if (cnf) Child<QAction>(*window, "cnfAction")->trigger();
    RunToTheAnswers(*window);
    QCOMPARE(SessionOf(*window).Form(), cnf ? mincard::NormalForm::Cnf : mincard::NormalForm::Dnf);
    Child<QAction>(*window, action.toLatin1().constData())->trigger();
    QVERIFY(Child<QAction>(*window, action.toLatin1().constData())->isChecked());
    QVERIFY2(FirstLine(*window).startsWith(QStringLiteral("1.  ") + first + QStringLiteral("   (")),
             qPrintable(FirstLine(*window)));
    const QString memo = Child<QPlainTextEdit>(*window, "stepText")->toPlainText();
    QVERIFY2(memo.split(QLatin1Char('\n')).contains(first), qPrintable(memo));
    PressShortcut(*window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text().split(QLatin1Char('\n')).first(), first);
    const QString latex = QString::fromUtf8(copied->data(mincard::kLatexMimeType));
    // \lor and \land, or + and \cdot with the primes.
    QVERIFY2(latex.contains(latexJoin), qPrintable(latex));
    QCOMPARE(latex.contains(QStringLiteral("\\lor")),
             action != QStringLiteral("notationPrimeAction"));
    // The printout breaks the answer between the same terms, and the printed card, as the
    // print command lays it out on the printer, numbers the answers in the notation.
    const mincard::Answer& answer = window->Answers().front();
    QCOMPARE(mincard::AnswerPieces(
                 {1, mincard::ShownAnswerParts(answer, mincard::Language::Russian), answer.Form})
                 .join(QString()),
             first);
    PrintedText printer;
    QVERIFY(mincard::PrintCard(
        printer, mincard::DescribeCard(SessionOf(*window), *Child<FixedCellsTable>(*window, "grid"),
                                       mincard::Language::Russian)));
    const QString printed = printer.All();
    QVERIFY2(printed.contains(QStringLiteral("Варианты ответов")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("1.  ") + first), qPrintable(printed));
    QCOMPARE(printed.contains(QStringLiteral("^A")),
             action == QStringLiteral("notationCardAction"));
  }

  // The key of a printed exercise sheet holds every answer of every function in the
  // notation; the problems before it are the same in every notation.
  void thePrintedSheetWritesTheNotation_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<bool>("cnf");
    for (const Notation notation :
         {Notation::Card, Notation::Prime, Notation::Bar, Notation::Logic, Notation::C}) {
      for (const bool cnf : {false, true}) {
        QTest::addRow("%s%s", mincard::NameOf(notation).data(), cnf ? ", CNF" : "")
            << static_cast<int>(notation) << cnf;
      }
    }
  }
  void thePrintedSheetWritesTheNotation() {
    QFETCH(int, notation);
    QFETCH(bool, cnf);
    const mincard::ExerciseSet set = mincard::DrawExercises(
        {4, 3, true, cnf ? mincard::NormalForm::Cnf : mincard::NormalForm::Dnf, 11});
    QCOMPARE(set.Exercises.size(), std::size_t{4});
    PrintedText inCard;
    mincard::PrintExerciseSheet(set, mincard::Language::Russian, inCard);
    mincard::SetShownNotation(static_cast<Notation>(notation));
    PrintedText printer;
    mincard::PrintExerciseSheet(set, mincard::Language::Russian, printer);
    QVERIFY(printer.Pages().size() >= 2);
    QCOMPARE(printer.Pages().front(), inCard.Pages().front());
    const QString key = printer.Pages().mid(1).join(QString());
    int answers = 0;
    for (const mincard::Exercise& exercise : set.Exercises) {
      for (const mincard::Answer& answer : exercise.Answers) {
        const QString text =
            QString::fromStdString(mincard::AnswerIn(answer, static_cast<Notation>(notation)));
        QVERIFY2(key.contains(text), qPrintable(text + QLatin1Char('\n') + key));
        ++answers;
      }
    }
    QVERIFY(answers >= 4);
    QCOMPARE(key.contains(QStringLiteral("^")), notation == static_cast<int>(Notation::Card));
  }

  void theChoiceIsKeptForTheNextStart() {
    {
      ShownWindow window;
      QVERIFY(Child<QAction>(*window, "notationCardAction")->isChecked());
      Child<QAction>(*window, "notationLogicAction")->trigger();
    }
    QVERIFY(mincard::testing::ReadFile(mincard::SettingsFilePath()).contains("notation=logic\n"));
    // As another run left it: the next window takes it.
    mincard::testing::WriteFile(mincard::SettingsFilePath(), "[view]\nnotation=prime\n");
    ShownWindow window;
    QVERIFY(Child<QAction>(*window, "notationPrimeAction")->isChecked());
    QCOMPARE(mincard::ShownNotation(), Notation::Prime);
  }
};

}  // namespace

QTEST_MAIN(NotationWindowTest)
#include "notation_window_test.moc"
