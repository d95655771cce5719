/*
 * Joins the widgets of the main window to the StepController, which holds the grid's model, the
 * answers, the method and the timer. User actions call the controller; its TableShown signal leads
 * to BuildTable, which prepares the grid for a truth table or a card, and StepRan leads to
 * ShowStep, which updates the buttons, the memo and the answer panel. SetVarCount begins a new
 * function: it restarts the controller, brings the spin edit and the menu into line and runs step
 * 0. Entry by number or by formula goes through it first and then fills the function column.
 */
#include "app/main_window.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include "app/answer_clipboard.h"
#include "app/answer_list_model.h"
#include "app/answer_memo.h"
#include "app/answer_panel.h"
#include "app/card_printing.h"
#include "app/cell_delegates.h"
#include "app/formula_dialog.h"
#include "app/function_number_entry.h"
#include "app/one_look_palette.h"
#include "app/picture_saving.h"
#include "display/card_cell_delegate.h"
#include "display/legends_window.h"
#include "entry/function_number.h"
#include "ui_Main.h"

namespace mincard {

namespace {

// The layout names fonts that Linux seldom has; Qt then takes a near family.
QFont PixelFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

constexpr int kDefaultColumnWidth = 40;
constexpr int kTopPanelHeight = 92;
constexpr int kLeftPanelWidth = 164;
constexpr int kAnswerPanelHeight = 170;

}  // namespace

TfmMinimizingCard::TfmMinimizingCard(const QString& messageDirectory, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TfmMinimizingCard>()),
      controller_(new StepController(this)),
      truthTableDelegate_(new DigitEditDelegate(this)),
      cardDelegate_(new CardCellDelegate(legends_, this)),
      stepTexts_(BuiltInStepTexts()) {
  ui_->setupUi(this);
  move(508, 41);
  varMenuItems_ = {ui_->mi3vars, ui_->mi4vars, ui_->mi5vars, ui_->mi6vars, ui_->mi7vars};
  // Comes before ConnectSignals: setModel gives the view a new selection model, and the connection
  // to currentChanged has to be made to that one.
  ui_->sgTable->setModel(&controller_->Model());
  SetUpControls();
  ConnectSignals();

  // The toggled signal tells of changes only, so the mark that the menu entry starts with is
  // handed over here.
  controller_->SetRandomFunction(ui_->miRandom->isChecked());
  SetDefaultLegends(legends_);
  LoadStepTexts(stepTexts_, messageDirectory);
  // Needs the signals connected and the step texts loaded, since BuildTable and ShowStep are
  // reached through those signals and ShowStep takes its text from stepTexts_.
  SetVarCount(4);
  form2_ = new TForm2(this);
}

// Defined here, where ui_Main.h makes the type held by the unique_ptr complete.
TfmMinimizingCard::~TfmMinimizingCard() = default;

// A new palette of the application (a new desktop theme) reaches the window's active
// colours; the inactive ones follow them.
void TfmMinimizingCard::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // setPalette sends another PaletteChange; the comparison ends that chain once the active and
  // inactive colours agree.
  if (event->type() == QEvent::PaletteChange &&
      !palette().isEqual(QPalette::Active, QPalette::Inactive)) {
    setPalette(WithOneLook(palette()));
  }
}

