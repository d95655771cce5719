// The display settings window: its layout, its commands, the settings file and the
// colour and file dialogs.
#include <sys/resource.h>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "display/figure_painter.h"
#include "display/legend_widgets.h"
#include "display/legends_window.h"
#include "engine/card.h"

using namespace mincard;

namespace {

// Endings of object names: "clb" with one of these finds the list of figures of that category.
const char* const kCategoryNames[] = {"Zero",  "ZeroDup",  "Long",    "Single",
                                      "Again", "SingleOn", "Covered", "Multi"};

// Answers the window's dialogs as a test tells it to, and records how they were asked.
class ScriptedDialogs : public LegendDialogs {
 public:
  // The start colour is recorded even when the answer is a cancel, so a test can check how often
  // and with what the window asked.
  std::optional<QColor> ChooseColor(QWidget*, const QColor& start) override {
    colourStarts.append(start);
    return colourAnswer;
  }
  std::optional<QString> ChooseFile(QWidget*, const QString& lastName) override {
    fileStarts.append(lastName);
    return fileAnswer;
  }

  // An empty answer stands for a cancelled dialog. An answer stays in force until the test changes
  // it, so one value can serve several calls.
  std::optional<QColor> colourAnswer;
  std::optional<QString> fileAnswer;
  QList<QColor> colourStarts;
  QStringList fileStarts;
};

LegendTable Defaults() {
  LegendTable table;
  SetDefaultLegends(table);
  return table;
}

// A table unlike the defaults in every entry.
LegendTable Sample() {
  LegendTable table;
  for (int i = LegendTable::kFirst; i <= LegendTable::kLast; ++i) {
    // The factor gives each entry its own colour and leaves the highest byte zero. The figures are
    // masked because the check boxes hold five bits: for i = 7, 35 becomes 3. Without the mask the
    // table would not come back equal from the controls.
    table[i] = {static_cast<TColor>(0x102030 * i),
                static_cast<std::uint8_t>((i * 5) & kFigureBits)};
  }
  return table;
}

QByteArray Bytes(const LegendTable& table) {
  const LegendBytes bytes = EncodeLegends(table);
  // The QByteArray takes a copy, so it outlives the local array.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), kLegendFileSize);
}

// A failed check here returns from this helper alone: the failure is recorded, but the calling
// test goes on. The file is flushed and closed when `file` goes out of scope.
void WriteFile(const QString& name, const QByteArray& content) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened reads as empty, so a test that must tell a missing file from an
// empty one asks QFile::exists.
QByteArray ReadFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the controls, not the table handed to EditLegends; comparing the two shows whether a
// change has been applied yet.
LegendTable Shown(const TForm2& form) {
  LegendTable table;
  form.ControlsToLegends(table);
  return table;
}

// Runs `action` on the modal window as soon as its loop runs; a window that the action
// left open is then cancelled, so a failing test cannot hang. A call that no modal window
// answered ends with `scope`.
template <typename Action>
void WhenModal(QObject* scope, Action action) {
  QTimer::singleShot(0, scope, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    action(modal);
    // The active modal window is asked for anew, since the action may have closed the first one.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

}  // namespace

// Init and cleanup run around each test and each data row, so every one starts with an empty
// folder, unanswered dialogs and a new window. Most tests of the modal window first set the
// answers in dialogs_, then queue their input with WhenModal, and then call EditLegends, which
// blocks until the window closes. What the controls showed must be read inside the action; the
// table is compared after the call.
class LegendsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowFrameAndMenu();
  void categoryPanels_data();
  void categoryPanels();
  void closingCommands_data();
  void closingCommands();
  void loadThenCancelLeavesTheTable();
  void colourSaveCancelKeepsTheTableAndWritesTheFile();
  void anyMouseButtonOverASwatchChoosesAColour_data();
  void anyMouseButtonOverASwatchChoosesAColour();
  void defaultCommandFillsTheControls_data();
  void defaultCommandFillsTheControls();
  void defaultsSaveToTheirFortyBytes();
  void loadTakesExactlyFortyBytes_data();
  void loadTakesExactlyFortyBytes();
  void highFigureBitsTickAllAndSaveAsFiveBits();
  void loadAndSaveStartWithTheLastName();
  void saveIntoAMissingFolderShowsTheReason();
  void failedWriteKeepsTheOldFile();
  void previewFigures_data();
  void previewFigures();
  void standardDialogsAnswerWhatTheUserChose();

 private:
  // Only builds the name; nothing is created in the folder.
  QString Path(const QString& name) const { return dir_->filePath(name); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QObject> scope_;      // ends what a test left waiting for a modal window
  ScriptedDialogs* dialogs_ = nullptr;  // owned by form_
  std::unique_ptr<TForm2> form_;
};

void LegendsWindowTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  scope_ = std::make_unique<QObject>();
  QVERIFY(dir_->isValid());
  auto dialogs = std::make_unique<ScriptedDialogs>();
  // The pointer must be taken before the move, which leaves `dialogs` empty. It lets a test set
  // answers and read the records while the form owns the object.
  dialogs_ = dialogs.get();
  form_ = std::make_unique<TForm2>(nullptr, std::move(dialogs));
}

void LegendsWindowTest::cleanup() {
  // The form takes its dialogs with it, so dialogs_ dangles from here until the next init.
  form_.reset();
  scope_.reset();
  dir_.reset();
}

void LegendsWindowTest::windowFrameAndMenu() {
  TForm2& form = *form_;
  QCOMPARE(form.windowTitle(), QStringLiteral("Настройки отображения"));
  // Position is checked before show(), while no window manager can have moved the window.
  QCOMPARE(form.pos(), QPoint(200, 10));
  QVERIFY(form.windowFlags().testFlag(Qt::Tool));
  QCOMPARE(form.font().pixelSize(), 11);
  form.show();
  const QMenuBar* menuBar = form.findChild<QMenuBar*>();
  QVERIFY(menuBar);
  // Below the menu bar: the client area of 439 x 450, and no way to resize it.
  QCOMPARE(form.size(), QSize(439, 450 + menuBar->height()));
  QCOMPARE(form.minimumSize(), form.maximumSize());

  QCOMPARE(menuBar->actions().size(), 1);
  QMenu* menu = menuBar->actions().first()->menu();
  QCOMPARE(menu->title(), QStringLiteral("Настройки"));
  QStringList items;
  for (const QAction* action : menu->actions()) {
    // An entry becomes its text, a space and its shortcut, and a separator becomes "-", so one
    // comparison covers texts, shortcuts, grouping and order.
    items << (action->isSeparator() ? QStringLiteral("-")
                                    : action->text() + " " + action->shortcut().toString());
  }
  QCOMPARE(items, (QStringList{"Настройки по умолчанию F4", "-", "Сохранить F2", "Загрузить F3",
                               "-", "Применить F10", "Отменить F8"}));

  const std::tuple<const char*, const char*, QRect> buttons[] = {
      {"bnDefault", "По умолчанию", {8, 8, 85, 25}},
      {"bnOK", "Применить", {100, 8, 75, 25}},
      {"bnCancel", "Отменить", {184, 8, 75, 25}}};
  for (const auto& [name, caption, geometry] : buttons) {
    const auto* button = form.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), QString::fromUtf8(caption));
    QCOMPARE(button->geometry(), geometry);
  }
}

