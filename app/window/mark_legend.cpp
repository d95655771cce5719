#include "app/window/mark_legend.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "app/grid/card_cell_delegate.h"
#include "app/language/window_language.h"
#include "app/session/window_session.h"
#include "app/window/legend_widgets.h"
#include "display/category_captions.h"

namespace mincard {

namespace {

// About a card cell in the card's font: its figures stand as they do there.
constexpr QSize kMarkSize{40, 22};
constexpr int kCaptionWidth = 130;

}  // namespace

MarkLegend::MarkLegend(QWidget* parent) : QScrollArea(parent), heading_(new QLabel(this)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // only shown: Tab goes from the grid on to the answers
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);

  auto* contents = new QWidget(this);
  auto* layout = new QGridLayout(contents);
  layout->setContentsMargins(6, 4, 4, 4);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(4);
  QFont bold;  // the rest of the font is the window's
  bold.setBold(true);
  heading_->setFont(bold);
  layout->addWidget(heading_, 0, 0, 1, 2);
  for (const int state : LegendTable::kStates) {
    const int row = LegendTable::Position(state) + 1;
    auto* mark = new PreviewBox(contents);
    mark->setObjectName(QStringLiteral("markPreview%1").arg(state));
    mark->setFixedSize(kMarkSize);
    mark->SetInsets(kCardInsets);
    layout->addWidget(mark, row, 0, Qt::AlignTop);
    auto* caption = new QLabel(contents);
    caption->setWordWrap(true);
    caption->setFixedWidth(kCaptionWidth);
    layout->addWidget(caption, row, 1, Qt::AlignTop);
    marks_[static_cast<std::size_t>(row - 1)] = mark;
    captions_[static_cast<std::size_t>(row - 1)] = caption;
  }
  ShowTexts();
  layout->setRowStretch(LegendTable::kCount + 1, 1);
  setWidget(contents);
  // As wide as its contents and the vertical scroll bar beside them.
  setFixedWidth(contents->sizeHint().width() + verticalScrollBar()->sizeHint().width());
}

void MarkLegend::ShowLegends(const LegendTable& legends) {
  for (const int state : LegendTable::kStates) {
    marks_[static_cast<std::size_t>(LegendTable::Position(state))]->SetLegend(legends[state]);
  }
}

void MarkLegend::ShowForm(NormalForm form) {
  form_ = form;
  ShowTexts();
}

void MarkLegend::Follow(const WindowSession& session) {
  session_ = &session;
  connect(&session, &WindowSession::Changed, this, &MarkLegend::Show);
}

// A card of the other form is a new table.
void MarkLegend::Show(const Changes& changes) {
  const NormalForm form = session_->Get().Form();
  if (changes.Table && form != form_) ShowForm(form);
}

void MarkLegend::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void MarkLegend::ShowTexts() {
  heading_->setText(tr("Обозначения"));
  for (const int state : LegendTable::kStates) {
    captions_[static_cast<std::size_t>(LegendTable::Position(state))]->setText(
        CategoryCaption(state, form_, UiLanguage()));
  }
}

}  // namespace mincard
