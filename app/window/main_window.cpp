#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QSignalBlocker>
#include <algorithm>

#include "app/files/file_dialog.h"
#include "app/grid/card_cell_delegate.h"
#include "app/grid/digit_edit_delegate.h"
#include "app/language/window_language.h"
#include "app/map/map_binding.h"
#include "app/texts/answer_memo.h"
#include "app/texts/form_title.h"
#include "app/texts/shown_notation.h"
#include "app/texts/step_texts.h"
#include "app/window/answer_list_model.h"
#include "app/window/answer_panel.h"
#include "app/window/answers_box.h"
#include "app/window/file_commands.h"
#include "app/window/formula_dialog.h"
#include "app/window/function_number_dialog.h"
#include "app/window/history_commands.h"
#include "app/window/legend_choice.h"
#include "app/window/mark_legend.h"
#include "app/window/menu_key.h"
#include "app/window/notation_menu.h"
#include "app/window/one_look_palette.h"
#include "app/window/practice_commands.h"
#include "app/window/settings_dialog.h"
#include "app/window/settings_trouble_note.h"
#include "entry/function_number.h"
#include "texts/answer_phrases.h"
#include "texts/function_phrases.h"
#include "ui_main_window.h"

namespace mincard {

namespace {

constexpr int kLeftPanelWidth = 164;
constexpr int kAnswerPanelHeight = 170;
constexpr std::size_t kMemoAnswers = 1000;

}  // namespace

MainWindow::MainWindow(const QStringList& messageFolders, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      session_(new WindowSession(this)),
      gridModel_(new CardGridModel(*session_, this)),
      answerModel_(new AnswerListModel(*session_, this)),
      truthTableDelegate_(new DigitEditDelegate(FunctionValueCharacters(), this)),
      cardDelegate_(new CardCellDelegate(legends_, this)) {
  ui_->setupUi(this);
  move(508, 41);
  varMenuItems_ = {ui_->vars3Action, ui_->vars4Action, ui_->vars5Action, ui_->vars6Action,
                   ui_->vars7Action};
  ui_->grid->setModel(gridModel_);
  SetUpControls();
  ConnectSignals();

  TakeStartFunction();
  SetDefaultLegends(legends_);
  ui_->markLegend->ShowLegends(legends_);
  map_ = new MapBinding(*session_, *gridModel_, *ui_->grid, *ui_->mapView, legends_,
                        *ui_->mapAction, this);
  LoadStepTexts(*session_, messageFolders);
  SetUpLargeCards();
  SetVarCount(4);
  settingsDialog_ = new SettingsDialog(this);
  NoteSettingsTrouble(*this);
  ListQtsFileModelsWithoutReading();
}

MainWindow::~MainWindow() = default;

// A new palette of the application (a new desktop theme) reaches the window's active
// colours; the inactive ones follow them. A new language reaches every text.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange &&
      !palette().isEqual(QPalette::Active, QPalette::Inactive)) {
    setPalette(WithOneLook(palette()));
  }
  if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void MainWindow::SetUpControls() {
  setFont(LayoutFont(11, false));
  setPalette(WithOneLook(palette()));
  SetAutoAdvance(nullptr);  // the pause box starts disabled, with the button face behind it
  ui_->pauseBox->SetValue(kDefaultPauseSeconds);
  TakePauseLength();  // the timer and the menu entry take what the box shows

  ui_->mainSplitter->setStretchFactor(0, 0);
  ui_->mainSplitter->setStretchFactor(1, 1);
  ui_->mainSplitter->setStretchFactor(2, 0);
  ui_->mainSplitter->setSizes({kTopPanelHeight, height(), 0});
  ui_->answerPanel->SetModel(answerModel_);
  ui_->answerPanel->hide();  // shown with the answers
  ui_->topSplitter->setStretchFactor(0, 0);
  ui_->topSplitter->setStretchFactor(1, 1);
  ui_->topSplitter->setSizes({kLeftPanelWidth, width()});
  // The card takes what the window gains; the map keeps room for its smallest cells.
  ui_->cardMapSplitter->setStretchFactor(0, 1);
  ui_->cardMapSplitter->setStretchFactor(1, 0);

  FixedCellsTable* grid = ui_->grid;
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ShowLegendByChoice(*ui_->legendAction, *ui_->markLegend);
  SetUpLanguageMenu();
  SetUpZoom();
  NameControls();
}

void MainWindow::ConnectSignals() {
  connect(ui_->exitButton, &QPushButton::clicked, this, &MainWindow::Quit);
  connect(ui_->quitAction, &QAction::triggered, this, &MainWindow::Quit);
  connect(ui_->quitMenuAction, &QAction::triggered, this, &MainWindow::Quit);
  connect(ui_->nextButton, &QPushButton::clicked, this, &MainWindow::GoNext);
  connect(ui_->nextAction, &QAction::triggered, this, &MainWindow::GoNext);
  connect(ui_->backButton, &QPushButton::clicked, this, &MainWindow::GoBack);
  connect(ui_->backAction, &QAction::triggered, this, &MainWindow::GoBack);
  connect(ui_->restartButton, &QPushButton::clicked, this, &MainWindow::StartOver);
  connect(ui_->restartAction, &QAction::triggered, this, &MainWindow::StartOver);
  connect(ui_->varCountBox, &SpinEdit::changed, this, &MainWindow::TakeVarCountFromBox);
  for (QAction* item : varMenuItems_) {
    connect(item, &QAction::triggered, this, [this, item] { TakeVarCountFromMenu(item); });
  }
  // The check box's toggled signal also follows a change made by the program, as a
  // click does.
  connect(ui_->pauseCheck, &QCheckBox::toggled, this, [this] { SetAutoAdvance(ui_->pauseCheck); });
  connect(ui_->pauseAction, &QAction::triggered, this,
          [this] { SetAutoAdvance(ui_->pauseAction); });
  connect(ui_->pauseBox, &SpinEdit::changed, this, &MainWindow::TakePauseLength);
  connect(ui_->dnfAction, &QAction::triggered, this, [this] { ChooseForm(NormalForm::Dnf); });
  connect(ui_->cnfAction, &QAction::triggered, this, [this] { ChooseForm(NormalForm::Cnf); });
  // The two random functions exclude each other (their group); with neither, the sample.
  for (QAction* random : {ui_->randomAction, ui_->randomDontCareAction}) {
    connect(random, &QAction::toggled, this, &MainWindow::TakeStartFunction);
  }
  // The advance also stops by itself, when the method is finished.
  connect(session_, &WindowSession::AutoAdvanceChanged, ui_->pauseCheck, &QCheckBox::setChecked);
  connect(ui_->functionNumberAction, &QAction::triggered, this, &MainWindow::AskFunctionNumber);
  connect(ui_->formulaAction, &QAction::triggered, this, &MainWindow::AskFormula);
  connect(ui_->displaySettingsAction, &QAction::triggered, this, &MainWindow::EditDisplaySettings);
  connect(ui_->savePictureAction, &QAction::triggered, this, &MainWindow::SavePicture);
  connect(ui_->saveMapPictureAction, &QAction::triggered, this, &MainWindow::SaveMapPicture);
  connect(ui_->copyAnswersAction, &QAction::triggered, this, &MainWindow::CopyAnswers);
  connect(ui_->printAction, &QAction::triggered, this, &MainWindow::Print);
  connect(ui_->answerPanel, &AnswerPanel::AnswerChosen, session_, &WindowSession::ChooseAnswer);
  connect(ui_->answerPanel, &AnswerPanel::AnswerCopyRequested, this, &MainWindow::CopyAnswer);
  connect(session_, &WindowSession::Changed, this, &MainWindow::ShowChanges);
  files_ = new FileCommands(*this, *ui_->fileMenu, *session_,
                            [this] { return ui_->varCountBox->UpperLimit(); });
  connect(files_, &FileCommands::Opened, this, &MainWindow::ShowOpened);
  AddHistoryCommands(*this, *ui_->fileMenu, *session_);
  AddNotationMenu(*this, *ui_->viewMenu);
  connect(&NotationSwitch::Instance(), &NotationSwitch::Switched, this, [this] {
    if (session_->Get().Finished()) ShowAnswerMemo();
  });
  connect(ui_->largeCardsAction, &QAction::toggled, this, &MainWindow::TakeLargeCards);
  connect(session_, &WindowSession::SearchStarted, this, &MainWindow::ShowSearchStarted);
  connect(session_, &WindowSession::SearchProgressed, this, &MainWindow::ShowSearchProgress);
  connect(session_, &WindowSession::SearchEnded, this, &MainWindow::ShowSearchEnded);
  connect(ui_->cancelSearchButton, &QPushButton::clicked, session_, &WindowSession::CancelSearch);
  AddMenuKey(*this);
  AddPracticeCommands(*this, *ui_->fileMenu, *ui_->methodMenu, *session_,
                      {*ui_->grid, *ui_->mapView});
}

void MainWindow::SetCellDelegate(QAbstractItemDelegate* delegate) {
  ui_->grid->SetCellDelegate(delegate);
}

std::uint8_t MainWindow::ShowVarCount(std::uint8_t n) {
  SpinEdit* box = ui_->varCountBox;
  const auto count =
      static_cast<std::uint8_t>(std::clamp<int>(n, box->LowerLimit(), box->UpperLimit()));
  {
    // The box shows the count that the window takes; its change signal would take the
    // count again.
    const QSignalBlocker quiet(box);
    box->SetValue(count);
  }
  if (count >= 3 && count <= 7 && !varMenuItems_[count - 3]->isChecked()) {
    varMenuItems_[count - 3]->setChecked(true);
  }
  return count;
}

void MainWindow::SetVarCount(std::uint8_t n) {
  if (!files_->LetGo()) {
    ShowVarCount(static_cast<std::uint8_t>(session_->Get().VarCount()));  // the box as it was
    return;
  }
  session_->SetVarCount(ShowVarCount(n));
  files_->TakeFresh();  // the program's sample or random function
}

void MainWindow::StartWith(const BooleanFunction& function) {
  TakeFunction(function);
  files_->TakeFresh();
}

void MainWindow::TakeFunction(const BooleanFunction& function) {
  files_->Detach();
  ShowVarCount(static_cast<std::uint8_t>(function.VarCount()));
  session_->StartWith(function);
}

bool MainWindow::OpenFile(const QString& fileName) {
  return files_->Open(fileName);
}

void MainWindow::ShowOpened(const BooleanFunction& function, std::optional<NormalForm> form) {
  if (form) {
    ui_->dnfAction->setChecked(*form == NormalForm::Dnf);
    ui_->cnfAction->setChecked(*form == NormalForm::Cnf);
    ChooseForm(*form);
  }
  ShowVarCount(static_cast<std::uint8_t>(function.VarCount()));
  session_->StartWith(function);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (files_->LetGo()) {
    QMainWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void MainWindow::ShowChanges(const Changes& changes) {
  const Session& shown = session_->Get();
  if (changes.Table) {
    ShowVarCount(static_cast<std::uint8_t>(shown.VarCount()));  // an undone count, too
    BuildTable(GetTableMode());
  }
  if (changes.Function && !changes.Table) ShowFunctionNumber();
  if (changes.StepRan) {
    // The answers can be copied once step 10 has listed them.
    ui_->copyAnswersAction->setEnabled(shown.Finished() && !Answers().empty());
    ShowStep(shown.CurrentStep());
  } else if (changes.Chosen) {
    ShowChosenAnswer(shown.ChosenAnswer());
  }
}

void MainWindow::ShowStep(Step step) {
  const Session& shown = session_->Get();
  const bool canGoBack = shown.CanGoBack();
  ui_->backButton->setEnabled(canGoBack);
  ui_->backAction->setEnabled(canGoBack);
  const bool canGoOn = !shown.Finished();
  ui_->nextButton->setEnabled(canGoOn);
  ui_->nextAction->setEnabled(canGoOn);
  ShowAnswerPanel(step == kLastStep);
  bool boxShown = false;
  if (step == kLastStep && ShowAnswerMemo()) {
    // The message box's own event loop paints the card under it, at the size that
    // the answer panel leaves it; no second painting follows.
    // An incomplete list is announced with why it is incomplete.
    QStringList lines;
    for (const Message& note : session_->Get().SearchNotes()) {
      lines << QString::fromStdString(note.In(UiLanguage()));
    }
    if (lines.isEmpty()) {
      lines
          << QString::fromStdString(Message(kAnswersFound).In(UiLanguage())).arg(Answers().size());
    }
    ShowAnswersBox(*this, lines.join(QChar('\n')), *ui_->grid->viewport(), *ui_->mapView);
    boxShown = true;
  }
  if (!boxShown) ui_->grid->RepaintNow();
  ShowStepText();
  KeepStepInSight();
}

bool MainWindow::ShowAnswerMemo() {
  const Session& shown = session_->Get();
  const QString unlisted = UnlistedAnswersText(shown.Outcome());
  // A text box lays out a long text slowly: a large card's memo holds the first answers.
  const std::size_t most = shown.VarCount() >= kSearchApartVars ? kMemoAnswers : SIZE_MAX;
  const std::vector<Message> notes = shown.SearchNotes();
  ShowMemoText(unlisted.isEmpty() ? AnswerMemoText(Answers(), notes, most)
                                  : unlisted);  // one replacement
  return unlisted.isEmpty();
}

void MainWindow::ShowStepText() {
  const StepExplanation explanation = session_->Get().Explanation(UiLanguage());
  QStringList lines;
  for (const std::string& line : explanation.Lines) lines << QString::fromStdString(line);
  if (!explanation.DontCareNote.empty()) {
    lines << QString::fromUtf8(explanation.DontCareNote.data(),
                               static_cast<qsizetype>(explanation.DontCareNote.size()));
  }
  if (!lines.isEmpty()) ShowMemoText(lines.join(QChar('\n')));
}

// The panel takes its height from the grid the first time it shows; after that it
// keeps what the user made of it.
void MainWindow::ShowAnswerPanel(bool shown) {
  AnswerPanel* panel = ui_->answerPanel;
  if (shown) {
    const auto count = static_cast<int>(Answers().size());
    panel->ShowCount(count, count > 0);
  }
  panel->ShowLegend(-1, {}, GetCard().TopBit, session_->Get().Form());
  if (panel->isHidden() != shown) return;
  panel->setVisible(shown);
  QList<int> sizes = ui_->mainSplitter->sizes();
  if (shown && sizes.size() == 3 && sizes[2] == 0) {
    sizes[2] = std::min(kAnswerPanelHeight, sizes[1] / 2);
    sizes[1] -= sizes[2];
    ui_->mainSplitter->setSizes(sizes);
  }
}

void MainWindow::ShowMemoText(const QString& text) {
  ui_->stepText->setPlainText(text);
}

void MainWindow::BuildTable(TableMode mode) {
  FixedCellsTable* grid = ui_->grid;
  const Card& card = GetCard();
  if (mode == TableMode::TruthTable) {
    grid->SetFixedCells(1, card.VarCount);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    SetCellDelegate(truthTableDelegate_);
  } else {
    grid->SetFixedCells(1, 1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetCellDelegate(cardDelegate_);
  }
  // A fresh grid: the current cell alone is selected, nothing of an earlier one.
  const QModelIndex current =
      grid->model()->index(1, mode == TableMode::TruthTable ? card.VarCount : 1);
  grid->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  FitColumnWidths();
  ShowFunctionNumber();
}

void MainWindow::FitColumnWidths() {
  FixedCellsTable* grid = ui_->grid;
  const QFontMetrics metrics(grid->font());
  const QAbstractItemModel* model = grid->model();
  QList<int> widths;
  for (int column = 0; column < model->columnCount(); ++column) {
    const QString header = model->index(0, column).data().toString();
    widths.append(metrics.horizontalAdvance(header + QStringLiteral("  ")));
  }
  grid->SetColumnWidths(widths);
}

// A function with don't-care rows has no number: the place of the number says how many
// such rows it has. Nor has a function of seven variables, whose number would pass 2^64:
// the place says how many variables it has, and no number is asked for.
void MainWindow::ShowFunctionNumber() {
  const BooleanFunction& function = session_->Get().Function();
  const auto dontCares = static_cast<int>(function.DontCares().count());
  const bool numbered = FunctionNumber(function).has_value();
  const bool tooLarge = function.VarCount() > kMaxNumberedVars;
  ui_->functionNumberAction->setEnabled(!tooLarge);
  ui_->functionNumberCaption->setVisible(numbered);
  const Message why = tooLarge ? Counted(kTooManyVariablesCount, function.VarCount())
                               : Counted(kDontCareRowsCount, dontCares);
  ui_->functionNumberLabel->setText(
      numbered ? FunctionNumberText(function)
               : QString::fromStdString(Fill(kNoNumber, {why}).In(UiLanguage())));
}

void MainWindow::TakeStartFunction() {
  session_->SetStartFunction(ui_->randomAction->isChecked() ? StartFunction::Random
                             : ui_->randomDontCareAction->isChecked()
                                 ? StartFunction::RandomWithDontCares
                                 : StartFunction::Sample);
}

void MainWindow::Quit() {
  close();
}

void MainWindow::GoNext() {
  session_->Next();
}

void MainWindow::GoBack() {
  session_->Back();
}

void MainWindow::ShowChosenAnswer(int index) {
  const Session& shown = session_->Get();
  ui_->answerPanel->ShowLegend(index, shown.Framed(), GetCard().TopBit, shown.Form());
}

// Step 0 again with the function the method was last given; a random function is drawn
// anew.
void MainWindow::StartOver() {
  // A random start function is a new function.
  const bool drawn = ui_->randomAction->isChecked() || ui_->randomDontCareAction->isChecked();
  if (drawn && !files_->LetGo()) return;
  session_->Restart();
  if (drawn) files_->TakeFresh();
}

// The same function as StartOver would take, even a random one: the form is what changes.
void MainWindow::ChooseForm(NormalForm form) {
  if (form == session_->Get().Form()) return;
  ui_->markLegend->ShowForm(form);
  setWindowTitle(FormTitle(form));
  session_->SetForm(form);
}

void MainWindow::TakeVarCountFromBox() {
  SetVarCount(static_cast<std::uint8_t>(ui_->varCountBox->value()));
}

void MainWindow::TakeVarCountFromMenu(QObject* sender) {
  for (std::uint8_t count = 3; count <= 7; ++count) {
    if (varMenuItems_[count - 3] == sender) {
      SetVarCount(count);
      return;
    }
  }
  SetVarCount(GetCard().VarCount);
}

void MainWindow::SetAutoAdvance(QObject* sender) {
  bool advance = false;
  if (sender == ui_->pauseCheck) {
    advance = ui_->pauseCheck->isChecked();
  } else if (sender == ui_->pauseAction) {
    advance = ui_->pauseAction->isChecked();  // the entry has already inverted its mark
  }
  ui_->pauseCheck->setChecked(advance);
  ui_->pauseAction->setChecked(advance);
  session_->SetAutoAdvance(advance);

  const bool pauseEditable = ui_->pauseCheck->isChecked();
  ui_->pauseBox->setEnabled(pauseEditable);
  QPalette palette = ui_->pauseBox->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(pauseEditable ? QPalette::Base
                                                                               : QPalette::Button));
  ui_->pauseBox->setPalette(palette);
}

void MainWindow::TakePauseLength() {
  const int seconds = ui_->pauseBox->value();
  session_->SetPause(seconds);
  ShowPauseLength();
}

void MainWindow::AskFunctionNumber() {
  const unsigned varCount = GetCard().VarCount;
  if (!files_->LetGo()) return;
  FunctionNumberDialog dialog(varCount, session_->ProposeFunctionNumber(), this);
  if (dialog.exec() != QDialog::Accepted || !dialog.Number()) return;
  TakeFunction(FunctionWithNumber(static_cast<int>(varCount), *dialog.Number()));
}

void MainWindow::AskFormula() {
  if (!files_->LetGo()) return;
  FormulaDialog dialog(GetCard().VarCount, lastFormula_, this);
  if (dialog.exec() != QDialog::Accepted || !dialog.Function()) return;
  lastFormula_ = dialog.Text();
  TakeFunction(*dialog.Function());
}

void MainWindow::EditDisplaySettings() {
  if (!settingsDialog_->EditLegends(legends_)) return;
  ui_->markLegend->ShowLegends(legends_);
  ui_->grid->RepaintNow();
  map_->Refresh();  // the unique conjunctions' loops take their category's colour
}

}  // namespace mincard
