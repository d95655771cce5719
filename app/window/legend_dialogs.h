// The colour and file dialogs of the display settings window, behind a seam that tests
// can replace.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace mincard {

class LegendDialogs {
 public:
  virtual ~LegendDialogs() = default;

  // The colour the user confirms, starting from `start`; nothing when cancelled.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) = 0;
  // The name the user chooses, the dialog starting with `lastName`; nothing when
  // cancelled. Any name is accepted, existing or not.
  virtual std::optional<QString> ChooseFile(QWidget* parent, const QString& lastName) = 0;
};

// Qt's colour dialog, and one file dialog kept for every load and save.
class StandardLegendDialogs : public LegendDialogs {
 public:
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) override;
  std::optional<QString> ChooseFile(QWidget* parent, const QString& lastName) override;

 private:
  QPointer<QFileDialog> fileDialog_;  // owned by the parent it was first made for
};

}  // namespace mincard
