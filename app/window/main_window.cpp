/*
 * Builds the main window and turns its controls into calls on one WindowSession. A button, a menu
 * entry or a typed cell reaches the session, often through a handler here; the session's Changed
 * signal then comes back to ShowChanges, so GoNext and GoBack draw nothing themselves. The grid's
 * models, the map and the panels follow that same session. Construction has a fixed order: the
 * controls are set before their signals are connected, and the variable count is set near the end.
 * Closing, a new variable count and a restart with a random function first ask FileCommands
 * through LetGo.
 */
#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include "app/files/file_dialog.h"
#include "app/files/settings_store.h"
#include "app/grid/card_cell_delegate.h"
#include "app/grid/digit_edit_delegate.h"
#include "app/grid/header_row_model.h"
#include "app/language/window_language.h"
#include "app/map/map_binding.h"
#include "app/texts/step_texts.h"
#include "app/window/answer_list_model.h"
#include "app/window/answer_panel.h"
#include "app/window/file_commands.h"
#include "app/window/history_commands.h"
#include "app/window/language_keys.h"
#include "app/window/legend_choice.h"
#include "app/window/mark_legend.h"
#include "app/window/menu_key.h"
#include "app/window/notation_menu.h"
#include "app/window/one_look_palette.h"
#include "app/window/practice_commands.h"
#include "app/window/search_limits_command.h"
#include "app/window/settings_dialog.h"
#include "app/window/settings_trouble_note.h"
#include "app/window/step_text_box.h"
#include "ui_main_window.h"