// The rows follow the order of the categories, not that of the screen: "Covered" comes before
// "Multi" but lies to its right in the bottom row.
void LegendsWindowTest::categoryPanels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::newRow("1") << "Zero" << QRect(4, 4, 129, 125)
                     << "Конъюнкции, стоящие на \"нулевых\" строках";
  QTest::newRow("2") << "ZeroDup" << QRect(140, 4, 145, 125)
                     << "Конъюнкции, имеющиеся на \"нулевых\" строках";
  QTest::newRow("3") << "Long" << QRect(292, 4, 137, 125) << "\"Длинные\" конъюнкции";
  QTest::newRow("4") << "Single" << QRect(4, 136, 133, 125) << "Уникальные конъюнкции";
  QTest::newRow("5") << "Again" << QRect(144, 136, 137, 125)
                     << "Уникальные конъюнкции (на других строках)";
  QTest::newRow("6") << "SingleOn" << QRect(288, 136, 141, 125)
                     << "Скрытые уникальными конъюнкциями";
  // The two spaces inside this caption are part of the expected text.
  QTest::newRow("7") << "Covered" << QRect(144, 268, 153, 125)
                     << "Неуникальные конъюнкции  на других строках";
  QTest::newRow("8") << "Multi" << QRect(4, 268, 133, 125) << "Неуникальные конъюнкции";
}

