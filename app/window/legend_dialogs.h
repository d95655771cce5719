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

enum class FileChoice { Load, Save };

class LegendDialogs {
 public:
  virtual ~LegendDialogs() = default;

  // The colour the user confirms, starting from `start`; nothing when cancelled.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) = 0;
  // The name of the file to load (an existing one) or to save to (any name, a replaced
  // file confirmed first), the dialog starting with `lastName`; nothing when cancelled.
  virtual std::optional<QString> ChooseFile(QWidget* parent, const QString& lastName,
                                            FileChoice purpose) = 0;
};

// Qt's colour dialog, and Qt's file dialog: one to open a file and one to save one, each
// kept so that it starts where it was left.
class StandardLegendDialogs : public LegendDialogs {
 public:
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) override;
  std::optional<QString> ChooseFile(QWidget* parent, const QString& lastName,
                                    FileChoice purpose) override;

 private:
  // Owned by the parent they were first made for.
  QPointer<QFileDialog> loadDialog_;
  QPointer<QFileDialog> saveDialog_;
};

}  // namespace mincard