namespace mincard {

namespace {

constexpr int kLeftPanelWidth = 164;

}  // namespace

// Members are initialised in the order the header declares them: the session comes before the
// models that take it, and gridModel_ before the HeaderRowModel that is made from it.
MainWindow::MainWindow(const QStringList& messageFolders, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      session_(new WindowSession(this)),
      gridModel_(new CardGridModel(*session_, this)),
      gridCells_(new HeaderRowModel(*gridModel_, this)),
      answerModel_(new AnswerListModel(*session_, this)),
      truthTableDelegate_(new DigitEditDelegate(FunctionValueCharacters(), this)),
      cardDelegate_(new CardCellDelegate(legends_, this)) {
  ui_->setupUi(this);
  move(508, 41);
  // Entry i stands for i + 3 variables, which ShowVarCount and TakeVarCountFromMenu both count on:
  // the 4 variables of the start belong to entry 1, vars4Action.
  varMenuItems_ = {ui_->vars3Action, ui_->vars4Action, ui_->vars5Action, ui_->vars6Action,
                   ui_->vars7Action};
  ui_->grid->setModel(gridCells_);
  // The panels follow the session before the window does: the window's handler of the last
  // step opens a message box over them, and they are to show that step under it.
  ui_->stepText->Follow(*session_);
  ui_->answerPanel->Follow(*session_);
  ui_->markLegend->Follow(*session_);
  const ProgramSettings stored = StoredSettings();
  SetUpControls(stored);
  // Needs SetUpControls to have run, since the zoom and full screen actions are null before it; it
  // also makes files_, which SetVarCount below uses at once.
  ConnectSignals();

  // The random entries report only later toggles, so their starting state is handed to the session
  // here, before SetVarCount restarts the method.
  TakeStartFunction();
  SetDefaultLegends(legends_);
  ui_->markLegend->ShowLegends(legends_);
  map_ = new MapBinding(*session_, *gridModel_, *ui_->grid, *ui_->mapView, legends_,
                        *ui_->mapAction, stored.MapShown.value_or(true), this);
  LoadStepTexts(*session_, messageFolders);
  SetUpLargeCards(stored);
  session_->SetSearchLimits(SearchLimitsOf(stored));
  SetVarCount(4);
  NoteSettingsTrouble(*this);
  ListQtsFileModelsWithoutReading();
}

// Defaulted here and not in the header, because unique_ptr can delete Ui::MainWindow only where
// ui_main_window.h makes that type complete.
MainWindow::~MainWindow() = default;

// A new palette of the application (a new desktop theme) reaches the window's active
// colours; the inactive ones follow them. A new language reaches every text.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // setPalette sends a PaletteChange of its own, which comes back here; the comparison ends that
  // round once the active and inactive colours are equal.
  if (event->type() == QEvent::PaletteChange &&
      !palette().isEqual(QPalette::Active, QPalette::Inactive)) {
    setPalette(WithOneLook(palette()));
  }
  if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void MainWindow::SetUpControls(const ProgramSettings& stored) {
  setFont(LayoutFont(11, false));
  setPalette(WithOneLook(palette()));
  SetAutoAdvance(false);  // the pause box starts disabled, with the button face behind it
  ui_->pauseBox->SetValue(kDefaultPauseSeconds);
  // Called by hand because the box's changed signal is connected only later, in ConnectSignals.
  TakePauseLength();  // the timer and the menu entry take what the box shows

  ui_->mainSplitter->setStretchFactor(0, 0);
  ui_->mainSplitter->setStretchFactor(1, 1);
  ui_->mainSplitter->setStretchFactor(2, 0);
  // The middle part asks for the whole window height and the answers for none; QSplitter fits the
  // three numbers to the room it really has.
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
  ShowLegendByChoice(*ui_->legendAction, *ui_->markLegend, stored.LegendShown.value_or(true));
  ShowLanguageChecked();
  SetUpZoom(stored);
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
  connect(ui_->varCountGroup, &QActionGroup::triggered, this, &MainWindow::TakeVarCountFromMenu);
  // The check box's toggled signal also follows a change made by the program, as a
  // click does.
  connect(ui_->pauseCheck, &QCheckBox::toggled, this, &MainWindow::SetAutoAdvance);
  // triggered, unlike toggled, does not follow setChecked, so SetAutoAdvance can check the entry
  // without being called again by it.
  connect(ui_->pauseAction, &QAction::triggered, this, &MainWindow::SetAutoAdvance);
  connect(ui_->pauseBox, &SpinEdit::changed, this, &MainWindow::TakePauseLength);
  connect(ui_->dnfAction, &QAction::triggered, this, &MainWindow::ChooseDnf);
  connect(ui_->cnfAction, &QAction::triggered, this, &MainWindow::ChooseCnf);
  // The two random functions exclude each other (their group); with neither, the sample.
  for (QAction* random : {ui_->randomAction, ui_->randomDontCareAction}) {
    // Moving from one random entry to the other toggles both; the handler reads both states each
    // time, so the order of the two signals does not matter.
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
  connect(gridModel_, &CardGridModel::RowValueTyped, session_, &WindowSession::SetRowValue);
  connect(ui_->largeCardsAction, &QAction::toggled, this, &MainWindow::TakeLargeCards);
  connect(session_, &WindowSession::SearchStarted, this, &MainWindow::ShowSearchStarted);
  connect(session_, &WindowSession::SearchProgressed, this, &MainWindow::ShowSearchProgress);
  connect(session_, &WindowSession::SearchEnded, this, &MainWindow::ShowSearchEnded);
  connect(ui_->cancelSearchButton, &QPushButton::clicked, session_, &WindowSession::CancelSearch);
  connect(ui_->russianAction, &QAction::triggered, this, &MainWindow::ChooseRussian);
  connect(ui_->englishAction, &QAction::triggered, this, &MainWindow::ChooseEnglish);
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this,
          &MainWindow::ShowLanguageChecked);
  connect(zoomInAction_, &QAction::triggered, this, &MainWindow::ZoomIn);
  connect(zoomOutAction_, &QAction::triggered, this, &MainWindow::ZoomOut);
  connect(zoomResetAction_, &QAction::triggered, this, &MainWindow::ZoomReset);
  connect(fullScreenAction_, &QAction::toggled, this, &MainWindow::ShowFullScreen);

  // The command groups that wire their own entries.
  files_ = new FileCommands(*this, *ui_->fileMenu, *session_,
                            [this] { return ui_->varCountBox->UpperLimit(); });
  connect(files_, &FileCommands::Opened, this, &MainWindow::ShowOpened);
  AddHistoryCommands(*this, *ui_->fileMenu, *session_);
  AddNotationMenu(*this, *ui_->viewMenu);
  AddMenuKey(*this);
  AddSearchLimitsCommand(*this, *ui_->parametersMenu, *ui_->displaySettingsAction, *session_);
  AddPracticeCommands(*this, *ui_->fileMenu, *ui_->methodMenu, *session_,
                      {*ui_->grid, *ui_->mapView});
  new LanguageKeys({ui_->russianAction, ui_->englishAction}, this);
}

void MainWindow::SetCellDelegate(QAbstractItemDelegate* delegate) {
  ui_->grid->SetCellDelegate(delegate);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (files_->LetGo()) {
    QMainWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void MainWindow::Quit() {
  // Goes through closeEvent, so an unsaved function is asked about as with the title bar's button.
  close();
}

void MainWindow::GoNext() {
  session_->Next();
}

void MainWindow::GoBack() {
  session_->Back();
}

// Step 0 again with the function the method was last given; a random function is drawn
// anew.
void MainWindow::StartOver() {
  // A random start function is a new function.
  const bool drawn = ui_->randomAction->isChecked() || ui_->randomDontCareAction->isChecked();
  // With both random entries off, the restart takes the same function again, so LetGo is not
  // called.
  if (drawn && !files_->LetGo()) return;
  session_->Restart();
  // Comes after the restart, so that it is the newly drawn function that counts as having nothing
  // unsaved.
  if (drawn) files_->TakeFresh();
}

// The check box and the menu entry both lead here, and setChecked keeps them alike. A menu click
// that changes the box makes its toggled signal call this method again with the same value; there
// setChecked finds nothing to change and the recursion ends. The session is then given the same
// value twice.
void MainWindow::SetAutoAdvance(bool advance) {
  ui_->pauseCheck->setChecked(advance);
  ui_->pauseAction->setChecked(advance);
  session_->SetAutoAdvance(advance);

  ui_->pauseBox->setEnabled(advance);
  QPalette palette = ui_->pauseBox->palette();
  // setColor without a group sets the active, inactive and disabled colours alike. The colour is
  // read from the application's palette, since an earlier call has overwritten the box's own Base.
  palette.setColor(QPalette::Base,
                   QApplication::palette().color(advance ? QPalette::Base : QPalette::Button));
  ui_->pauseBox->setPalette(palette);
}

void MainWindow::TakePauseLength() {
  // The box is the one source of the length: the session gets the seconds from it, and
  // ShowPauseLength reads it again for the menu text.
  const int seconds = ui_->pauseBox->value();
  session_->SetPause(seconds);
  ShowPauseLength();
}

void MainWindow::EditDisplaySettings() {
  // The window owns the dialog as its parent, and later calls reuse the same one.
  if (!settingsDialog_) settingsDialog_ = new SettingsDialog(this);
  if (!settingsDialog_->EditLegends(legends_)) return;
  ui_->markLegend->ShowLegends(legends_);
  ui_->grid->RepaintNow();
  map_->Refresh();  // the unique conjunctions' loops take their category's colour
}

}  // namespace mincard
