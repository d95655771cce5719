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

class MarkLegend : public QScrollArea {
  Q_OBJECT

 public:
  explicit MarkLegend(QWidget* parent = nullptr);

  // Draws every category with its colour and figures in the table.
  void ShowLegends(const LegendTable& legends);
  // Names the categories as the form's card has them: conjunctions or disjunctions.
  void ShowForm(NormalForm form);

 private:
  // Category i's drawing at i - LegendTable::kFirst; each is named "markPreview" and its
  // cell state code.
  std::array<PreviewBox*, LegendTable::kLast - LegendTable::kFirst + 1> marks_{};
  std::array<QLabel*, LegendTable::kLast - LegendTable::kFirst + 1> captions_{};
};

}  // namespace mincard
