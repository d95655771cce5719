// The display settings window: its layout, its commands, its preview and its dialogs.
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/window/legend_widgets.h"
#include "display/figure_painter.h"
#include "engine/card.h"
#include "window_test_support.h"

using namespace mincard;
using namespace mincard::testing;

// Drives the display settings window through its own buttons, keys, swatches and menu, and
// compares the controls, the table and the files with expected values. Where a test opens a modal
// window, it hands WhenModal a callback first, because the call that opens the window blocks until
// it closes; the checks follow once that call has returned. Two tables matter throughout: the
// caller's, which changes only when the window is accepted, and the one the controls show, read
// with Shown while the window is open. Colour and file questions are answered by the fixture's
// prepared answers, except in the last test, which opens the real Qt dialogs.
class LegendsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around each test function, and for a data-driven one around each
  // row, so no row sees controls, answers or files left by another.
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
  void previewFigures_data();
  void previewFigures();
  void standardDialogsAnswerWhatTheUserChose();

 private:
  std::unique_ptr<WindowFixture> w_;
};

void LegendsWindowTest::init() {
  w_ = std::make_unique<WindowFixture>();
  // A failed check here makes Qt Test skip the test function, so no test goes on without its
  // folder.
  QVERIFY(w_->dir.isValid());
}

void LegendsWindowTest::cleanup() {
  w_.reset();
}

void LegendsWindowTest::windowFrameAndMenu() {
  SettingsDialog& form = *w_->form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Настройки отображения"));
  QCOMPARE(form.pos(), QPoint(200, 10));
  QVERIFY(form.windowFlags().testFlag(Qt::Tool));
  QCOMPARE(form.font().pixelSize(), 11);
  // Shown before anything is measured: the layout, and with it the menu bar's height used below,
  // is settled only then.
  form.show();
  const QMenuBar* menuBar = form.findChild<QMenuBar*>();
  QVERIFY(menuBar);
  // Below the menu bar: the client area of 439 x 450, and no way to resize it.
  QCOMPARE(form.size(), QSize(439, 450 + menuBar->height()));
  QCOMPARE(form.minimumSize(), form.maximumSize());

  QCOMPARE(menuBar->actions().size(), 1);
  QMenu* menu = menuBar->actions().first()->menu();
  QCOMPARE(menu->title(), QStringLiteral("&Настройки"));
  QStringList items;
  // Flattened into one list so that a single comparison covers texts, shortcuts, order and
  // separators: the action with F2 becomes "&Сохранить F2".
  for (const QAction* action : menu->actions()) {
    items << (action->isSeparator() ? QStringLiteral("-")
                                    : action->text() + " " + action->shortcut().toString());
  }
  QCOMPARE(items, (QStringList{"Настройки по &умолчанию F4", "-", "&Сохранить F2", "&Загрузить F3",
                               "-", "&Применить F10", "&Отменить F8"}));

  // The y and height of each rectangle are exact, while its width is only a lower limit, because a
  // caption may need more room in another font.
  const std::tuple<const char*, const char*, QRect> buttons[] = {
      {"defaultsButton", "По умолчанию", {8, 8, 85, 25}},
      {"okButton", "Применить", {100, 8, 75, 25}},
      {"cancelButton", "Отменить", {184, 8, 75, 25}}};
  // In a row from the left, each at least as wide as its caption needs.
  int left = 8;
  for (const auto& [name, caption, geometry] : buttons) {
    const auto* button = form.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), QString::fromUtf8(caption));
    QCOMPARE(button->y(), geometry.y());
    QCOMPARE(button->height(), geometry.height());
    QVERIFY(button->x() >= left);
    QVERIFY(button->width() >= std::max(geometry.width(), button->sizeHint().width()));
    // QRect::right() is the last column inside the button, so 1 more is the first free one, and 7
    // is the least gap. A first button at 8 with width 85 ends at 92, and the next may start at
    // 100.
    left = button->geometry().right() + 1 + 7;
  }
  QCOMPARE(form.findChild<QPushButton*>("defaultsButton")->x(), 8);
}

