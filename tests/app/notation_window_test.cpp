// The notation of the answers chosen in the menu "Вид": the answer list, the memo, the
// clipboard's text and LaTeX and the printout's pieces write the answers in it, the card's
// own notation by default; the choice is kept for the next start.
#include <QClipboard>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>

#include "app/export/answer_clipboard.h"
#include "app/files/settings_store.h"
#include "app/printing/card_printing.h"
#include "app/texts/shown_notation.h"
#include "window_test_support.h"

namespace {

using mincard::Notation;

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
    QTest::addColumn<QString>("first");  // the first answer of the sample function
    QTest::addColumn<QString>("latexOr");
    QTest::newRow("card") << "notationCardAction"
                          << "^A&^C v  A& C v ^A&^B&^D v  A& B& D"
                          << "\\lor";
    QTest::newRow("prime") << "notationPrimeAction"
                           << "A'C' + AC + A'B'D' + ABD"
                           << "+";
    QTest::newRow("bar") << "notationBarAction"
                         << "ĀC̄ ∨ AC ∨ ĀB̄D̄ ∨ ABD"
                         << "\\lor";
    QTest::newRow("logic") << "notationLogicAction"
                           << "¬A∧¬C ∨ A∧C ∨ ¬A∧¬B∧¬D ∨ A∧B∧D"
                           << "\\lor";
    QTest::newRow("c") << "notationCAction"
                       << "!A&!C | A&C | !A&!B&!D | A&B&D"
                       << "\\lor";
  }
  void eachNotationReachesEveryPlaceOfTheAnswers() {
    QFETCH(QString, action);
    QFETCH(QString, first);
    QFETCH(QString, latexOr);
    ShownWindow window;
    RunToTheAnswers(*window);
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
    QVERIFY2(latex.contains(QStringLiteral("} ") + latexOr + QStringLiteral(" AC ")),
             qPrintable(latex));
    QCOMPARE(latex.contains(QStringLiteral("\\lor")), latexOr == QStringLiteral("\\lor"));
    // The printout breaks the answer between the same terms.
    const mincard::Answer& answer = window->Answers().front();
    QCOMPARE(mincard::AnswerPieces(
                 {1, mincard::ShownAnswerParts(answer, mincard::Language::Russian), answer.Form})
                 .join(QString()),
             first);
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
