// The legend beside the card: each cell category's figures, drawn as on a card cell in
// the colours and figures of the display settings, with the category's caption. It
// scrolls when the window is too low to show it whole.
#pragma once

#include <QScrollArea>
#include <array>

#include "display/legends.h"
#include "engine/normal_form.h"

class QLabel;

namespace mincard {

class PreviewBox;
class WindowSession;
struct Changes;

class MarkLegend : public QScrollArea {
  Q_OBJECT

 public:
  explicit MarkLegend(QWidget* parent = nullptr);

  // Draws every category with its colour and figures in the table.
  void ShowLegends(const LegendTable& legends);
  // Names the categories as the form's card has them: conjunctions or disjunctions.
  void ShowForm(NormalForm form);
  // Names the categories as the card of the session's form has them from now on.
  void Follow(const WindowSession& session);

 protected:
  // A new language: the heading and the captions are written again in it.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTexts();
  void Show(const Changes& changes);

  const WindowSession* session_ = nullptr;

  NormalForm form_ = NormalForm::Dnf;
  QLabel* heading_;
  // Category i's drawing at LegendTable::Position(i); each is named "markPreview" and its
  // cell state code.
  std::array<PreviewBox*, LegendTable::kCount> marks_{};
  std::array<QLabel*, LegendTable::kCount> captions_{};
};

}  // namespace mincard