void LegendsWindowTest::categoryPanels() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  // The controls are then looked up below this panel, not in the whole form, so one placed in
  // another category's panel is not found. Their geometry is relative to the panel, which is why
  // one set of rectangles fits panels of different sizes.
  const auto* panel = form_->findChild<QFrame*>("pn" + name);
  QVERIFY(panel);
  QCOMPARE(panel->geometry(), geometry);
  QCOMPARE(panel->findChild<QLabel*>("lb" + name + "Caption")->text(), caption);
  QCOMPARE(panel->findChild<ColourSwatch*>("sh" + name)->geometry(), QRect(8, 48, 53, 13));
  QCOMPARE(panel->findChild<PreviewBox*>("pb" + name)->geometry(), QRect(8, 80, 60, 36));
  const auto* figures = panel->findChild<QListWidget*>("clb" + name);
  QCOMPARE(figures->geometry(), QRect(76, 48, 49, 69));
  QStringList items;
  for (int k = 0; k < figures->count(); ++k) items << figures->item(k)->text();
  QCOMPARE(items, (QStringList{"[ --- ]", "[ = ]", "[ / ]", "[ \\ ]", "[ O ]"}));
}

void LegendsWindowTest::closingCommands_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("applied");
  QTest::newRow("bnOK") << "bnOK" << true;
  QTest::newRow("bnCancel") << "bnCancel" << false;
  QTest::newRow("F10") << "F10" << true;
  QTest::newRow("F8") << "F8" << false;
  QTest::newRow("Esc") << "Esc" << false;
  QTest::newRow("frame close button") << "close" << false;
}

void LegendsWindowTest::closingCommands() {
  QFETCH(QString, command);
  QFETCH(bool, applied);
  TForm2& form = *form_;
  LegendTable legends = Defaults();
  WhenModal(scope_.get(), [&](QWidget*) {
    // Shortcuts reach only an active window. If it never becomes active, the action gives up,
    // WhenModal cancels the window, and the rows that expect an applied change fail instead of
    // hanging.
    if (!QTest::qWaitForWindowActive(&form)) return;
    // A change that the default lacks: "Zero" starts with the single line alone, so applying turns
    // its figures from 0x01 into 0x03, while each way of cancelling must leave 0x01.
    form.findChild<QListWidget*>("clbZero")->item(fgDoubleLine)->setCheckState(Qt::Checked);
    if (command == "close") {
      form.close();
    } else if (command.startsWith("bn")) {
      QTest::mouseClick(form.findChild<QPushButton*>(command), Qt::LeftButton);
    } else {
      const Qt::Key key = command == "F10"  ? Qt::Key_F10
                          : command == "F8" ? Qt::Key_F8
                                            : Qt::Key_Escape;
      QTest::keyClick(&form, key);
    }
  });
  QCOMPARE(form.EditLegends(legends), applied);
  LegendTable expected = Defaults();
  if (applied) expected[csZero].Figures |= FigureBit(fgDoubleLine);
  QVERIFY(legends == expected);
}

// Loading fills the controls only; the table is written when the window is accepted. The same form
// is opened twice, so values left in its controls by the cancelled round would show in the second.
void LegendsWindowTest::loadThenCancelLeavesTheTable() {
  WriteFile(Path("sample"), Bytes(Sample()));
  dialogs_->fileAnswer = Path("sample");
  LegendTable legends = Defaults();
  LegendTable shownAfterLoad;
  WhenModal(scope_.get(), [&](QWidget*) {
    form_->miLoadClick();
    shownAfterLoad = Shown(*form_);
  });
  QVERIFY(!form_->EditLegends(legends));
  QVERIFY(shownAfterLoad == Sample());
  QVERIFY(legends == Defaults());

  // The next opening shows the table again, not the file.
  LegendTable shownOnReopening;
  WhenModal(scope_.get(), [&](QWidget*) {
    shownOnReopening = Shown(*form_);
    // Accepting without a change must write back the table as it was, which also proves that
    // nothing of the loaded file lingers.
    form_->accept();
  });
  QVERIFY(form_->EditLegends(legends));
  QVERIFY(shownOnReopening == Defaults());
  QVERIFY(legends == Defaults());
}

