// The window's dialogs in both languages: each, opened in Russian with a message or a
// verdict showing, is written in English when the language switches while it is open,
// with no Cyrillic letter left, and switched back it shows exactly its Russian texts
// again; opened in English, it shows no Cyrillic either.
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

#include "app/control/window_language.h"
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
// the other one after a switch while it is open, and after the switch back.
struct DialogTexts {
  QStringList Before;
  QStringList Switched;
  QStringList Back;
};

DialogTexts OpenAndSwitch(MainWindow& window, const DialogCase& dialogCase, Language other) {
  RunTo(window, dialogCase.Step);
  const Language now = UiLanguage();
  DialogTexts texts;
  AnswerModal(
      dialogCase.Action, [&] { Child<QAction>(window, dialogCase.Action)->trigger(); },
      [&](QWidget* dialog) {
        dialogCase.Prepare(*dialog);
        texts.Before = ShownTexts(*dialog);
        SwitchLanguage(other);
        texts.Switched = ShownTexts(*dialog);
        SwitchLanguage(now);
        texts.Back = ShownTexts(*dialog);
      });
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
