// The window's models, step texts, printout, pictures and file messages in English, and
// the very texts of before once the window speaks Russian again; messages_en.txt replaces
// the English step texts alone, as messages.txt the Russian ones.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/files/safe_save.h"
#include "app/files/settings_file.h"
#include "app/grid/card_grid_model.h"
#include "app/grid/grid_svg.h"
#include "app/grid/header_row_model.h"
#include "app/language/window_language.h"
#include "app/map/map_picture_files.h"
#include "app/map/map_view.h"
#include "app/map/shown_map.h"
#include "app/printing/card_printing.h"
#include "app/session/window_session.h"
#include "app/texts/answer_memo.h"
#include "app/texts/form_title.h"
#include "app/texts/message_folders.h"
#include "app/texts/step_texts.h"
#include "app/window/answer_list_model.h"
#include "display/category_captions.h"
#include "entry/function_column.h"
#include "texts/step_phrases.h"

namespace {

using mincard::Language;

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(cyrillic);
}

// The window speaks English while it lives, Russian again after.
class InEnglish {
 public:
  InEnglish() : loaded_(mincard::SetUiLanguage(Language::English)) {}
  ~InEnglish() { mincard::SetUiLanguage(Language::Russian); }
  bool Loaded() const { return loaded_; }

 private:
  bool loaded_;
};

// Every text of a model that a view shows: its cells' texts and tooltips, and its
// headers.
void AddModelTexts(QStringList& texts, const QAbstractItemModel& model) {
  for (const int role : {int{Qt::DisplayRole}, int{Qt::ToolTipRole}}) {
    for (int row = 0; row < model.rowCount(); ++row) {
      texts << model.headerData(row, Qt::Vertical, role).toString();
      for (int column = 0; column < model.columnCount(); ++column) {
        texts << model.index(row, column).data(role).toString();
      }
    }
    for (int column = 0; column < model.columnCount(); ++column) {
      texts << model.headerData(column, Qt::Horizontal, role).toString();
    }
  }
}

// The explanation of a step as the memo shows it: the catalogue's lines of the form in
// the language, and the note on don't-care rows when there is one.
QString CatalogueMemo(mincard::NormalForm form, mincard::Step step, mincard::Language language,
                      bool dontCares) {
  const mincard::StepPhraseTable& table =
      form == mincard::NormalForm::Dnf ? mincard::kDnfStepPhrases : mincard::kCnfStepPhrases;
  const mincard::StepPhrase& phrase = table[static_cast<std::size_t>(mincard::StepNumber(step))];
  QStringList lines;
  for (std::size_t i = 0; i < phrase.LineCount(); ++i) {
    lines << QString::fromStdString(mincard::Message(phrase.Lines[i]).In(language));
  }
  const mincard::Phrase& note =
      mincard::DontCareNotes(form)[static_cast<std::size_t>(mincard::StepNumber(step))];
  if (dontCares && !note.Russian.empty()) {
    lines << QString::fromStdString(mincard::Message(note).In(language));
  }
  return lines.join('\n');
}

// A function shown by the window's session up to a step, with a grid and a map that
// show it.
struct Shown {
  mincard::WindowSession controller;
  mincard::CardGridModel model{controller};
  mincard::HeaderRowModel cells{model};
  mincard::AnswerListModel answers{controller};
  QTableView grid;
  mincard::MapView map;

  Shown(const QString& column, mincard::NormalForm form, int lastStep) {
    grid.setModel(&cells);
    controller.SetForm(form);
    controller.StartWith(*mincard::ReadFunctionColumn(column.toStdString()).Function);
    while (mincard::StepNumber(controller.Get().CurrentStep()) < lastStep) controller.Next();
    if (lastStep == 10) controller.ChooseAnswer(0);
    map.SetContent(mincard::ShownMap(controller.Get(), Qt::blue));
  }

  // What the memo shows, as the window writes it: the step's text, or the answers.
  QString Memo() const {
    const mincard::Session& session = controller.Get();
    const mincard::Step step = session.CurrentStep();
    if (step != mincard::kLastStep) {
      return CatalogueMemo(session.Form(), step, mincard::UiLanguage(),
                           session.Function().DontCares().any());
    }
    const Language language = mincard::UiLanguage();
    const QString unlisted = mincard::UnlistedAnswersText(session.Outcome(), language);
    return unlisted.isEmpty() ? mincard::AnswerMemoText(session.Answers(), language) : unlisted;
  }

  // What the user reads of it: the models, the memo, the title, the printout, the map's
  // tooltips and its picture.
  QStringList Texts() const {
    QStringList shown;
    AddModelTexts(shown, model);
    AddModelTexts(shown, answers);
    shown << Memo() << mincard::FormTitle(controller.Get().Form());
    const mincard::PrintedCard card =
        mincard::DescribeCard(controller.Get(), grid, mincard::UiLanguage());
    shown << card.Heading << card.Values << card.AnswersHeading << card.Framed;
    for (const mincard::PrintedAnswer& answer : card.Answers) shown << answer.Parts;
    for (int row = 0; row < 1 << map.Content().VarCount; ++row) shown << map.RowDescription(row);
    shown << QString::fromUtf8(mincard::MapSvg(map.PictureToSave(), 96))
          << QString::fromUtf8(mincard::GridSvg(grid));
    return shown;
  }
};

