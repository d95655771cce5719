// The main window: the truth table or the card in the grid with the map of the function
// beside it, the step explanations above them, the answers under them after the last step, and the
// commands that walk the method step by step, back, or by the timer. It is a view of the
// window's session, which its models, its map and its panels read; every signal is wired
// in ConnectSignals, one handler for each command.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/files/program_settings.h"
#include "app/grid/card_grid_model.h"
#include "app/session/window_session.h"
#include "display/legends.h"

namespace Ui {
class MainWindow;
}

class QAbstractItemDelegate;
class QAction;

namespace mincard {

class AnswerListModel;
class CardCellDelegate;
class DigitEditDelegate;
class FileCommands;
class HeaderRowModel;
class MapBinding;
class SettingsDialog;

// The layout's font of the pixel size at the scale in percent. The layout names a font
// that Linux seldom has; Qt then takes a near family.
QFont LayoutFont(int pixelSize, bool bold, int percent = 100);

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Step texts are taken from messages.txt (Russian) and messages_en.txt (English), each
  // from the first of the folders that holds it.
  explicit MainWindow(const QStringList& messageFolders = {QCoreApplication::applicationDirPath()},
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  Step CurrentStep() const { return session_->Get().CurrentStep(); }
  TableMode GetTableMode() const { return gridModel_->Mode(); }
  const Card& GetCard() const { return session_->Get().GetCard(); }
  // The answers of step 10; none at every other step.
  std::span<const Answer> Answers() const { return session_->Get().Answers(); }
  // The colours and figures of the cell categories.
  const LegendTable& GetLegends() const { return legends_; }

  // Installs the delegate that draws (and edits) the grid's cells, fixed cells included.
  void SetCellDelegate(QAbstractItemDelegate* delegate);

  // Takes n variables and restarts at step 0 with the program's function of that count;
  // asks first about a change to the function that is not saved.
  void SetVarCount(std::uint8_t n);
  // Starts afresh with the function, as the program starts with its own: at step 0, in
  // the place of what was shown without asking, and with nothing of it unsaved.
  void StartWith(const BooleanFunction& function);
  // Opens the function's file, as the command line names it; false when nothing opened.
  bool OpenFile(const QString& fileName);

 protected:
  void changeEvent(QEvent* event) override;
  // A change to the function that is not saved is asked about first.
  void closeEvent(QCloseEvent* event) override;
  // Ctrl and the wheel over the card scale the window's views.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The grid's column width at 100 %, and the step text's height.
  static constexpr int kDefaultColumnWidth = 40;
  static constexpr int kTopPanelHeight = 92;
  static constexpr int kMinZoom = 50;
  static constexpr int kMaxZoom = 300;

  // The controls as the choices kept from the last run (read once, as the window starts)
  // set them.
  void SetUpControls(const ProgramSettings& stored);
  // The entries of the scale and of the full screen in the menu "Вид", at the scale kept.
  void SetUpZoom(const ProgramSettings& stored);
  // The scale in percent, kept within its bounds and for the next start.
  void ZoomTo(int percent);
  // The card, the map, the step texts and the answers at a new scale: their fonts, the
  // card's columns fitted, the step text's room.
  void ShowZoom(int percent);
  // The views' fonts and the card's default row and column sizes at the scale; at the start
  // the first card fits its columns itself.
  void ScaleFonts(int percent);
  void ShowZoomTexts();
  // Every text of the window in the language now: the form's and those set in code.
  void ShowTexts();
  void NameControls();
  // The spin box and the menu show n variables, limited to what they offer, and the
  // controller restarts with that count; step 0 is still to run.
  std::uint8_t ShowVarCount(std::uint8_t n);
  void ConnectSignals();

  // Handlers of the controls and menu entries, one for each command.
  void Quit();
  void GoNext();
  void GoBack();
  void StartOver();
  void TakeVarCountFromBox();
  void TakeVarCountFromMenu(QAction* item);
  // A new function in the place of the one shown, without asking; it has no file.
  void TakeFunction(const BooleanFunction& function);
  // The function of a file just opened, in its form when it names one.
  void ShowOpened(const BooleanFunction& function, std::optional<NormalForm> form);
  // The form to build, DNF or CNF: step 0 again with the same function.
  void ChooseForm(NormalForm form);
  void ChooseDnf();
  void ChooseCnf();
  // The check box and the menu entry switch the automatic advance, each showing it.
  void SetAutoAdvance(bool advance);
  void TakePauseLength();
  // Step 0 draws what the random function entries ask for, or shows the sample.
  void TakeStartFunction();
  void AskFunctionNumber();
  void AskFormula();
  void EditDisplaySettings();
  void SavePicture();
  void SaveMapPicture();
  QString ProposedPictureName(const QString& subject) const;
  void CopyAnswers();
  void Print();
  void CopyAnswer(int index);
  // The menu "Язык / Language": its two entries switch the language and keep the choice;
  // they show the language now, whatever switched it.
  void ChooseRussian();
  void ChooseEnglish();
  void ShowLanguageChecked();
  void ZoomIn();
  void ZoomOut();
  void ZoomReset();
  void ShowFullScreen(bool on);

  // What the window shows of the session's changes.
  void ShowChanges(const Changes& changes);
  void BuildTable(TableMode mode);
  void ShowStep(Step step);
  // The menu entry names the pause that the box shows.
  void ShowPauseLength();
  void FitColumnWidths();
  void ShowFunctionNumber();
  void ShowAnswerPanel(bool shown);
  // At six and seven variables the grid scrolls to the first row that the step marked,
  // when none of its marks is in view.
  void KeepStepInSight();

  // The option "Большие карты (6 и 7 переменных)": off, one to five variables as the
  // window always offered; on, six and seven too. Kept for the next start.
  void SetUpLargeCards(const ProgramSettings& stored);
  void TakeLargeCards(bool on);
  void ShowLargeCards();

  // The search of the last step on its own thread: a progress bar and a Cancel button in
  // place of Next while it runs.
  void ShowSearchStarted();
  void ShowSearchProgress(quint64 nodes, quint64 found, qint64 milliseconds);
  void ShowSearchEnded();
  std::unique_ptr<Ui::MainWindow> ui_;
  WindowSession* session_;
  CardGridModel* gridModel_;
  HeaderRowModel* gridCells_;  // what the grid draws: the model's headers as its first row
  AnswerListModel* answerModel_;
  std::array<QAction*, 5> varMenuItems_{};  // the radio entries of 3 to 7 variables
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* zoomResetAction_ = nullptr;
  QAction* fullScreenAction_ = nullptr;
  DigitEditDelegate* truthTableDelegate_;
  CardCellDelegate* cardDelegate_;
  LegendTable legends_;
  SettingsDialog* settingsDialog_ = nullptr;  // the display settings window, made when first used
  MapBinding* map_ = nullptr;
  FileCommands* files_ = nullptr;
  int zoom_ = 0;                     // the scale of the views in percent; 0 before the first
  int wheelZoom_ = 0;                // the part of a wheel notch not yet taken
  std::optional<QFont> answerFont_;  // the answer list's font at 100 %
  QString lastFormula_;              // the text of the last function set by formula
  QString lastPictureName_;          // where the last picture (of the grid or the map) was saved
};

}  // namespace mincard