// The nine panels form a grid of three rows, with their tops at 4, 136 and 268. Each name is the
// stem from which the test builds the object names of the panel and its children.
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
  // The two spaces after the second word belong to the expected caption, which is compared
  // exactly.
  QTest::newRow("7") << "Covered" << QRect(144, 268, 153, 125)
                     << "Неуникальные конъюнкции  на других строках";
  QTest::newRow("8") << "Multi" << QRect(4, 268, 133, 125) << "Неуникальные конъюнкции";
  QTest::newRow("9") << "DontCare" << QRect(300, 268, 133, 125) << "Безразличные строки";
}

void LegendsWindowTest::categoryPanels() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  const QString key = name.left(1).toLower() + name.mid(1);  // "ZeroDup": "zeroDupPanel"
  const auto* panel = w_->form->findChild<QFrame*>(key + "Panel");
  QVERIFY(panel);
  QCOMPARE(panel->geometry(), geometry);
  QCOMPARE(panel->findChild<QLabel*>(key + "Caption")->text(), caption);
  // Child positions are relative to their panel, so one set of rectangles holds for all nine.
  QCOMPARE(panel->findChild<ColourSwatch*>(key + "Swatch")->geometry(), QRect(8, 48, 53, 13));
  QCOMPARE(panel->findChild<PreviewBox*>(key + "Preview")->geometry(), QRect(8, 80, 60, 36));
  const auto* figures = panel->findChild<QListWidget*>(key + "Figures");
  QCOMPARE(figures->geometry(), QRect(76, 48, 49, 69));
  QStringList items;
  for (int k = 0; k < figures->count(); ++k) items << figures->item(k)->text();
  // The order is part of the contract: closingCommands uses a figure's value as its row in this
  // list.
  QCOMPARE(items, (QStringList{"[ --- ]", "[ = ]", "[ / ]", "[ \\ ]", "[ O ]"}));
}

void LegendsWindowTest::closingCommands_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("applied");
  // The second column is both the expected result of EditLegends and whether the edit reaches the
  // caller's table.
  QTest::newRow("okButton") << "okButton" << true;
  QTest::newRow("cancelButton") << "cancelButton" << false;
  QTest::newRow("F10") << "F10" << true;
  QTest::newRow("F8") << "F8" << false;
  QTest::newRow("Esc") << "Esc" << false;
  QTest::newRow("frame close button") << "close" << false;
}

void LegendsWindowTest::closingCommands() {
  QFETCH(QString, command);
  QFETCH(bool, applied);
  SettingsDialog& form = *w_->form;
  LegendTable legends = Defaults();
  WhenModal(w_->scope.get(), [&](QWidget*) {
    // Key shortcuts work only in the active window, so the commands wait for it.
    if (!QTest::qWaitForWindowActive(&form)) return;
    // An edit has to come first: without one, an applied close and a cancelled close would leave
    // the same table.
    form.findChild<QListWidget*>("zeroFigures")->item(fgDoubleLine)->setCheckState(Qt::Checked);
    if (command == "close") {
      form.close();
    } else if (command.endsWith("Button")) {
      QTest::mouseClick(form.findChild<QPushButton*>(command), Qt::LeftButton);
    } else {
      // Only the rows F10, F8 and Esc get this far; "close" and the button names are taken by the
      // branches above.
      const Qt::Key key = command == "F10"  ? Qt::Key_F10
                          : command == "F8" ? Qt::Key_F8
                                            : Qt::Key_Escape;
      QTest::keyClick(&form, key);
    }
  });
  QCOMPARE(form.EditLegends(legends), applied);
  LegendTable expected = Defaults();
  // The bit is added to the default figures, since checking one item must leave the others as they
  // were.
  if (applied) expected[csZero].Figures |= FigureBit(fgDoubleLine);
  QVERIFY(legends == expected);
}

void LegendsWindowTest::loadThenCancelLeavesTheTable() {
  WriteFile(w_->Path("sample"), Bytes(Sample()));
  // LoadFile takes this name as the user's choice, so no file dialog opens inside the modal
  // window.
  w_->dialogs->fileAnswer = w_->Path("sample");
  LegendTable legends = Defaults();
  LegendTable shownAfterLoad;
  WhenModal(w_->scope.get(), [&](QWidget*) {
    w_->form->LoadFile();
    // Copied while the window is open and compared after it closes, because a failed check inside
    // the callback would leave only the callback, not the test.
    shownAfterLoad = Shown(*w_->form);
  });
  // The callback leaves the window open, and that counts as a cancel: the result must be false
  // even though a file was loaded.
  QVERIFY(!w_->form->EditLegends(legends));
  QVERIFY(shownAfterLoad == Sample());
  QVERIFY(legends == Defaults());

  // The next opening shows the table again, not the file.
  LegendTable shownOnReopening;
  WhenModal(w_->scope.get(), [&](QWidget*) {
    shownOnReopening = Shown(*w_->form);
    // Accepting makes the check stronger: had the controls kept the file's values, they would now
    // be written into the table.
    w_->form->accept();
  });
  QVERIFY(w_->form->EditLegends(legends));
  QVERIFY(shownOnReopening == Defaults());
  QVERIFY(legends == Defaults());
}

