// The function that the main window shows and where it comes from: the number of
// variables (the spin box and the menu), a number, a formula, a file, the start function
// of each restart, and the form to build.
#include <QSignalBlocker>
#include <algorithm>

#include "app/texts/form_title.h"
#include "app/window/file_commands.h"
#include "app/window/formula_dialog.h"
#include "app/window/function_number_dialog.h"
#include "app/window/main_window.h"
#include "entry/function_number.h"
#include "ui_main_window.h"

namespace mincard {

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

void MainWindow::TakeStartFunction() {
  session_->SetStartFunction(ui_->randomAction->isChecked() ? StartFunction::Random
                             : ui_->randomDontCareAction->isChecked()
                                 ? StartFunction::RandomWithDontCares
                                 : StartFunction::Sample);
}

// The same function as StartOver would take, even a random one: the form is what changes.
void MainWindow::ChooseForm(NormalForm form) {
  if (form == session_->Get().Form()) return;
  setWindowTitle(FormTitle(form));
  session_->SetForm(form);
}

void MainWindow::ChooseDnf() {
  ChooseForm(NormalForm::Dnf);
}

void MainWindow::ChooseCnf() {
  ChooseForm(NormalForm::Cnf);
}

void MainWindow::TakeVarCountFromBox() {
  SetVarCount(static_cast<std::uint8_t>(ui_->varCountBox->value()));
}

void MainWindow::TakeVarCountFromMenu(QAction* item) {
  const auto entry = std::find(varMenuItems_.begin(), varMenuItems_.end(), item);
  SetVarCount(entry == varMenuItems_.end()
                  ? GetCard().VarCount
                  : static_cast<std::uint8_t>(3 + (entry - varMenuItems_.begin())));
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
  FormulaDialog dialog(GetCard().VarCount, ui_->varCountBox->UpperLimit(), lastFormula_, this);
  if (dialog.exec() != QDialog::Accepted || !dialog.Function()) return;
  lastFormula_ = dialog.Text();
  TakeFunction(*dialog.Function());
}

}  // namespace mincard