void TfmMinimizingCard::SetUpControls() {
  setFont(PixelFont(11, false));
  setPalette(WithOneLook(palette()));
  ui_->meInfo->setFont(PixelFont(13, true));
  ui_->sgTable->setFont(PixelFont(16, true));
  cbxPauseClick(nullptr);  // the pause box starts disabled, with the button face behind it

  // Only the middle pane, the grid, has a stretch factor, so it takes up a change of the window's
  // height while the top panel and the answers keep theirs.
  ui_->Splitter1->setStretchFactor(0, 0);
  ui_->Splitter1->setStretchFactor(1, 1);
  ui_->Splitter1->setStretchFactor(2, 0);
  // The 0 for the answer panel is what ShowAnswerPanel later reads as a panel without a height
  // yet.
  ui_->Splitter1->setSizes({kTopPanelHeight, height(), 0});
  ui_->pnAnswers->SetModel(&controller_->Answers());
  ui_->pnAnswers->hide();  // shown with the answers
  ui_->Splitter2->setStretchFactor(0, 0);
  ui_->Splitter2->setStretchFactor(1, 1);
  ui_->Splitter2->setSizes({kLeftPanelWidth, width()});

  FixedCellsTable* grid = ui_->sgTable;
  grid->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  grid->verticalHeader()->setDefaultSectionSize(CardRowHeight(grid->font()));
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfmMinimizingCard::ConnectSignals() {
  connect(ui_->bnExit, &QPushButton::clicked, this, &TfmMinimizingCard::bnExitClick);
  connect(ui_->miExit1, &QAction::triggered, this, &TfmMinimizingCard::bnExitClick);
  connect(ui_->miExit2, &QAction::triggered, this, &TfmMinimizingCard::bnExitClick);
  connect(ui_->bnContinue, &QPushButton::clicked, this, &TfmMinimizingCard::bnContinueClick);
  connect(ui_->miNext, &QAction::triggered, this, &TfmMinimizingCard::bnContinueClick);
  connect(ui_->bnBack, &QPushButton::clicked, this, &TfmMinimizingCard::bnBackClick);
  connect(ui_->miBack, &QAction::triggered, this, &TfmMinimizingCard::bnBackClick);
  connect(ui_->bnStart, &QPushButton::clicked, this, &TfmMinimizingCard::bnStartClick);
  connect(ui_->miStart, &QAction::triggered, this, &TfmMinimizingCard::bnStartClick);
  connect(ui_->seVarsAmo, &SpinEdit::changed, this, &TfmMinimizingCard::seVarsAmoChange);
  for (QAction* item : varMenuItems_) {
    // The lambda carries its own entry along, as mi7varsClick tells the count by comparing the
    // sender with the list.
    connect(item, &QAction::triggered, this, [this, item] { mi7varsClick(item); });
  }
  // The check box's toggled signal also follows a change made by the program, as a
  // click does.
  connect(ui_->cbxPause, &QCheckBox::toggled, this, [this] { cbxPauseClick(ui_->cbxPause); });
  // Listens to triggered, which setChecked does not emit, so the mark that cbxPauseClick sets on
  // this entry does not call it again.
  connect(ui_->miPause5, &QAction::triggered, this, [this] { cbxPauseClick(ui_->miPause5); });
  connect(ui_->sePause, &SpinEdit::changed, this, &TfmMinimizingCard::sePauseChange);
  connect(ui_->miRandom, &QAction::toggled, controller_, &StepController::SetRandomFunction);
  connect(&controller_->Timer(), &QTimer::timeout, this, &TfmMinimizingCard::Timer1Timer);
  connect(ui_->miSetFnNum, &QAction::triggered, this, &TfmMinimizingCard::miSetFnNumClick);
  connect(ui_->miSetFormula, &QAction::triggered, this, &TfmMinimizingCard::miSetFormulaClick);
  connect(ui_->miLegends, &QAction::triggered, this, &TfmMinimizingCard::miLegendsClick);
  connect(ui_->miSavePicture, &QAction::triggered, this, &TfmMinimizingCard::miSavePictureClick);
  connect(ui_->miCopyAnswers, &QAction::triggered, this, &TfmMinimizingCard::miCopyAnswersClick);
  connect(ui_->miPrint, &QAction::triggered, this, &TfmMinimizingCard::miPrintClick);
  // The answers can be copied once step 10 has listed them.
  connect(controller_, &StepController::StepRan, this, [this] {
    ui_->miCopyAnswers->setEnabled(controller_->GetMethod().Finished() && !Answers().empty());
  });
  connect(ui_->sgTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TfmMinimizingCard::sgTableSelectCell);
  connect(ui_->pnAnswers, &AnswerPanel::AnswerChosen, this, &TfmMinimizingCard::lvAnswersChoose);
  connect(ui_->pnAnswers, &AnswerPanel::AnswerCopyRequested, this,
          &TfmMinimizingCard::lvAnswersCopy);
  connect(controller_, &StepController::TableShown, this, &TfmMinimizingCard::BuildTable);
  // Qt calls slots in the order of connection. ShowStep may wait in a message box, so the handler
  // above has set the copy entry by then.
  connect(controller_, &StepController::StepRan, this, &TfmMinimizingCard::ShowStep);
}

void TfmMinimizingCard::SetCellDelegate(QAbstractItemDelegate* delegate) {
  ui_->sgTable->SetCellDelegate(delegate);
}

void TfmMinimizingCard::SetVarCount(std::uint8_t n) {
  controller_->Restart(n);
  // Writing the count limits it to the spin edit's range; when that changes the shown
  // text, the change event runs SetVarCount again, whole, with the limited count.
  ui_->seVarsAmo->SetValue(GetCard().VarCount);
  // Read from the card again, not taken from n: the nested call may have restarted it with the
  // limited count.
  const std::uint8_t count = GetCard().VarCount;
  // Counts 3 to 7 map to entries 0 to 4; another count has no entry and leaves the marks alone.
  // setChecked emits no triggered, so mi7varsClick does not restart the card a second time.
  if (count >= 3 && count <= 7 && !varMenuItems_[count - 3]->isChecked()) {
    varMenuItems_[count - 3]->setChecked(true);
  }
  RunStep(0);
}

void TfmMinimizingCard::ShowStep(std::int32_t step) {
  const bool canGoBack = controller_->CanGoBack();
  ui_->bnBack->setEnabled(canGoBack);
  ui_->miBack->setEnabled(canGoBack);
  // Comes before the message box below, so that the grid already has its final height when the
  // box's event loop paints it.
  ShowAnswerPanel(step == StepFinished);
  bool boxShown = false;
  if (step == StepFinished) {
    // A text here says why the answers are not listed; it then takes the place of both the list in
    // the memo and the message box.
    const QString unlisted = UnlistedAnswersText(controller_->GetMethod().Outcome());
    if (!unlisted.isEmpty()) {
      ShowMemoText(unlisted);
    } else {
      ShowMemoText(AnswerMemoText(Answers()));  // one replacement, however many
      // The message box's own event loop paints the card under it, at the size that
      // the answer panel leaves it; no second painting follows.
      QMessageBox::information(
          this, windowTitle(),
          QStringLiteral("Ответ получен! Всего вариантов: %1").arg(Answers().size()));
      boxShown = true;
    }
  }
  if (!boxShown) ui_->sgTable->RepaintNow();
  // A step with no text, or one outside the table, leaves the memo as it is, including an answer
  // text just put there.
  if (step >= 0 && step < StepTextCount && !stepTexts_[step].isEmpty()) {
    ShowMemoText(MemoText(stepTexts_[step]));
  }
}

// The panel takes its height from the grid the first time it shows; after that it
// keeps what the user made of it.
void TfmMinimizingCard::ShowAnswerPanel(bool shown) {
  AnswerPanel* panel = ui_->pnAnswers;
  if (shown) {
    const int count = controller_->Answers().rowCount();
    panel->ShowCount(count, count > 0);
  }
  // Index -1 and an empty answer clear the legend, as no answer is chosen after a step.
  panel->ShowLegend(-1, {}, GetCard().TopBit);
  // Unequal means that the panel is already as wanted: hidden with shown false, or the reverse.
  // isHidden() is used because isVisible() is also false while the window itself has not been
  // shown, as during the constructor.
  if (panel->isHidden() != shown) return;
  panel->setVisible(shown);
  QList<int> sizes = ui_->Splitter1->sizes();
  if (shown && sizes.size() == 3 && sizes[2] == 0) {
    // The panel takes at most half of the grid's height: from 500 pixels it gets 170 and leaves
    // 330, from 200 it gets 100.
    sizes[2] = std::min(kAnswerPanelHeight, sizes[1] / 2);
    sizes[1] -= sizes[2];
    ui_->Splitter1->setSizes(sizes);
  }
}

void TfmMinimizingCard::ShowMemoText(const QString& text) {
  ui_->meInfo->setPlainText(text);
}

void TfmMinimizingCard::BuildTable(TTableMode mode) {
  FixedCellsTable* grid = ui_->sgTable;
  const Card& card = GetCard();
  if (mode == tmTruthTable) {
    // In the truth table the header row and the variables' columns are fixed, so editing is left
    // to the function column that follows them. The card fixes its first row and column and allows
    // no editing.
    grid->SetFixedCells(1, card.VarCount);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    SetCellDelegate(truthTableDelegate_);
  } else {
    grid->SetFixedCells(1, 1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetCellDelegate(cardDelegate_);
  }
  // A fresh grid: the current cell alone is selected, nothing of an earlier one. The
  // program moves it, not the user, so no value is normalised: Back shows the column
  // as step 1 read it.
  const QModelIndex current = grid->model()->index(1, mode == tmTruthTable ? card.VarCount : 1);
  // setCurrentIndex emits currentChanged before it returns, so the flag has to be up around this
  // one call for sgTableSelectCell to ignore it.
  buildingTable_ = true;
  grid->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  buildingTable_ = false;
  FitColumnWidths();
  ShowFunctionNumber();
}

// Widths come from the header row alone, with two spaces added for margin, and are handed over in
// a single call.
void TfmMinimizingCard::FitColumnWidths() {
  FixedCellsTable* grid = ui_->sgTable;
  const QFontMetrics metrics(grid->font());
  const QAbstractItemModel* model = grid->model();
  QList<int> widths;
  for (int column = 0; column < model->columnCount(); ++column) {
    const QString header = model->index(0, column).data().toString();
    widths.append(metrics.horizontalAdvance(header + QStringLiteral("  ")));
  }
  grid->SetColumnWidths(widths);
}

void TfmMinimizingCard::ShowFunctionNumber() {
  const CardGridModel& model = controller_->Model();
  const auto rows = static_cast<unsigned>(model.FunctionTexts().size());
  ui_->lbFnNumber->setText(QString::number(FunctionNumber(model.FunctionColumn(), rows)));
}

void TfmMinimizingCard::sgTableSelectCell(const QModelIndex& current, const QModelIndex& previous) {
  CardGridModel& model = controller_->Model();
  if (model.Mode() != tmTruthTable || buildingTable_) return;
  // Both the cell being left and the one being entered are brought to a normal value. This belongs
  // to the truth table; moving over the card changes nothing.
  model.NormaliseFunctionValue(previous.row(), previous.column());
  model.NormaliseFunctionValue(current.row(), current.column());
}

void TfmMinimizingCard::bnExitClick() {
  close();
}

void TfmMinimizingCard::bnContinueClick() {
  // With no step left, clearing the box reaches cbxPauseClick through toggled and so stops the
  // timer, which would otherwise go on calling this slot.
  if (!controller_->Next()) ui_->cbxPause->setChecked(false);
}

void TfmMinimizingCard::bnBackClick() {
  controller_->Back();
}

void TfmMinimizingCard::lvAnswersChoose(int index) {
  // Has to come first: ShowLegend takes the answer from the model, where ShowAnswer has just put
  // it.
  controller_->ShowAnswer(index);
  ui_->pnAnswers->ShowLegend(index, controller_->Model().ShownAnswer(), GetCard().TopBit);
}

void TfmMinimizingCard::bnStartClick() {
  // Starts afresh with the count in the spin edit, even when that count has not changed.
  seVarsAmoChange();
}

void TfmMinimizingCard::seVarsAmoChange() {
  SetVarCount(static_cast<std::uint8_t>(ui_->seVarsAmo->Value()));
}

void TfmMinimizingCard::mi7varsClick(QObject* sender) {
  for (std::uint8_t count = 3; count <= 7; ++count) {
    if (varMenuItems_[count - 3] == sender) {
      SetVarCount(count);
      return;
    }
  }
  SetVarCount(GetCard().VarCount);
}

// Keeps the check box, the menu entry, the timer and the pause field in one state. The sender's
// mark decides; a null sender, as in SetUpControls, means off.
void TfmMinimizingCard::cbxPauseClick(QObject* sender) {
  bool advance = false;
  if (sender == ui_->cbxPause) {
    advance = ui_->cbxPause->isChecked();
  } else if (sender == ui_->miPause5) {
    advance = ui_->miPause5->isChecked();  // the entry has already inverted its mark
  }
  // If this changes the box, toggled calls the slot again with the box as sender and the same
  // value. That inner pass sets the menu entry and the timer, and the outer one then finds nothing
  // left to change.
  ui_->cbxPause->setChecked(advance);
  ui_->miPause5->setChecked(advance);
  QTimer& timer = controller_->Timer();
  // Calling start() on a running timer would begin its interval again, so a running one is left
  // alone.
  if (advance && !timer.isActive()) timer.start();
  if (!advance) timer.stop();

  const bool pauseEditable = ui_->cbxPause->isChecked();
  ui_->sePause->setEnabled(pauseEditable);
  QPalette palette = ui_->sePause->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(pauseEditable ? QPalette::Base
                                                                               : QPalette::Button));
  ui_->sePause->setPalette(palette);
}

void TfmMinimizingCard::sePauseChange() {
  QTimer& timer = controller_->Timer();
  timer.stop();
  // The field is in seconds, the timer in milliseconds: 2 gives 2001. The extra 1 keeps a pause of
  // 0 from becoming a zero interval, which would fire on each turn of the event loop.
  timer.setInterval(ui_->sePause->Value() * 1000 + 1);
  timer.start();
}

void TfmMinimizingCard::Timer1Timer() {
  bnContinueClick();
}

void TfmMinimizingCard::miSetFnNumClick() {
  const unsigned varCount = GetCard().VarCount;
  const std::uint64_t top = TopFunctionNumber(varCount);
  // The draw is widened to 64 bits before 1 is added, so the sum cannot wrap round to 0.
  const std::uint64_t proposed =
      std::uint64_t{controller_->Random().RandomBelow(static_cast<std::uint32_t>(top))} + 1;
  const QString proposedText = QString::number(proposed);

  QInputDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Введите номер функции"));
  dialog.setLabelText(FunctionNumberPrompt(varCount, top));
  dialog.setTextValue(proposedText);
  // Cancelling does not keep the present function: the proposed random number is then used as if
  // it had been entered.
  const QString answer = dialog.exec() == QDialog::Accepted ? dialog.textValue() : proposedText;
  const auto number = static_cast<std::uint64_t>(ReadFunctionNumber(answer, top));

  // The restart comes before the values are written, so they land in the new truth table, and the
  // row count below is read from the restarted card.
  bnStartClick();
  const unsigned rows = GetCard().CombCount;
  for (unsigned row = 0; row < rows; ++row) {
    controller_->Model().SetFunctionValue(static_cast<int>(row), FunctionBit(number, rows, row));
  }
  // The label was last set when the table was built, before these values were written.
  ShowFunctionNumber();
}

void TfmMinimizingCard::miSetFormulaClick() {
  FormulaDialog dialog(GetCard().VarCount, lastFormula_, this);
  // Cancelling leaves both the function and the remembered formula as they were, unlike the entry
  // by number.
  if (dialog.exec() != QDialog::Accepted || !dialog.Function()) return;
  lastFormula_ = dialog.Text();
  const TextFunction& function = *dialog.Function();
  // The formula may have another number of variables than the card. The card must take that number
  // unchanged, because the loop below indexes function.Column by the card's row count: 8 rows for
  // 3 variables, 16 for 4.
  SetVarCount(static_cast<std::uint8_t>(function.Vars));
  const unsigned rows = GetCard().CombCount;
  for (unsigned row = 0; row < rows; ++row) {
    controller_->Model().SetFunctionValue(static_cast<int>(row), function.Column[row]);
  }
  ShowFunctionNumber();
}

void TfmMinimizingCard::miLegendsClick() {
  if (form2_->EditLegends(legends_)) ui_->sgTable->RepaintNow();
}

void TfmMinimizingCard::miSavePictureClick() {
  // Proposed: the last picture's folder and format, the name of what the grid shows.
  const bool svg = QFileInfo(lastPictureName_).suffix().toLower() == QStringLiteral("svg");
  // An earlier picture saved as "a.SVG" makes the next proposal end in "svg", the suffix being
  // compared in lower case; with no earlier picture it is "png".
  const QString name = QStringLiteral("%1 %2.%3")
                           .arg(GetTableMode() == tmCard ? QStringLiteral("Карта")
                                                         : QStringLiteral("Таблица истинности"))
                           .arg(ui_->lbFnNumber->text())
                           .arg(svg ? QStringLiteral("svg") : QStringLiteral("png"));
  const QDir folder(lastPictureName_.isEmpty() ? QDir::currentPath()
                                               : QFileInfo(lastPictureName_).absolutePath());
  const QString chosen = SaveGridPictureAs(this, *ui_->sgTable, folder.filePath(name));
  // A cancelled dialog returns an empty name, and the folder and format of the last picture stay
  // remembered.
  if (!chosen.isEmpty()) lastPictureName_ = chosen;
}

void TfmMinimizingCard::miCopyAnswersClick() {
  // The same condition that enables the menu entry, checked again so that a call by another way
  // cannot put an empty list on the clipboard.
  if (!controller_->GetMethod().Finished() || Answers().empty()) return;
  QGuiApplication::clipboard()->setMimeData(AnswersMimeData(Answers()));
}

void TfmMinimizingCard::lvAnswersCopy(int index) {
  const AnswerListModel& listed = controller_->Answers();
  if (index < 0 || index >= listed.rowCount()) return;
  // A list of one answer, so a single copy goes through the same conversion as copying all of
  // them.
  QGuiApplication::clipboard()->setMimeData(AnswersMimeData({listed.Answer(index)}));
}

void TfmMinimizingCard::miPrintClick() {
  PrintCardWithDialog(this, *controller_, *ui_->sgTable);
}

}  // namespace mincard