void LegendsWindowTest::colourSaveCancelKeepsTheTableAndWritesTheFile() {
  w_->dialogs->colourAnswer = QColor(0x12, 0x34, 0x56);
  w_->dialogs->fileAnswer = w_->Path("saved");
  LegendTable legends = Defaults();
  WhenModal(w_->scope.get(), [&](QWidget*) {
    QTest::mouseClick(w_->form->findChild<ColourSwatch*>("longSwatch"), Qt::LeftButton);
    // Saves what the controls show, including the colour just chosen, although the table has not
    // received it and, after the cancel, never does.
    w_->form->SaveFile();
  });
  QVERIFY(!w_->form->EditLegends(legends));
  QVERIFY(legends == Defaults());
  LegendTable saved = Defaults();
  // The table keeps red in the lowest byte and blue in the highest of the three, so red 0x12,
  // green 0x34 and blue 0x56 become 0x563412.
  saved[csLong].Color = 0x563412;
  QCOMPARE(ReadFile(w_->Path("saved")), Bytes(saved));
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
  w_->form->LegendsToControls(Defaults());
  // Left unset, the answer stands for a cancelled colour dialog, and the swatch must keep its old
  // colour.
  if (confirmed) w_->dialogs->colourAnswer = QColor(0, 160, 0);
  auto* swatch = w_->form->findChild<ColourSwatch*>("multiSwatch");
  auto* preview = w_->form->findChild<PreviewBox*>("multiPreview");
  QTest::mouseClick(swatch, button);

  // A list of exactly one colour proves that the click asked once and that the dialog started from
  // the category's current colour.
  QCOMPARE(w_->dialogs->colourStarts, QList<QColor>{ToQColor(clFuchsia)});
  const BgrColour expected = confirmed ? BgrColour{0x00A000} : clFuchsia;
  QCOMPARE(Shown(*w_->form)[csMulti].Color, expected);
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
  // The table starts different from the defaults, so defaults in the controls can only have come
  // from the command.
  LegendTable legends = Sample();
  LegendTable shown;
  WhenModal(w_->scope.get(), [&](QWidget*) {
    if (!QTest::qWaitForWindowActive(w_->form.get())) return;
    if (byKey) {
      QTest::keyClick(w_->form.get(), Qt::Key_F4);
    } else {
      QTest::mouseClick(w_->form->findChild<QPushButton*>("defaultsButton"), Qt::LeftButton);
    }
    shown = Shown(*w_->form);
  });
  // The command fills the controls only; as the window is not accepted, the table must still hold
  // the sample.
  QVERIFY(!w_->form->EditLegends(legends));
  QVERIFY(shown == Defaults());
  QVERIFY(legends == Sample());
}

void LegendsWindowTest::previewFigures_data() {
  QTest::addColumn<int>("figures");
  QTest::addColumn<QPolygon>("lines");  // pairs of points: from, to
  QTest::newRow("none") << 0 << QPolygon();
  // The preview is 60 by 36, so y = 18 is its middle. The end at x = 60 lies one past the last
  // column, 59, and the pixel loop never asks about it.
  QTest::newRow("line") << int{FigureBit(fgLine)} << QPolygon({{0, 18}, {60, 18}});
  // Two lines, one pixel above and one below the middle, with row 18 left white between them.
  QTest::newRow("double line") << int{FigureBit(fgDoubleLine)}
                               << QPolygon({{0, 17}, {60, 17}, {0, 19}, {60, 19}});
  // The diagonals keep 6 pixels from the sides and 3 from the top and bottom: 60 - 6 = 54 and 36 -
  // 3 = 33.
  QTest::newRow("slash") << int{FigureBit(fgSlash)} << QPolygon({{6, 33}, {54, 3}});
  QTest::newRow("backslash") << int{FigureBit(fgBackslash)} << QPolygon({{6, 3}, {54, 33}});
}

