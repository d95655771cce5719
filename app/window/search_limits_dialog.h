// The dialog of the command "Пределы поиска…": how long the search for the shortest forms
// may run, and how many of them it lists, each in its spin box within the bounds that
// the settings keep; "Restore Defaults" gives the program's own limits back.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "engine/answer_outcome.h"

namespace Ui {
class SearchLimitsDialog;
}

namespace mincard {

class SearchLimitsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SearchLimitsDialog(QWidget* parent = nullptr);
  ~SearchLimitsDialog() override;

  // Shows the limits modally; the limits as edited on OK, nothing on Cancel.
  std::optional<SearchLimits> Edit(const SearchLimits& limits);

  void ShowLimits(const SearchLimits& limits);
  // What the spin boxes hold, keeping what a search stopped by them found.
  SearchLimits Limits() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<Ui::SearchLimitsDialog> ui_;
};

}  // namespace mincard
