#include "app/main_window.h"

#include <QInputDialog>
#include <QTimer>

#include "app/cell_delegates.h"
#include "app/function_number_entry.h"
#include "display/card_cell_delegate.h"
#include "display/legends_window.h"
#include "entry/function_number.h"
#include "ui_Main.h"

namespace {

QFont PixelFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

constexpr int kDefaultColumnWidth = 40;
constexpr int kTopPanelHeight = 92;
constexpr int kLeftPanelWidth = 164;

}  // namespace

TfmMinimizingCard::TfmMinimizingCard(const QString& messageDirectory, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TfmMinimizingCard>()),
      Timer1(new QTimer(this)),
      truthTableDelegate_(new DigitEditDelegate(this)),
      StepTexts(mincard::BuiltInStepTexts()) {
  ui_->setupUi(this);
  move(508, 41);
  VarMenuItems = {ui_->mi3vars, ui_->mi4vars, ui_->mi5vars, ui_->mi6vars, ui_->mi7vars};
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);
  Timer1->setTimerType(Qt::PreciseTimer);  // the pause is given to the millisecond
  SetUpControls();
  ConnectSignals();

  mincard::SetDefaultLegends(Legends);
  cardDelegate_ = new mincard::CardCellDelegate(&method_.GetCard(), &Legends, this);
  mincard::LoadStepTexts(StepTexts, messageDirectory);
  SetVarCount(4);
  Form2 = new mincard::TForm2(this);
}

TfmMinimizingCard::~TfmMinimizingCard() = default;

void TfmMinimizingCard::SetUpControls() {
  setFont(PixelFont(11, false));
  ui_->meInfo->setFont(PixelFont(13, true));
  ui_->sgTable->setFont(PixelFont(16, true));
  cbxPauseClick(nullptr);  // the pause box starts disabled, with the button face behind it

  ui_->Splitter1->setStretchFactor(0, 0);
  ui_->Splitter1->setStretchFactor(1, 1);
  ui_->Splitter1->setSizes({kTopPanelHeight, height()});
  ui_->Splitter2->setStretchFactor(0, 0);
  ui_->Splitter2->setStretchFactor(1, 1);
  ui_->Splitter2->setSizes({kLeftPanelWidth, width()});

  FixedCellsTable* grid = ui_->sgTable;
  grid->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  grid->verticalHeader()->setDefaultSectionSize(mincard::CardRowHeight(grid->font()));
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfmMinimizingCard::ConnectSignals() {
  connect(ui_->bnExit, &QPushButton::clicked, this, &TfmMinimizingCard::bnExitClick);
  connect(ui_->miExit1, &QAction::triggered, this, &TfmMinimizingCard::bnExitClick);
  connect(ui_->miExit2, &QAction::triggered, this, &TfmMinimizingCard::bnExitClick);
  connect(ui_->bnContinue, &QPushButton::clicked, this,
          [this] { bnContinueClick(ui_->bnContinue); });
  connect(ui_->miNext, &QAction::triggered, this, [this] { bnContinueClick(ui_->miNext); });
  connect(ui_->bnStart, &QPushButton::clicked, this, &TfmMinimizingCard::bnStartClick);
  connect(ui_->miStart, &QAction::triggered, this, &TfmMinimizingCard::bnStartClick);
  connect(ui_->seVarsAmo, &SpinEdit::changed, this, &TfmMinimizingCard::seVarsAmoChange);
  for (QAction* item : VarMenuItems) {
    connect(item, &QAction::triggered, this, [this, item] { mi7varsClick(item); });
  }
  // The check box's toggled signal also follows a change made by the program, as a
  // click does.
  connect(ui_->cbxPause, &QCheckBox::toggled, this, [this] { cbxPauseClick(ui_->cbxPause); });
  connect(ui_->miPause5, &QAction::triggered, this, [this] { cbxPauseClick(ui_->miPause5); });
  connect(ui_->sePause, &SpinEdit::changed, this, &TfmMinimizingCard::sePauseChange);
  connect(Timer1, &QTimer::timeout, this, &TfmMinimizingCard::Timer1Timer);
  connect(ui_->miSetFnNum, &QAction::triggered, this, &TfmMinimizingCard::miSetFnNumClick);
  connect(ui_->miLegends, &QAction::triggered, this, &TfmMinimizingCard::miLegendsClick);
  connect(ui_->sgTable, &QTableWidget::currentCellChanged, this,
          &TfmMinimizingCard::sgTableSelectCell);
}

void TfmMinimizingCard::SetCellDelegate(QAbstractItemDelegate* delegate) {
  ui_->sgTable->SetCellDelegate(delegate);
}

void TfmMinimizingCard::bnExitClick() {
  close();
}

void TfmMinimizingCard::mi7varsClick(QObject* sender) {
  for (std::uint8_t count = 3; count <= 7; ++count) {
    if (VarMenuItems[count - 3] == sender) {
      SetVarCount(count);
      return;
    }
  }
  SetVarCount(GetCard().VarCount);
}

void TfmMinimizingCard::miSetFnNumClick() {
  const unsigned varCount = GetCard().VarCount;
  const std::uint64_t top = mincard::TopFunctionNumber(varCount);
  const std::uint64_t proposed =
      std::uint64_t{random_.RandomBelow(static_cast<std::uint32_t>(top))} + 1;
  const QString proposedText = QString::number(proposed);

  QInputDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Введите номер функции"));
  dialog.setLabelText(mincard::FunctionNumberPrompt(varCount, top));
  dialog.setTextValue(proposedText);
  const QString answer = dialog.exec() == QDialog::Accepted ? dialog.textValue() : proposedText;
  const auto number = static_cast<std::uint64_t>(mincard::ReadFunctionNumber(answer, top));

  bnStartClick();
  const unsigned rows = GetCard().CombCount;
  for (unsigned row = 0; row < rows; ++row) {
    SetFunctionValue(static_cast<int>(row), mincard::FunctionBit(number, rows, row));
  }
  ShowFunctionNumber();
}

void TfmMinimizingCard::miLegendsClick() {
  if (Form2->EditLegends(Legends)) ui_->sgTable->RepaintNow();
}