void LegendsWindowTest::colourSaveCancelKeepsTheTableAndWritesTheFile() {
  dialogs_->colourAnswer = QColor(0x12, 0x34, 0x56);
  dialogs_->fileAnswer = Path("saved");
  LegendTable legends = Defaults();
  WhenModal(scope_.get(), [&](QWidget*) {
    QTest::mouseClick(form_->findChild<ColourSwatch*>("shLong"), Qt::LeftButton);
    form_->miSaveClick();
  });
  // The cancel undoes the edit for the table, but the file already saved from the controls stays.
  QVERIFY(!form_->EditLegends(legends));
  QVERIFY(legends == Defaults());
  LegendTable saved = Defaults();
  // QColor(0x12, 0x34, 0x56) with red in the lowest byte.
  saved[csLong].Color = 0x563412;
  QCOMPARE(ReadFile(Path("saved")), Bytes(saved));
}

void LegendsWindowTest::anyMouseButtonOverASwatchChoosesAColour_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<bool>("confirmed");
  QTest::newRow("left") << Qt::LeftButton << true;
  QTest::newRow("right") << Qt::RightButton << true;
  QTest::newRow("middle") << Qt::MiddleButton << true;
  QTest::newRow("cancelled") << Qt::LeftButton << false;
}

void LegendsWindowTest::anyMouseButtonOverASwatchChoosesAColour() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(bool, confirmed);
  form_->LegendsToControls(Defaults());
  // Otherwise the answer stays empty, as init left it, which is a cancel.
  if (confirmed) dialogs_->colourAnswer = QColor(0, 160, 0);
  auto* swatch = form_->findChild<ColourSwatch*>("shMulti");
  auto* preview = form_->findChild<PreviewBox*>("pbMulti");
  QTest::mouseClick(swatch, button);

  // One click asks exactly once, and the dialog starts from the colour shown at the moment.
  QCOMPARE(dialogs_->colourStarts, QList<QColor>{ToQColor(clFuchsia)});
  // Green 160 is 0xA0 in the middle byte.
  const TColor expected = confirmed ? TColor{0x00A000} : clFuchsia;
  QCOMPARE(Shown(*form_)[csMulti].Color, expected);
  // The ellipse of the preview touches the middle of its top edge.
  QCOMPARE(preview->grab().toImage().pixelColor(30, 0), ToQColor(expected));
}

void LegendsWindowTest::defaultCommandFillsTheControls_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("button") << false;
  QTest::newRow("F4") << true;
}

void LegendsWindowTest::defaultCommandFillsTheControls() {
  QFETCH(bool, byKey);
  // Starting from a table unlike the defaults makes the command's effect visible, and shows after
  // the cancel that only the controls were filled.
  LegendTable legends = Sample();
  LegendTable shown;
  WhenModal(scope_.get(), [&](QWidget*) {
    if (!QTest::qWaitForWindowActive(form_.get())) return;
    if (byKey) {
      QTest::keyClick(form_.get(), Qt::Key_F4);
    } else {
      QTest::mouseClick(form_->findChild<QPushButton*>("bnDefault"), Qt::LeftButton);
    }
    shown = Shown(*form_);
  });
  QVERIFY(!form_->EditLegends(legends));
  QVERIFY(shown == Defaults());
  QVERIFY(legends == Sample());
}

void LegendsWindowTest::defaultsSaveToTheirFortyBytes() {
  form_->LegendsToControls(Defaults());
  dialogs_->fileAnswer = Path("defaults");
  form_->miSaveClick();
  // fromHex skips the spaces, so a group of ten digits is one record: four colour bytes, lowest
  // first, then the figures. FF00FF0010 is fuchsia with bit 4, the ellipse.
  QCOMPARE(ReadFile(Path("defaults")),
           QByteArray::fromHex("FF00000001 FF0000000C 0000FF0001 0000FF0010"
                               "0000FF0014 0000FF0018 0000FF000C FF00FF0010"));
}

void LegendsWindowTest::loadTakesExactlyFortyBytes_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("loaded");
  const QByteArray sample = Bytes(Sample());
  QTest::newRow("39 bytes") << sample.left(39) << false;
  QTest::newRow("40 bytes") << sample << true;
  // A byte after the table is ignored, whereas a file that is too short changes nothing.
  QTest::newRow("41 bytes") << sample + '\x7F' << true;
  QTest::newRow("empty") << QByteArray() << false;
}

