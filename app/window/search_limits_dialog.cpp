/*
 * Runs a modal form of two spin boxes for the search limits. Edit() overwrites the boxes with the
 * limits given, so one dialog can be run many times, and reads them back only on acceptance.
 * Restoring the defaults changes the boxes alone, so Cancel still discards it.
 */
#include "app/window/search_limits_dialog.h"

#include <QPushButton>

#include "app/files/program_settings.h"
#include "session/session.h"
#include "ui_search_limits_dialog.h"

namespace mincard {

SearchLimitsDialog::SearchLimitsDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SearchLimitsDialog>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("searchLimitsDialog"));
  ui_->timeLimitBox->setRange(0, kMostTimeLimitSeconds);
  ui_->maxAnswersBox->setRange(1, kMostMaxAnswers);
  ui_->maxAnswersBox->setGroupSeparatorShown(true);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // This button has the reset role and emits neither accepted() nor rejected(), so it needs its
  // own connection and leaves the dialog open.
  connect(ui_->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
          [this] { ShowLimits(kSessionSearchLimits); });
}

SearchLimitsDialog::~SearchLimitsDialog() = default;

std::optional<SearchLimits> SearchLimitsDialog::Edit(const SearchLimits& limits) {
  ShowLimits(limits);
  ui_->timeLimitBox->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Limits();
}

void SearchLimitsDialog::ShowLimits(const SearchLimits& limits) {
  // Fractions are dropped: 59.9 seconds show as 59, and OK then returns 59.
  ui_->timeLimitBox->setValue(static_cast<int>(limits.Seconds));
  ui_->maxAnswersBox->setValue(static_cast<int>(limits.MaxAnswers));
}

SearchLimits SearchLimitsDialog::Limits() const {
  return {.Seconds = static_cast<double>(ui_->timeLimitBox->value()),
          .MaxAnswers = static_cast<std::size_t>(ui_->maxAnswersBox->value()),
          .KeepFound = true};
}

void SearchLimitsDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
}

}  // namespace mincard