void LegendsWindowTest::previewFigures() {
  QFETCH(int, figures);
  QFETCH(QPolygon, lines);
  LegendTable table = Defaults();
  table[csZeroDup] = {0x00A000, static_cast<std::uint8_t>(figures)};
  w_->form->LegendsToControls(table);
  // grab() renders the widget into a pixmap, so the window need not be shown. The size check below
  // counts device pixels and so expects a scale of 1.
  const QImage image = w_->form->findChild<PreviewBox*>("zeroDupPreview")->grab().toImage();
  QCOMPARE(image.size(), QSize(60, 36));

  QSet<QPoint> expected;
  // Takes the points in pairs: four points give k = 0 and 2, thus two lines. An empty polygon adds
  // nothing, and then the whole image must be white.
  for (int k = 0; k + 1 < lines.size(); k += 2) {
    for (QPoint p : LinePixels(lines[k], lines[k + 1])) expected.insert(p);
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Exact equality leaves no room for smoothed edges: a pixel has either the full line colour
      // or plain white.
      const QColor want = expected.contains({x, y}) ? QColor(0, 160, 0) : QColor(Qt::white);
      QVERIFY2(image.pixelColor(x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
  }
}

void LegendsWindowTest::standardDialogsAnswerWhatTheUserChose() {
  QWidget parent;
  StandardLegendDialogs dialogs;
  WhenModal(w_->scope.get(), [](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    if (dialog == nullptr) return;
    // A colour other than the starting red, so the result cannot be the start value handed back.
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
  });
  QCOMPARE(dialogs.ChooseColor(&parent, Qt::red), std::optional<QColor>(QColor(1, 2, 3)));
  WhenModal(w_->scope.get(), [](QWidget*) {});  // cancelled
  // A cancel must give an empty optional, not the starting colour.
  QCOMPARE(dialogs.ChooseColor(&parent, Qt::red), std::optional<QColor>());

  // Typing a name that does not exist yet is accepted, as Save needs.
  const QString name = w_->Path("new-settings");
  WhenModal(w_->scope.get(), [&](QWidget* modal) {
    // This is the object name of the name field inside Qt's own file dialog; a native system
    // dialog would have no such child.
    auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
    if (edit == nullptr) return;
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  QCOMPARE(dialogs.ChooseFile(&parent, QString(), FileChoice::Save), std::optional<QString>(name));
  // The dialog starts with the name chosen last.
  QString startName;
  WhenModal(w_->scope.get(), [&](QWidget* modal) {
    // Only reads the selection and accepts nothing, so the call below must return an empty
    // optional. value(0) gives an empty string if nothing is selected.
    if (auto* dialog = qobject_cast<QFileDialog*>(modal))
      startName = dialog->selectedFiles().value(0);
  });
  QCOMPARE(dialogs.ChooseFile(&parent, name, FileChoice::Save), std::optional<QString>());
  QCOMPARE(startName, name);

  // Saving asks before it replaces a file, under a title of its own; loading takes an
  // existing file only.
  struct Seen {
    QString title;
    // The starting values differ from what a save must show, and AnyFile from what a load must
    // show, so the checks fail if no file dialog appeared.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode files = QFileDialog::AnyFile;
    bool confirms = false;
  };
  const auto seenFor = [&](FileChoice purpose) {
    Seen seen;
    WhenModal(w_->scope.get(), [&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        // Read inside the callback, while the dialog still exists. Qt's option is a negative one,
        // so it is inverted to say that the dialog does ask.
        seen = {dialog->windowTitle(), dialog->acceptMode(), dialog->fileMode(),
                !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
      }
    });
    dialogs.ChooseFile(&parent, name, purpose);
    return seen;
  };
  const Seen save = seenFor(FileChoice::Save);
  QCOMPARE(save.title, QStringLiteral("Сохранить настройки отображения"));
  QCOMPARE(save.mode, QFileDialog::AcceptSave);
  QVERIFY(save.confirms);
  const Seen load = seenFor(FileChoice::Load);
  QCOMPARE(load.title, QStringLiteral("Загрузить настройки отображения"));
  QCOMPARE(load.mode, QFileDialog::AcceptOpen);
  QCOMPARE(load.files, QFileDialog::ExistingFile);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(LegendsWindowTest)
#include "settings_dialog_test.moc"