void LegendsWindowTest::loadTakesExactlyFortyBytes() {
  QFETCH(QByteArray, content);
  QFETCH(bool, loaded);
  form_->LegendsToControls(Defaults());
  WriteFile(Path("file"), content);
  dialogs_->fileAnswer = Path("file");
  // No WhenModal is queued in this test, so a load that fails must return without opening a
  // message box; one would wait here for an answer.
  form_->miLoadClick();
  QVERIFY(Shown(*form_) == (loaded ? Sample() : Defaults()));

  // A missing file leaves whatever the controls showed, be it the sample just loaded or the
  // defaults.
  dialogs_->fileAnswer = Path("missing");
  form_->miLoadClick();
  QVERIFY(Shown(*form_) == (loaded ? Sample() : Defaults()));
}

void LegendsWindowTest::highFigureBitsTickAllAndSaveAsFiveBits() {
  QByteArray content = Bytes(Sample());
  // The figures are the fifth byte of a record: index 4, 9, 14 and so on.
  for (int record = 0; record < 8; ++record) content[5 * record + 4] = '\xFF';
  WriteFile(Path("all"), content);
  dialogs_->fileAnswer = Path("all");
  form_->miLoadClick();
  for (const char* name : kCategoryNames) {
    const auto* figures = form_->findChild<QListWidget*>(QStringLiteral("clb") + name);
    for (int k = 0; k < kFigureCount; ++k) {
      QCOMPARE(figures->item(k)->checkState(), Qt::Checked);
    }
  }
  dialogs_->fileAnswer = Path("again");
  form_->miSaveClick();
  QByteArray expected = content;
  // The three high bits have no check box, so 0xFF comes back as 0x1F; the colour bytes stay as
  // loaded.
  for (int record = 0; record < 8; ++record) expected[5 * record + 4] = '\x1F';
  QCOMPARE(ReadFile(Path("again")), expected);
}

void LegendsWindowTest::loadAndSaveStartWithTheLastName() {
  WriteFile(Path("first"), Bytes(Sample()));
  dialogs_->fileAnswer = Path("first");
  form_->miLoadClick();
  dialogs_->fileAnswer = Path("second");
  form_->miSaveClick();
  dialogs_->fileAnswer.reset();  // cancelled: nothing changes
  form_->miLoadClick();
  form_->miSaveClick();
  // A load and a save each make their name the next start. The four calls thus start with nothing,
  // "first", "second" and, as the cancelled load changes nothing, "second" again.
  QCOMPARE(dialogs_->fileStarts, (QStringList{"", Path("first"), Path("second"), Path("second")}));
  QCOMPARE(form_->LastFileName(), Path("second"));
  QVERIFY(Shown(*form_) == Sample());
}

void LegendsWindowTest::saveIntoAMissingFolderShowsTheReason() {
  // A regular file where the folder should be stops every user, root included.
  WriteFile(Path("plain"), "x");
  const QString target = Path("plain/settings");
  dialogs_->fileAnswer = target;
  QString message;
  WhenModal(scope_.get(), [&](QWidget* modal) {
    // The text is copied while the box is open; WhenModal then closes it, so that miSaveClick can
    // return.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
  });
  form_->miSaveClick();
  QVERIFY2(message.contains(target), qPrintable(message));
  // The first line names the file, and the text after the line break must not be empty.
  QVERIFY(!message.section('\n', 1).isEmpty());  // the reason
  QVERIFY(!QFile::exists(target));
  QCOMPARE(ReadFile(Path("plain")), QByteArray("x"));
}

void LegendsWindowTest::failedWriteKeepsTheOldFile() {
  const QByteArray old = Bytes(Sample());
  WriteFile(Path("settings"), old);
  form_->LegendsToControls(Defaults());
  dialogs_->fileAnswer = Path("settings");
  QString message;
  WhenModal(scope_.get(), [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
  });
  // Half of the file can be written, then the system refuses (root too).
  rlimit saved{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  // Only the soft limit is lowered, so it can be raised again without special rights.
  limited.rlim_cur = kLegendFileSize / 2;
  // By default the signal sent at the limit ends the process; ignored, it lets the write fail with
  // an error. It must therefore be ignored before the limit is set, and the limit lifted before
  // the old handler returns.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
  form_->miSaveClick();
  // Both settings hold for the whole process, so they are restored before the checks below, which
  // leave the function when they fail.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  QVERIFY2(message.contains(Path("settings")), qPrintable(message));
  QVERIFY(!message.section('\n', 1).isEmpty());
  // The old content must be whole, neither cut short nor half overwritten, and no second file may
  // be left beside it.
  QCOMPARE(ReadFile(Path("settings")), old);
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"settings"});
}

