// The display settings window: edits the legend table in its own controls, and saves
// it to or loads it from a settings file.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "app/window/legend_dialogs.h"
#include "display/legends.h"

class QLabel;
class QListWidget;

namespace Ui {
class SettingsDialog;
}

namespace mincard {

class ColourSwatch;
class PreviewBox;

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsDialog(QWidget* parent = nullptr, std::unique_ptr<LegendDialogs> dialogs =
                                                         std::make_unique<StandardLegendDialogs>());
  ~SettingsDialog() override;

  // Shows the table modally. On OK the window's content replaces the table and the
  // result is true; on Cancel (button, F8, Esc, the frame's close button) the table is
  // left as it was and the result is false.
  bool EditLegends(LegendTable& table);

  void LegendsToControls(const LegendTable& table);
  void ControlsToLegends(LegendTable& table) const;
  // Shows category i's colour and ticked figures in its preview.
  void PaintPreview(int category);

  // The window's commands, callable as the menu and buttons call them.
  void RestoreDefaults();
  void LoadFile();
  void SaveFile();
  // The colour choice for category i's swatch.
  void ChooseColour(int category);

 protected:
  // A new language: the form's texts and the categories' captions are written again.
  void changeEvent(QEvent* event) override;

 private:
  struct CategoryControls {
    QLabel* Caption = nullptr;
    ColourSwatch* Swatch = nullptr;
    PreviewBox* Preview = nullptr;
    QListWidget* Figures = nullptr;
  };

  void SetUpControls();
  void ShowCaptions();
  void WireSignals();
  const CategoryControls& Controls(int category) const;
  // Category i's colour and ticked figures as its controls show them.
  LegendEntry ShownEntry(int category) const;

  std::unique_ptr<Ui::SettingsDialog> ui_;
  std::unique_ptr<LegendDialogs> dialogs_;
  std::array<CategoryControls, LegendTable::kCount> categories_;  // by Position
  QString lastFileName_;  // last chosen in the file dialog, where the next one starts
};

}  // namespace mincard