// The session's explanation of step k in the language, its lines joined by CR.
QString Explained(mincard::WindowSession& session, int k, Language language) {
  session.Restart();
  while (mincard::StepNumber(session.Get().CurrentStep()) < k) session.Next();
  QStringList lines;
  for (const std::string& line : session.Get().Explanation(language).Lines) {
    lines << QString::fromStdString(line);
  }
  return lines.join('\r');
}

void WriteFile(const QString& name, const QByteArray& bytes) {
  QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class ViewsLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // A DNF, a CNF, a function with don't-care rows and a constant, at steps 0, 7 and 10:
  // nothing Cyrillic in English, the memo in English, and every text as it was once the
  // window is Russian again.
  void englishAndBack_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("cnf");
    QTest::addColumn<int>("step");
    for (const int step : {0, 7, 10}) {
      QTest::addRow("DNF at step %d", step) << "1110110000110111" << false << step;
      QTest::addRow("CNF at step %d", step) << "1110110000110111" << true << step;
      QTest::addRow("don't-care rows at step %d", step) << "1-0-0110" << false << step;
      QTest::addRow("constant at step %d", step) << "11111111" << false << step;
    }
  }
  void englishAndBack() {
    QFETCH(QString, column);
    QFETCH(bool, cnf);
    QFETCH(int, step);
    Shown shown(column, cnf ? mincard::NormalForm::Cnf : mincard::NormalForm::Dnf, step);
    const QStringList russian = shown.Texts();
    QVERIFY(HasCyrillic(russian.join('\n')));
    QSignalSpy cells(&shown.model, &QAbstractItemModel::dataChanged);
    QSignalSpy answers(&shown.answers, &QAbstractItemModel::dataChanged);
    {
      InEnglish english;
      QVERIFY(english.Loaded());
      // The views are told to redraw.
      QCOMPARE(cells.count(), 1);
      QCOMPARE(answers.count(), step == 10 ? 1 : 0);
      for (const QString& text : shown.Texts()) QVERIFY2(!HasCyrillic(text), qPrintable(text));
      // The built-in English text, the note on the don't-care rows after it.
      if (step < 10) {
        const mincard::Session& session = shown.controller.Get();
        QCOMPARE(shown.Memo(), CatalogueMemo(session.Form(), session.CurrentStep(),
                                             Language::English, column.contains('-')));
      }
    }
    QCOMPARE(shown.Texts(), russian);
  }

  // Each built-in English text keeps the lines of the Russian one; the notes, captions
  // and counted words have their English.
  void builtInEnglish() {
    InEnglish english;
    QVERIFY(english.Loaded());
    for (const auto form : {mincard::NormalForm::Dnf, mincard::NormalForm::Cnf}) {
      for (int k = 0; k < mincard::kExplainedSteps; ++k) {
        const QString text = CatalogueMemo(form, mincard::StepNumbered(k), Language::English, true);
        QVERIFY2(!text.isEmpty() && !HasCyrillic(text), qPrintable(text));
        QCOMPARE(
            text.count('\n'),
            CatalogueMemo(form, mincard::StepNumbered(k), Language::Russian, true).count('\n'));
      }
    }
    const auto noteOf = [](mincard::NormalForm form, mincard::Step step) {
      return QString::fromStdString(
          mincard::Message(
              mincard::DontCareNotes(form)[static_cast<std::size_t>(mincard::StepNumber(step))])
              .English);
    };
    for (const auto form : {mincard::NormalForm::Dnf, mincard::NormalForm::Cnf}) {
      for (int k = 0; k < mincard::kExplainedSteps; ++k) {
        QVERIFY(!HasCyrillic(noteOf(form, mincard::StepNumbered(k))));
      }
    }
    const QString dnfStrike = noteOf(mincard::NormalForm::Dnf, mincard::Step::StrikeZeroRows);
    const QString cnfStrike = noteOf(mincard::NormalForm::Cnf, mincard::Step::StrikeZeroRows);
    QVERIFY(dnfStrike.contains("not struck out") && dnfStrike.contains("conjunctions"));
    QVERIFY2(cnfStrike.contains("disjunctions") && !cnfStrike.contains("conjunction") &&
                 cnfStrike.contains("\"one\" row") && cnfStrike.contains("is 0"),
             qPrintable(cnfStrike));
    for (const std::uint8_t state : mincard::LegendTable::kStates) {
      for (const auto form : {mincard::NormalForm::Dnf, mincard::NormalForm::Cnf}) {
        const QString caption = mincard::CategoryCaption(state, form, Language::English);
        QVERIFY2(!caption.isEmpty() && !HasCyrillic(caption), qPrintable(caption));
      }
    }
    QCOMPARE(
        mincard::CategoryCaption(mincard::csDontCare, mincard::NormalForm::Dnf, Language::English),
        QStringLiteral("Don't-care rows"));
    QCOMPARE(mincard::LettersText(1), QStringLiteral("1 letter"));
    QCOMPARE(mincard::LettersText(3), QStringLiteral("3 letters"));
    QCOMPARE(mincard::DontCareRowsText(21, Language::English),
             QStringLiteral("21 don't-care rows"));
  }

  // The files' messages: a picture of a name it cannot take, a settings file that is
  // missing or of the wrong size, a save onto a folder and one into a missing folder.
  void fileMessagesInEnglish() {
    QTemporaryDir dir;
    WriteFile(dir.filePath("short.dat"), QByteArray(7, '\0'));
    const auto messages = [&dir] {
      QString ontoFolder;
      mincard::SaveWhole(dir.path(), "x", ontoFolder);
      QString intoNoFolder;
      mincard::SaveWhole(dir.filePath("none/card.png"), "x", intoNoFolder);
      return QStringList{mincard::SavePicture({}, dir.filePath("card.txt")),
                         mincard::ReadLegendFile(dir.filePath("none.dat")).Error,
                         mincard::ReadLegendFile(dir.filePath("short.dat")).Error, ontoFolder,
                         intoNoFolder};
    };
    const QStringList russian = messages();
    QCOMPARE(russian[1], QStringLiteral("такого файла нет"));
    {
      InEnglish english;
      QVERIFY(english.Loaded());
      const QStringList shown = messages();
      for (const QString& text : shown) {
        QVERIFY2(!text.isEmpty() && !HasCyrillic(text), qPrintable(text));
      }
      QVERIFY(shown[0].contains("card.txt"));
      QCOMPARE(shown[1], QStringLiteral("there is no such file"));
      QVERIFY2(shown[4].startsWith("creating a temporary file: "), qPrintable(shown[4]));
    }
    QCOMPARE(messages(), russian);
  }

  // messages.txt replaces the Russian texts alone, messages_en.txt the English ones alone.
  void eachFileItsLanguage_data() {
    QTest::addColumn<bool>("russianFile");
    QTest::addColumn<bool>("englishFile");
    QTest::newRow("messages.txt alone") << true << false;
    QTest::newRow("messages_en.txt alone") << false << true;
    QTest::newRow("both") << true << true;
  }
  void eachFileItsLanguage() {
    QFETCH(bool, russianFile);
    QFETCH(bool, englishFile);
    QTemporaryDir dir;
    if (russianFile) WriteFile(dir.filePath("messages.txt"), "Первый\n=\n=\nТретий\n");
    if (englishFile) WriteFile(dir.filePath("messages_en.txt"), "First\n=\nSecond\nline\n");
    mincard::WindowSession texts;
    mincard::LoadStepTexts(texts, QStringList{dir.path()});
    mincard::WindowSession builtIn;
    for (int k = 0; k < mincard::kExplainedSteps; ++k) {
      const QString russian = Explained(builtIn, k, Language::Russian);
      const QString expected = !russianFile ? russian
                               : k == 0     ? QStringLiteral("Первый")
                               : k == 2     ? QStringLiteral("Третий")
                                            : russian;
      QCOMPARE(Explained(texts, k, Language::Russian), expected);
      const QString builtInEnglish = Explained(builtIn, k, Language::English);
      const QString expectedEnglish = !englishFile ? builtInEnglish
                                      : k == 0     ? QStringLiteral("First")
                                      : k == 1     ? QStringLiteral("Second\rline")
                                                   : builtInEnglish;
      QCOMPARE(Explained(texts, k, Language::English), expectedEnglish);
    }
    QCOMPARE(texts.Get().Headline(mincard::Step::BuildCard, Language::English),
             englishFile ? "Second" : "We fill in the table.");
  }

  // Each file is taken from the first folder that holds it, whichever holds the other.
  void eachFileFromItsFirstFolder() {
    QTemporaryDir dir;
    const QStringList folders{dir.filePath("program"), dir.filePath("home"),
                              dir.filePath("system")};
    WriteFile(dir.filePath("home/messages_en.txt"), "Home\n");
    WriteFile(dir.filePath("system/messages_en.txt"), "System\n");
    WriteFile(dir.filePath("system/messages.txt"), "Системный\n");
    QVERIFY(QDir().mkpath(dir.filePath("program/messages_en.txt")));  // a folder: passed over
    QCOMPARE(mincard::FindMessageFolder(folders, Language::English), folders[1]);
    QCOMPARE(mincard::FindMessageFolder(folders), folders[2]);
    mincard::WindowSession texts;
    mincard::LoadStepTexts(texts, folders);
    QCOMPARE(Explained(texts, 0, Language::Russian), QStringLiteral("Системный"));
    QCOMPARE(Explained(texts, 0, Language::English), QStringLiteral("Home"));
  }
};

QTEST_MAIN(ViewsLanguageTest)
#include "views_language_test.moc"
