// The main window: the truth table or the card in the grid, the step explanations above
// it, and the commands that walk the method step by step or by the timer.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/step_texts.h"
#include "display/legends.h"
#include "engine/method.h"
#include "entry/random.h"

namespace Ui {
class TfmMinimizingCard;
}

class QAbstractItemDelegate;
class QAction;
class QTimer;
class DigitEditDelegate;

namespace mincard {
class CardCellDelegate;
class TForm2;
}  // namespace mincard

// What the grid shows.
enum TTableMode : std::uint8_t { tmTruthTable = 0, tmCard = 1, tmNone = 255 };

class TfmMinimizingCard : public QMainWindow {
  Q_OBJECT

 public:
  // Step texts are taken from messages.txt in the given directory when it holds one.
  explicit TfmMinimizingCard(
      const QString& messageDirectory = QCoreApplication::applicationDirPath(),
      QWidget* parent = nullptr);
  ~TfmMinimizingCard() override;

  std::int32_t Step() const { return method_.Step(); }
  TTableMode GetTableMode() const { return TableMode; }
  const mincard::Card& GetCard() const { return method_.GetCard(); }
  const std::vector<std::string>& Answers() const { return method_.Outcome().List.Answers(); }
  // The colours and figures of the cell categories.
  const mincard::LegendTable& GetLegends() const { return Legends; }

  // Installs the delegate that draws (and edits) the grid's cells, fixed cells included.
  void SetCellDelegate(QAbstractItemDelegate* delegate);

  // Takes n variables and restarts at step 0.
  void SetVarCount(std::uint8_t n);
  // Runs step k and the common tail; nothing at all while a step runs.
  void RunStep(std::uint32_t k);

 private:
  void SetUpControls();
  void ConnectSignals();

  // Handlers of the controls and menu entries.
  void bnExitClick();
  void bnContinueClick(QObject* sender);
  void bnStartClick();
  void seVarsAmoChange();
  void mi7varsClick(QObject* sender);
  void cbxPauseClick(QObject* sender);
  void sePauseChange();
  void Timer1Timer();
  void miSetFnNumClick();
  void miLegendsClick();
  void sgTableSelectCell(int row, int column, int previousRow, int previousColumn);

  // The steps' work in the grid and the memo.
  void DoStepWork(std::uint32_t k);
  void ShowMemoText(const QString& text);

  // The grid: truth table and card.
  void BuildTable(TTableMode mode);
  void BuildTruthTable();
  void BuildCardGrid();
  void FitColumnWidths();
  void ShowFunctionNumber();
  mincard::FunctionBits FunctionColumnBits() const;
  void SetFunctionValue(int row, bool one);
  void NormaliseFunctionValue(int row, int column);

  std::unique_ptr<Ui::TfmMinimizingCard> ui_;
  std::array<QAction*, 5> VarMenuItems{};  // the radio entries of 3 to 7 variables
  QTimer* Timer1;
  DigitEditDelegate* truthTableDelegate_;
  mincard::CardCellDelegate* cardDelegate_ = nullptr;
  mincard::LegendTable Legends;
  mincard::TForm2* Form2 = nullptr;  // the display settings window, hidden until used
  mincard::StepTexts StepTexts;
  mincard::Method method_;
  mincard::RandomGenerator random_;
  bool Busy = false;
  TTableMode TableMode = tmNone;
  bool selectCellAttached_ = false;  // sgTableSelectCell runs only while the truth table shows
};