void LegendsWindowTest::previewFigures_data() {
  QTest::addColumn<int>("figures");
  QTest::addColumn<QPolygon>("lines");  // pairs of points: from, to
  // The ends are left out when drawn: a line to x = 60 lights 0 to 59, the full width of the box.
  // The double line lies on rows 17 and 19 and leaves the middle row, 18, white.
  QTest::newRow("none") << 0 << QPolygon();
  QTest::newRow("line") << int{FigureBit(fgLine)} << QPolygon({{0, 18}, {60, 18}});
  QTest::newRow("double line") << int{FigureBit(fgDoubleLine)}
                               << QPolygon({{0, 17}, {60, 17}, {0, 19}, {60, 19}});
  QTest::newRow("slash") << int{FigureBit(fgSlash)} << QPolygon({{6, 33}, {54, 3}});
  QTest::newRow("backslash") << int{FigureBit(fgBackslash)} << QPolygon({{6, 3}, {54, 33}});
}

void LegendsWindowTest::previewFigures() {
  QFETCH(int, figures);
  QFETCH(QPolygon, lines);
  LegendTable table = Defaults();
  table[csZeroDup] = {0x00A000, static_cast<std::uint8_t>(figures)};
  form_->LegendsToControls(table);
  const QImage image = form_->findChild<PreviewBox*>("pbZeroDup")->grab().toImage();
  // The grabbed image is measured in device pixels, so the test needs a screen with a pixel ratio
  // of 1.
  QCOMPARE(image.size(), QSize(60, 36));

  QSet<QPoint> expected;
  // Each step takes two points: the double line gives k = 0 and k = 2, and the empty polygon none.
  for (int k = 0; k + 1 < lines.size(); k += 2) {
    for (QPoint p : LinePixels(lines[k], lines[k + 1])) expected.insert(p);
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Every pixel is compared, so a stray or a blended one fails as surely as a missing one.
      const QColor want = expected.contains({x, y}) ? QColor(0, 160, 0) : QColor(Qt::white);
      QVERIFY2(image.pixelColor(x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
  }
}

void LegendsWindowTest::standardDialogsAnswerWhatTheUserChose() {
  QWidget parent;
  StandardLegendDialogs dialogs;
  WhenModal(scope_.get(), [](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    if (dialog == nullptr) return;
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
  });
  QCOMPARE(dialogs.ChooseColor(&parent, Qt::red), std::optional<QColor>(QColor(1, 2, 3)));
  // The empty action leaves the dialog open, and WhenModal then rejects it, which is the cancel.
  WhenModal(scope_.get(), [](QWidget*) {});  // cancelled
  QCOMPARE(dialogs.ChooseColor(&parent, Qt::red), std::optional<QColor>());

  // Typing a name that does not exist yet is accepted, as Save needs.
  const QString name = Path("new-settings");
  WhenModal(scope_.get(), [&](QWidget* modal) {
    // This is the object name of the name field in Qt's own file dialog; a native dialog has no
    // such child.
    auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
    if (edit == nullptr) return;
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  QCOMPARE(dialogs.ChooseFile(&parent, QString()), std::optional<QString>(name));
  // The dialog starts with the name chosen last.
  QString startName;
  WhenModal(scope_.get(), [&](QWidget* modal) {
    // value(0) gives an empty string when nothing is selected, so the comparison below fails
    // instead of reading past the list.
    if (auto* dialog = qobject_cast<QFileDialog*>(modal))
      startName = dialog->selectedFiles().value(0);
  });
  QCOMPARE(dialogs.ChooseFile(&parent, name), std::optional<QString>());
  QCOMPARE(startName, name);
}

QTEST_MAIN(LegendsWindowTest)
#include "legends_window_test.moc"
