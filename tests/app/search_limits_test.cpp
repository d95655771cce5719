// The limits of the search as settings of the window: set in their dialog, they stop the
// search of the last step, on the window's thread and on its own, which then lists what
// it found, marked as incomplete, and says why; they are kept for the next start, and a
// kept value that is no limit gives the program's own.
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "app/files/settings_store.h"
#include "entry/function_column.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

constexpr char kDialog[] = "the dialog of the search limits";

// The symmetric function of n variables that is 1 where one or two of them are: 704
// shortest forms at five variables.
BooleanFunction OnesOrTwos(int n) {
  std::string column;
  for (int row = 0; row < 1 << n; ++row) {
    const int ones = std::popcount(static_cast<unsigned>(row));
    column += ones == 1 || ones == 2 ? '1' : '0';
  }
  return *ReadFunctionColumn(column).Function;
}

// Opens the dialog from the menu and gives the modal dialog to the action; the test
// stops when it did not open.
template <typename Action>
void InTheDialog(MainWindow& window, Action action) {
  AnswerModal(
      kDialog, [&window] { Child<QAction>(window, "searchLimitsAction")->trigger(); },
      [action](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || modal->objectName() != QStringLiteral("searchLimitsDialog")) {
          qFatal("the window that opened is not %s", kDialog);
        }
        action(*dialog);
      });
}

QSpinBox* Seconds(QDialog& dialog) {
  return Child<QSpinBox>(dialog, "timeLimitBox");
}
QSpinBox* Answers(QDialog& dialog) {
  return Child<QSpinBox>(dialog, "maxAnswersBox");
}

void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  QTest::mouseClick(Child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

// Types the limits into the dialog as the user does and presses OK; the test stops when
// the dialog stayed open.
void SetLimits(MainWindow& window, const QString& seconds, const QString& answers) {
  InTheDialog(window, [seconds, answers](QDialog& dialog) {
    Type(Seconds(dialog), seconds);
    Type(Answers(dialog), answers);
    Press(dialog, QDialogButtonBox::Ok);
    if (dialog.isVisible()) qFatal("%s stayed open after OK", kDialog);
  });
}

// What the dialog shows when it opens; closed by Cancel.
std::pair<int, int> Shown(MainWindow& window) {
  std::pair<int, int> shown;
  InTheDialog(window, [&shown](QDialog& dialog) {
    shown = {Seconds(dialog)->value(), Answers(dialog)->value()};
    Press(dialog, QDialogButtonBox::Cancel);
    if (dialog.isVisible()) qFatal("%s stayed open after Cancel", kDialog);
  });
  return shown;
}

std::pair<double, std::size_t> LimitsOf(const QWidget& window) {
  const SearchLimits& limits = SessionOf(window).Limits();
  return {limits.Seconds, limits.MaxAnswers};
}

std::pair<double, std::size_t> kDefaults{kSessionSearchLimits.Seconds,
                                         kSessionSearchLimits.MaxAnswers};

}  // namespace

class SearchLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
  }
  void init() { ForgetSettings(); }

  // The step's memo starts with why the list is incomplete, then says how many answers
  // it holds, and lists them under the heading of an incomplete list.
  void aLimitSetInTheDialogStopsTheSearch_data() {
    QTest::addColumn<BooleanFunction>("function");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("why");
    QTest::newRow("the count of answers, on the window's thread")
        << OnesOrTwos(5) << QStringLiteral("60") << QStringLiteral("3")
        << QStringLiteral("Кратчайших ответов больше, чем список вмещает (3).");
    QTest::newRow("the count of answers, on the search's thread")
        << LongSearch() << QStringLiteral("0") << QStringLiteral("2")
        << QStringLiteral("Кратчайших ответов больше, чем список вмещает (2).");
    QTest::newRow("the time") << LongSearch() << QStringLiteral("1") << QStringLiteral("1000000")
                              << QStringLiteral("Поиск остановлен: он не уложился в 1 с.");
  }
  void aLimitSetInTheDialogStopsTheSearch() {
    QFETCH(BooleanFunction, function);
    QFETCH(QString, seconds);
    QFETCH(QString, answers);
    QFETCH(QString, why);
    ShownWindow window;
    Child<QAction>(*window, "largeCardsAction")->trigger();
    SetLimits(*window, seconds, answers);
    const std::pair<double, std::size_t> set{seconds.toDouble(), answers.toULongLong()};
    QCOMPARE(LimitsOf(*window), set);
    WalkToTheSearch(*window, function);
    const ModalWait box = WhenModal(
        &*window, [](QWidget* modal) { modal->close(); }, 60000);
    ClickNext(*window);
    QTRY_VERIFY_WITH_TIMEOUT(window->CurrentStep() == kLastStep && box.Answered(), 60000);
    const AnswerOutcome& outcome = SessionOf(*window).Outcome();
    QVERIFY(!outcome.Complete());
    QCOMPARE(outcome.TimedOut, seconds == QStringLiteral("1"));
    const std::size_t listed = window->Answers().size();
    QVERIFY(outcome.TimedOut ? listed <= set.second : listed == set.second);
    const QString memo = Child<QPlainTextEdit>(*window, "stepText")->toPlainText();
    QVERIFY2(memo.startsWith(why + u'\n'), qPrintable(memo));
    QVERIFY2(memo.contains(QStringLiteral(", список неполный.")), qPrintable(memo));
    if (listed > 0) QVERIFY(memo.contains(QStringLiteral("Варианты ответов (список неполный):")));
  }

  // Set, the limits hold at the next start; Cancel and input that is no limit change
  // nothing; Restore Defaults gives the program's own back.
  void theLimitsAreKept() {
    {
      ShownWindow window;
      QCOMPARE(LimitsOf(*window), kDefaults);
      QCOMPARE(Shown(*window), std::make_pair(60, 200000));
      SetLimits(*window, QStringLiteral("90"), QStringLiteral("5000"));
    }
    {
      ShownWindow again;
      const std::pair<double, std::size_t> kept{90, 5000};
      QCOMPARE(LimitsOf(*again), kept);
      QCOMPARE(Shown(*again), std::make_pair(90, 5000));
      InTheDialog(*again, [](QDialog& dialog) {
        Type(Seconds(dialog), QStringLiteral("7"));
        Press(dialog, QDialogButtonBox::Cancel);
      });
      QCOMPARE(LimitsOf(*again), kept);
      // Letters are refused, and a number past the bound stops at its last digit that fits.
      SetLimits(*again, QStringLiteral("x-12345"), QStringLiteral("99999999"));
      const std::pair<double, std::size_t> typed{1234, 999999};
      QCOMPARE(LimitsOf(*again), typed);
      QCOMPARE(StoredSettings().TimeLimitSeconds, std::optional<int>(1234));
      QCOMPARE(StoredSettings().MaxAnswers, std::optional<int>(999999));
      InTheDialog(*again, [](QDialog& dialog) {
        Press(dialog, QDialogButtonBox::RestoreDefaults);
        Press(dialog, QDialogButtonBox::Ok);
      });
      QCOMPARE(LimitsOf(*again), kDefaults);
    }
    ShownWindow third;
    QCOMPARE(LimitsOf(*third), kDefaults);
  }

  // The entry and its dialog, once made, speak the language chosen later.
  void theDialogFollowsTheLanguage() {
    ShownWindow window;
    InTheDialog(*window, [](QDialog& dialog) { Press(dialog, QDialogButtonBox::Cancel); });
    Child<QAction>(*window, "englishAction")->trigger();
    QCOMPARE(Child<QAction>(*window, "searchLimitsAction")->text(),
             QStringLiteral("Search li&mits…"));
    QStringList texts;
    InTheDialog(*window, [&texts](QDialog& dialog) {
      texts << dialog.windowTitle() << Child<QLabel>(dialog, "timeLimitLabel")->text()
            << Child<QLabel>(dialog, "maxAnswersLabel")->text() << Seconds(dialog)->suffix();
      Seconds(dialog)->setValue(0);
      texts << Seconds(dialog)->text();
      Press(dialog, QDialogButtonBox::Cancel);
    });
    Child<QAction>(*window, "russianAction")->trigger();
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Search limits"), QStringLiteral("&Search time, at most:"),
                          QStringLiteral("&Answers in the list, at most:"), QStringLiteral(" s"),
                          QStringLiteral("no limit")}));
    QCOMPARE(Child<QAction>(*window, "searchLimitsAction")->text(),
             QStringLiteral("Пределы по&иска…"));
  }

  // A value kept in the settings that is no limit leaves the program's own in its place.
  void aBadKeptValueGivesTheDefault_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("answers");
    QTest::newRow("within the bounds")
        << QByteArray("timeLimit=0\nmaxAnswers=1000000\n") << 0.0 << 1000000;
    QTest::newRow("below them") << QByteArray("timeLimit=-1\nmaxAnswers=0\n") << 60.0 << 200000;
    QTest::newRow("above them") << QByteArray("timeLimit=3601\nmaxAnswers=1000001\n") << 60.0
                                << 200000;
    QTest::newRow("not whole numbers")
        << QByteArray("timeLimit=1.5\nmaxAnswers=2e3\n") << 60.0 << 200000;
    QTest::newRow("empty") << QByteArray("timeLimit=\nmaxAnswers=\n") << 60.0 << 200000;
    QTest::newRow("one good, one bad")
        << QByteArray("timeLimit=5\nmaxAnswers=many\n") << 5.0 << 200000;
  }
  void aBadKeptValueGivesTheDefault() {
    QFETCH(QByteArray, text);
    QFETCH(double, seconds);
    QFETCH(int, answers);
    QFile file(SettingsFilePath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[search]\n" + text);
    file.close();
    ShownWindow window;
    const std::pair<double, std::size_t> expected{seconds, static_cast<std::size_t>(answers)};
    QCOMPARE(LimitsOf(*window), expected);
    QCOMPARE(Shown(*window), std::make_pair(static_cast<int>(seconds), answers));
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(SearchLimitsTest)
#include "search_limits_test.moc"
