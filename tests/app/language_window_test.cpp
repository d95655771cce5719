// The main window in both languages: the menu "Язык / Language" switches it at once and
// keeps the choice; in English the window shows no Cyrillic letter at any step, in any
// form, with don't-care rows or without; switched to English and back, it shows the very
// texts it showed in Russian. Screenshots of both languages are left in the test's
// folder (screenshots/) as its evidence.
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include "app/language/window_language.h"
#include "app/window/answers_box.h"
#include "app/window/box_place.h"
#include "entry/function_text.h"
#include "shown_texts.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

BooleanFunction Function(const char* text) {
  FunctionTextResult read = ParseFunctionText(text, 5, 4);
  if (!read.Function) qFatal("the test's function %s does not read", text);
  return *read.Function;
}

// The window as a case asks: the form, the function (the sample when none), the step.
void Prepare(MainWindow& window, bool cnf, const QString& function, int step) {
  if (cnf) Child<QAction>(window, "cnfAction")->trigger();
  if (!function.isEmpty()) window.StartWith(Function(function.toUtf8().constData()));
  RunTo(window, step);
  if (step == 10) {
    // An answer chosen: the legend line names its terms.
    auto* list = Child<QListView>(window, "answerList");
    if (list->model()->rowCount() > 0) list->setCurrentIndex(list->model()->index(0, 0));
  }
  QCoreApplication::processEvents();
}

QString ScreenshotFolder() {
  const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
  QDir().mkpath(folder);
  return folder;
}

// The actions' shortcuts by their names.
QMap<QString, QKeySequence> Shortcuts(const QWidget& window) {
  QMap<QString, QKeySequence> shortcuts;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) shortcuts.insert(action->objectName(), action->shortcut());
  }
  return shortcuts;
}

}  // namespace

class LanguageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The remembered language is kept where this test says, never in the user's settings.
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
    // Russian as the program starts in it, Qt's own buttons included.
    SwitchLanguage(Language::Russian);
  }
  void init() { ForgetSettings(); }
  // Every test leaves the window's language as the next one expects it.
  void cleanup() { SwitchLanguage(Language::Russian); }

  void menuSwitchesAndRemembers() {
    ShownWindow window;
    auto* russian = Child<QAction>(*window, "russianAction");
    auto* english = Child<QAction>(*window, "englishAction");
    auto* menu = Child<QMenu>(*window, "languageMenu");
    QCOMPARE(menu->title(), QStringLiteral("&Язык / Language"));
    QCOMPARE(russian->text(), QStringLiteral("&Русский"));
    QCOMPARE(english->text(), QStringLiteral("&English"));
    QVERIFY(russian->isCheckable() && english->isCheckable());
    QVERIFY(russian->isChecked() && !english->isChecked());
    const QMap<QString, QKeySequence> shortcuts = Shortcuts(*window);

    english->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(UiLanguage(), Language::English);
    QVERIFY(english->isChecked() && !russian->isChecked());
    QCOMPARE(StartLanguage(), Language::English);
    QCOMPARE(menu->title(), QStringLiteral("&Language"));
    QCOMPARE(russian->text(), QStringLiteral("&Russian"));
    QCOMPARE(english->text(), QStringLiteral("&English"));
    QCOMPARE(Child<QPushButton>(*window, "nextButton")->text(), QStringLiteral("Next >"));
    QCOMPARE(Shortcuts(*window), shortcuts);

    // The language's own entry again changes nothing and stays checked.
    english->trigger();
    QVERIFY(english->isChecked());
    QCOMPARE(UiLanguage(), Language::English);

    russian->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(UiLanguage(), Language::Russian);
    QVERIFY(russian->isChecked() && !english->isChecked());
    QCOMPARE(StartLanguage(), Language::Russian);
    QCOMPARE(menu->title(), QStringLiteral("&Язык / Language"));
    QCOMPARE(Shortcuts(*window), shortcuts);
  }

  // A switch made elsewhere (by another window's menu) shows in the entries' marks.
  // Without a choice kept, the locale of messages decides, as for mincard-cli.
  void startsInTheLanguageOfTheLocale() {
    struct Case {
      const char* All;
      const char* Messages;
      const char* Lang;
      Language Expected;
    };
    const Case cases[] = {
        {"", "", "ru_RU.UTF-8", Language::Russian},
        {"", "", "C.UTF-8", Language::English},
        {"", "ru_RU.UTF-8", "en_US.UTF-8", Language::Russian},
        {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", Language::English},
    };
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    for (const Case& c : cases) {
      qputenv("LC_ALL", c.All);
      qputenv("LC_MESSAGES", c.Messages);
      qputenv("LANG", c.Lang);
      QCOMPARE(StartLanguage(), c.Expected);
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
  }

  void entriesFollowTheLanguage() {
    ShownWindow window;
    SwitchLanguage(Language::English);
    QVERIFY(Child<QAction>(*window, "englishAction")->isChecked());
    QVERIFY(!Child<QAction>(*window, "russianAction")->isChecked());
    SwitchLanguage(Language::Russian);
    QVERIFY(Child<QAction>(*window, "russianAction")->isChecked());
  }

  void noCyrillicInEnglish_data() {
    QTest::addColumn<bool>("cnf");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("step");
    QTest::newRow("step 0") << false << QString() << 0;
    QTest::newRow("step 7") << false << QString() << 7;
    QTest::newRow("step 10") << false << QString() << 10;
    QTest::newRow("CNF, step 10") << true << QString() << 10;
    QTest::newRow("don't-care rows, step 4") << false << QStringLiteral("m(1,3,5) + d(0,7)") << 4;
    QTest::newRow("don't-care rows, step 10")
        << false << QStringLiteral("m(1,3,5,9) + d(0,7,15)") << 10;
    QTest::newRow("constant 0, step 10") << false << QStringLiteral("0") << 10;
  }

  // Switched at the state, the window writes every text in English; switched back, it
  // shows exactly what it showed in Russian. The screenshots differ.
  void noCyrillicInEnglish() {
    QFETCH(bool, cnf);
    QFETCH(QString, function);
    QFETCH(int, step);
    ShownWindow window;
    Prepare(*window, cnf, function, step);
    const QStringList russian = ShownTexts(*window);
    const QImage russianShot = window->grab().toImage();

    SwitchLanguage(Language::English);
    const QStringList english = ShownTexts(*window);
    const QImage englishShot = window->grab().toImage();
    const QString name = QString::fromLatin1(QTest::currentDataTag())
                             .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), "-");
    const QString folder = ScreenshotFolder();
    QVERIFY(russianShot.save(QDir(folder).filePath(name + QStringLiteral("-ru.png"))));
    QVERIFY(englishShot.save(QDir(folder).filePath(name + QStringLiteral("-en.png"))));
    QVERIFY(englishShot != russianShot);

    SwitchLanguage(Language::Russian);
    QCOMPARE(ShownTexts(*window), russian);
    QVERIFY2(NoneCyrillic(english), "Cyrillic in the English window, listed above");
  }

  // Made in English from the start: the steps, the answers and the message box of the
  // last step.
  void stepsRunInEnglish() {
    ShownWindow window;
    SwitchLanguage(Language::English);
    QStringList shown;
    QString box;
    WhenModal(&*window, [&box](QWidget* modal) {
      box = ShownTexts(*modal).join(QLatin1Char('\n'));
      modal->close();
    });
    for (int step = 1; step <= 10; ++step) {
      StepOn(*window);
      shown << ShownTexts(*window);
    }
    QVERIFY(box.contains(QStringLiteral("Done! Answers in all:")));
    shown << box.split(QLatin1Char('\n'));
    shown.removeDuplicates();
    QVERIFY2(NoneCyrillic(shown), "Cyrillic in the English window, listed above");
  }

  // Every menu and every entry has its underlined letter, none twice on the menu bar or
  // in one menu, in either language; Alt and a menu's letter opens that menu, and F10
  // opens the first.
  void menusOpenByTheirLetters_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
  }
  void menusOpenByTheirLetters() {
    QFETCH(bool, english);
    ShownWindow window;
    if (english) SwitchLanguage(Language::English);
    const auto letterOf = [](const QAction* action) {
      const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
      return mnemonic.isEmpty() ? QKeyCombination() : mnemonic[0];
    };
    // Each entry of the menu has a letter, and no two the same one.
    const auto checkEntries = [&letterOf](const QMenu& menu) {
      QList<QKeyCombination> letters;
      for (const QAction* entry : menu.actions()) {
        if (entry->isSeparator()) continue;
        QVERIFY2(letterOf(entry).key() != Qt::Key_unknown, qPrintable(entry->text()));
        QVERIFY2(!letters.contains(letterOf(entry)), qPrintable(entry->text()));
        letters << letterOf(entry);
      }
    };
    QList<QKeyCombination> barLetters;
    int menus = 0;
    for (QAction* item : window->menuBar()->actions()) {
      const QKeyCombination letter = letterOf(item);
      QVERIFY2(letter.key() != Qt::Key_unknown, qPrintable(item->text()));
      QVERIFY2(!barLetters.contains(letter), qPrintable(item->text()));
      barLetters << letter;
      // Alt and the letter is no entry's shortcut too, which would fire neither.
      for (const QAction* action : window->findChildren<QAction*>()) {
        QVERIFY2(action->shortcut() != QKeySequence(letter), qPrintable(action->objectName()));
      }
      QMenu* menu = item->menu();
      if (!menu) continue;  // the menu bar's own "Exit" entry
      ++menus;
      checkEntries(*menu);
      // A Cyrillic letter as the keyboard sends it: its key code and its text.
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&*window));
      QTest::sendKeyEvent(QTest::Click, window->windowHandle(), letter.key(),
                          QString(QChar(static_cast<char16_t>(letter.key()))).toLower(),
                          Qt::AltModifier);
      QTRY_COMPARE(QApplication::activePopupWidget(), menu);
      menu->close();
      QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    }
    QCOMPARE(menus, 6);
    // The display settings window's menu, and its entries, have their letters too; the
    // window is made when first opened.
    AnswerModal(
        "the display settings window",
        [&window] { Child<QAction>(*window, "displaySettingsAction")->trigger(); },
        [](QWidget* modal) { modal->close(); });
    const QList<QAction*> settingsMenus = Child<mincard::SettingsDialog>(*window, "SettingsDialog")
                                              ->findChild<QMenuBar*>()
                                              ->actions();
    QCOMPARE(settingsMenus.size(), 1);
    QVERIFY(letterOf(settingsMenus.front()).key() != Qt::Key_unknown);
    checkEntries(*settingsMenus.front()->menu());
    PressShortcut(*window, Qt::Key_F10, Qt::NoModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), Child<QMenu>(*window, "fileMenu"));
    QApplication::activePopupWidget()->close();
  }

  // The box of the last step opens clear of the map, on the screen, and wide enough
  // for its title, in either language and at any size of the map.
  void answersBoxClearOfTheMap_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("vars");
    QTest::addColumn<QSize>("windowSize");
    for (const bool english : {false, true}) {
      const char* language = english ? "English" : "Russian";
      QTest::addRow("%s, 4 variables", language) << english << 4 << QSize();
      QTest::addRow("%s, 5 variables", language) << english << 5 << QSize();
      QTest::addRow("%s, 5 variables, wide", language) << english << 5 << QSize(1200, 800);
    }
  }
  void answersBoxClearOfTheMap() {
    QFETCH(bool, english);
    QFETCH(int, vars);
    QFETCH(QSize, windowSize);
    ShownWindow window;
    if (english) SwitchLanguage(Language::English);
    if (windowSize.isValid()) {
      window->resize(windowSize);
      QTRY_COMPARE(window->size(), windowSize);
    }
    window->SetVarCount(static_cast<std::uint8_t>(vars));
    const QWidget* map = Child<QWidget>(*window, "mapView");
    QVERIFY(map->isVisible());
    struct Seen {
      bool Opened = false;
      QString Title, Text;
      QRect Frame, Map;
      int Width = 0;
    };
    Seen seen;
    RunTo(*window, 10, [&seen, map](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      seen = {true,
              box->windowTitle(),
              box->text(),
              box->frameGeometry(),
              QRect(map->mapToGlobal(QPoint(0, 0)), map->size()),
              box->width()};
      box->accept();
    });
    QVERIFY(seen.Opened);
    QCOMPARE(seen.Title, window->windowTitle());
    QCOMPARE(seen.Title,
             english ? QStringLiteral("DNF Minimization") : QStringLiteral("Минимизация ДНФ"));
    QVERIFY(seen.Text.startsWith(english ? "Done! Answers in all:" : "Ответ получен!"));
    QVERIFY2(seen.Width >= mincard::TitleBarWidth(seen.Title),
             qPrintable(QString::number(seen.Width)));
    QVERIFY2(!seen.Frame.intersects(seen.Map),
             qPrintable(QStringLiteral("box %1,%2 %3x%4, map %5,%6 %7x%8")
                            .arg(seen.Frame.x())
                            .arg(seen.Frame.y())
                            .arg(seen.Frame.width())
                            .arg(seen.Frame.height())
                            .arg(seen.Map.x())
                            .arg(seen.Map.y())
                            .arg(seen.Map.width())
                            .arg(seen.Map.height())));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(screen.contains(seen.Frame));
    // The hint under the answers names the card, on which the answers are framed.
    const QString hint = Child<QLabel>(*window, "answerLegend")->text();
    QVERIFY2(hint.contains(english ? "outlined on the card" : "обводятся на карте") &&
                 !hint.contains("map"),
             qPrintable(hint));
  }

  // Where the box stands: over the card, beside the map when it would cover it, on the
  // screen.
  void boxPlace_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("clearOf");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1000, 800);
    QTest::newRow("room over the card")
        << QSize(200, 100) << QRect(0, 0, 600, 400) << QRect(700, 0, 300, 400) << QPoint(200, 150);
    QTest::newRow("no map") << QSize(200, 100) << QRect(0, 0, 600, 400) << QRect()
                            << QPoint(200, 150);
    QTest::newRow("left of the map")
        << QSize(300, 100) << QRect(0, 0, 600, 400) << QRect(400, 0, 300, 400)
        << QPoint(400 - mincard::kBoxClearance - 300, 150);
    QTest::newRow("right of the map, no room at its left")
        << QSize(300, 100) << QRect(0, 0, 300, 400) << QRect(100, 0, 300, 400)
        << QPoint(400 + mincard::kBoxClearance, 150);
    QTest::newRow("above the map, no room beside it")
        << QSize(300, 100) << QRect(0, 200, 1000, 400) << QRect(100, 300, 800, 300)
        << QPoint(350, 300 - mincard::kBoxClearance - 100);
    QTest::newRow("kept on the screen")
        << QSize(300, 100) << QRect(-200, 750, 200, 200) << QRect() << QPoint(0, 700);
  }
  void boxPlace() {
    QFETCH(QSize, box);
    QFETCH(QRect, over);
    QFETCH(QRect, clearOf);
    QFETCH(QPoint, place);
    QCOMPARE(mincard::BoxPlace(box, over, clearOf, QRect(0, 0, 1000, 800)), place);
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(LanguageWindowTest)
#include "language_window_test.moc"
