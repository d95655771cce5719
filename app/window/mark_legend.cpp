#include "app/window/mark_legend.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "app/window/legend_widgets.h"
#include "display/card_cell_delegate.h"
#include "display/category_captions.h"

namespace mincard {

namespace {

// About a card cell in the card's font: its figures stand as they do there.
constexpr QSize kMarkSize{40, 22};
constexpr int kCaptionWidth = 130;

}  // namespace

MarkLegend::MarkLegend(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // only shown: Tab goes from the grid on to the answers
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);

  auto* contents = new QWidget(this);
  auto* layout = new QGridLayout(contents);
  layout->setContentsMargins(6, 4, 4, 4);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(4);
  auto* heading = new QLabel(QStringLiteral("Обозначения"), contents);
  QFont bold;  // the rest of the font is the window's
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading, 0, 0, 1, 2);
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    const int row = state - LegendTable::kFirst + 1;
    auto* mark = new PreviewBox(contents);
    mark->setObjectName(QStringLiteral("markPreview%1").arg(state));
    mark->setFixedSize(kMarkSize);
    mark->SetInsets(kCardInsets);
    layout->addWidget(mark, row, 0, Qt::AlignTop);
    auto* caption = new QLabel(CategoryCaption(state), contents);
    caption->setWordWrap(true);
    caption->setFixedWidth(kCaptionWidth);
    layout->addWidget(caption, row, 1, Qt::AlignTop);
    marks_[static_cast<std::size_t>(row - 1)] = mark;
    captions_[static_cast<std::size_t>(row - 1)] = caption;
  }
  layout->setRowStretch(LegendTable::kLast - LegendTable::kFirst + 2, 1);
  setWidget(contents);
  // As wide as its contents and the vertical scroll bar beside them.
  setFixedWidth(contents->sizeHint().width() + verticalScrollBar()->sizeHint().width());
}

void MarkLegend::ShowLegends(const LegendTable& legends) {
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    marks_[static_cast<std::size_t>(state - LegendTable::kFirst)]->SetLegend(legends[state]);
  }
}

void MarkLegend::ShowForm(NormalForm form) {
  for (int state = LegendTable::kFirst; state <= LegendTable::kLast; ++state) {
    captions_[static_cast<std::size_t>(state - LegendTable::kFirst)]->setText(
        CategoryCaption(state, form));
  }
}

}  // namespace mincard
