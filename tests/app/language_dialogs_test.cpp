// The window's dialogs in both languages: each, opened in Russian with a message or a
// verdict showing, is written in English when the language's key (Ctrl+Shift+E, then
// Ctrl+Shift+R) is pressed in it, with no Cyrillic letter left, and switched back it shows
// exactly its Russian texts again; opened in English, it shows no Cyrillic either.
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

#include "app/language/window_language.h"
#include "app/window/answer_check_dialog.h"
#include "app/window/exercise_sheet_dialog.h"
#include "shown_texts.h"
#include "window_test_support.h"

using namespace mincard;

namespace {

// What a test does in a dialog before it looks at its texts.
using Preparation = std::function<void(QWidget& dialog)>;

void TypeInto(QWidget& dialog, const char* editName, const QString& text) {
  Child<QLineEdit>(dialog, editName)->setText(text);
  QCoreApplication::processEvents();
}

struct DialogCase {
  const char* Name;
  const char* Action;  // the command that opens the dialog
  int Step;            // the step the window has run first
  Preparation Prepare;
};

const std::vector<DialogCase>& Cases() {
  static const std::vector<DialogCase> cases = {
      {"function number", "functionNumberAction", 0, [](QWidget&) {}},
      {"function number, refused", "functionNumberAction", 0,
       [](QWidget& dialog) {
         auto& input = static_cast<QInputDialog&>(dialog);
         input.setTextValue(QStringLiteral("12ab"));
         input.accept();  // refused: the dialog stays open with the message
       }},
      {"formula", "formulaAction", 0, [](QWidget&) {}},
      {"formula, refused", "formulaAction", 0,
       [](QWidget& dialog) {
         TypeInto(dialog, "functionText", QStringLiteral("A & (B v C"));
         static_cast<QDialog&>(dialog).accept();
       }},
      {"answer check, wrong answer", "checkAnswerAction", 3,
       [](QWidget& dialog) { TypeInto(dialog, "answerEdit", QStringLiteral("A v B")); }},
      {"answer check, misspelt", "checkAnswerAction", 10,
       [](QWidget& dialog) { TypeInto(dialog, "answerEdit", QStringLiteral("((A")); }},
      {"exercise sheet, wrong seed", "exerciseSheetAction", 0,
       [](QWidget& dialog) {
         TypeInto(dialog, "seedEdit", QStringLiteral("x"));
         QVERIFY(!static_cast<ExerciseSheetDialog&>(dialog).Request());
       }},
      {"display settings", "displaySettingsAction", 0, [](QWidget&) {}},
  };
  return cases;
}

// The texts of the dialog that the command opens, prepared: in the language now, in
// the other one after its key was pressed in the dialog, and after the key of the first;
// and the languages that the keys gave.
struct DialogTexts {
  QStringList Before;
  QStringList Switched;
  QStringList Back;
  Language SwitchedTo = Language::Russian;
  Language BackTo = Language::Russian;
};

// Presses the language's key in the dialog, as the user does, and lets the change reach
// the windows.
void PressLanguageKey(QWidget& dialog, Language language) {
  QTest::keyClick(dialog.windowHandle(), language == Language::English ? Qt::Key_E : Qt::Key_R,
                  Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

DialogTexts OpenAndSwitch(MainWindow& window, const DialogCase& dialogCase, Language other) {
  RunTo(window, dialogCase.Step);
  const Language now = UiLanguage();
  DialogTexts texts;
  bool looked = false;
  const auto look = [&](QWidget* dialog) {
    dialogCase.Prepare(*dialog);
    texts.Before = ShownTexts(*dialog);
    PressLanguageKey(*dialog, other);
    texts.SwitchedTo = UiLanguage();
    texts.Switched = ShownTexts(*dialog);
    PressLanguageKey(*dialog, now);
    texts.BackTo = UiLanguage();
    texts.Back = ShownTexts(*dialog);
    looked = true;
  };
  QObject scope;  // the wait ends here: the check's dialog is not modal and never ends it
  WhenModal(&scope, look);
  Child<QAction>(window, dialogCase.Action)->trigger();
  // The check's dialog is not modal: it is open once its command returns.
  if (auto* check = window.findChild<AnswerCheckDialog*>(); check && !looked) {
    look(check);
    check->close();
  }
  if (!looked) qFatal("the dialog of %s did not open", dialogCase.Action);
  return texts;
}

}  // namespace

class LanguageDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    KeepSettingsIn(settingsFolder_.path());
    // Russian as the program starts in it, Qt's own buttons included.
    SwitchLanguage(Language::Russian);
  }
  void cleanup() { SwitchLanguage(Language::Russian); }

  void switchedWhileOpen_data() { AddCases(); }
  void switchedWhileOpen() {
    QFETCH(int, index);
    ShownWindow window;
    const DialogTexts texts = OpenAndSwitch(*window, Cases()[index], Language::English);
    QCOMPARE(texts.SwitchedTo, Language::English);
    QCOMPARE(texts.BackTo, Language::Russian);
    QVERIFY(!texts.Before.isEmpty());
    QVERIFY(texts.Switched != texts.Before);
    QCOMPARE(texts.Back, texts.Before);
    QVERIFY2(NoneCyrillic(texts.Switched), "Cyrillic in the English dialog, listed above");
  }

  void openedInEnglish_data() { AddCases(); }
  void openedInEnglish() {
    QFETCH(int, index);
    ShownWindow window;
    SwitchLanguage(Language::English);
    const DialogTexts texts = OpenAndSwitch(*window, Cases()[index], Language::Russian);
    QCOMPARE(texts.SwitchedTo, Language::Russian);
    QCOMPARE(texts.BackTo, Language::English);
    QVERIFY(!texts.Before.isEmpty());
    QCOMPARE(texts.Back, texts.Before);
    QVERIFY2(NoneCyrillic(texts.Before), "Cyrillic in the English dialog, listed above");
  }

 private:
  static void AddCases() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i)
      QTest::newRow(Cases()[i].Name) << static_cast<int>(i);
  }

  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(LanguageDialogsTest)
#include "language_dialogs_test.moc"
