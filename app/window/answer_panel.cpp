#include "app/window/answer_panel.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "app/grid/answer_highlight.h"
#include "app/session/window_session.h"
#include "app/window/answer_list_model.h"
#include "engine/answer_text.h"

namespace mincard {

namespace {

// A conjunction, or a CNF's clause, in its colour, after a square of that colour. The
// term of no letter frames every row: the constant 1, or a CNF's 0.
QString ColouredConjunction(const FramedConjunction& shown, std::uint8_t top, NormalForm form) {
  const Conjunction& c = shown.Value;
  const QString text = c.Mask == 0 ? QString(form == NormalForm::Dnf ? '1' : '0')
                                   : QString::fromStdString(TermText(form, c.Mask, c.Row, top));
  return QStringLiteral("<span style=\"color:%1; white-space:nowrap\">&#9632;&nbsp;%2</span>")
      .arg(ConjunctionColour(shown.Colour).name(), text.trimmed().toHtmlEscaped());
}

// The group's sentence, the items in place of its %1; nothing when it has none.
QString Group(const QString& sentence, const QStringList& items) {
  if (items.isEmpty()) return {};
  return sentence.arg(items.join(QStringLiteral("&nbsp;&nbsp; ")));
}

}  // namespace

AnswerPanel::AnswerPanel(QWidget* parent)
    : QFrame(parent),
      count_(new QLabel(this)),
      list_(new QListView(this)),
      legend_(new QLabel(this)),
      copy_(new QAction(this)) {
  count_->setObjectName(QStringLiteral("answerCount"));
  list_->setObjectName(QStringLiteral("answerList"));
  legend_->setObjectName(QStringLiteral("answerLegend"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  layout->addWidget(count_);
  layout->addWidget(list_, 1);
  layout->addWidget(legend_);

  // Thousands of answers: every line the same height, laid out without measuring each.
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPixelSize(13);
  list_->setFont(mono);
  legend_->setWordWrap(true);

  auto* clear = new QAction(list_);
  clear->setShortcut(Qt::Key_Escape);
  clear->setShortcutContext(Qt::WidgetShortcut);
  list_->addAction(clear);
  connect(clear, &QAction::triggered, this, [this] {
    list_->clearSelection();
    list_->selectionModel()->clearCurrentIndex();
  });

  copy_->setObjectName(QStringLiteral("acCopyAnswer"));
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WidgetShortcut);
  list_->addAction(copy_);
  connect(copy_, &QAction::triggered, this, [this] {
    const QModelIndexList chosen = list_->selectionModel()->selectedRows();
    if (!chosen.isEmpty()) emit AnswerCopyRequested(chosen.front().row());
  });
  // The menu over an answer chooses it first, so that what is copied is what is framed.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex answer = list_->indexAt(at);
    if (!answer.isValid()) return;
    list_->setCurrentIndex(answer);
    QMenu menu(list_);
    menu.addAction(copy_);
    menu.exec(list_->viewport()->mapToGlobal(at));
  });
  ShowTexts();
}

void AnswerPanel::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void AnswerPanel::ShowTexts() {
  copy_->setText(tr("&Копировать"));
  if (countShown_) ShowCount(countShown_->first, countShown_->second);
  if (legendShown_) {
    const LegendState legend = *legendShown_;
    ShowLegend(legend.Index, legend.Shown, legend.Top, legend.Form);
  }
}

void AnswerPanel::Follow(const WindowSession& session) {
  session_ = &session;
  connect(&session, &WindowSession::Changed, this, &AnswerPanel::Show);
}

// A step shows how the answers are framed, none chosen; the last step counts them.
void AnswerPanel::Show(const Changes& changes) {
  const Session& shown = session_->Get();
  const std::uint8_t top = shown.GetCard().TopBit;
  if (changes.StepRan) {
    if (shown.CurrentStep() == kLastStep) {
      const auto count = static_cast<int>(shown.Answers().size());
      ShowCount(count, count > 0);
    }
    ShowLegend(-1, {}, top, shown.Form());
  } else if (changes.Chosen) {
    ShowLegend(shown.ChosenAnswer(), shown.Framed(), top, shown.Form());
  }
}

void AnswerPanel::SetModel(AnswerListModel* model) {
  list_->setModel(model);
  // The choice is the selected answer, not the current one: the list makes its first
  // answer current when it takes the focus, which chooses nothing.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const QModelIndexList chosen = list_->selectionModel()->selectedRows();
    emit AnswerChosen(chosen.isEmpty() ? -1 : chosen.front().row());
  });
}

void AnswerPanel::ShowCount(int count, bool listed) {
  countShown_ = {count, listed};
  count_->setText(listed ? tr("Всего вариантов: %1 (длина каждого — в буквах)").arg(count)
                         : tr("Ответы не получены."));
}

void AnswerPanel::ShowLegend(int index, std::span<const FramedConjunction> shown, std::uint8_t top,
                             NormalForm form) {
  legendShown_ = LegendState{index, {shown.begin(), shown.end()}, top, form};
  const bool dnf = form == NormalForm::Dnf;
  // The hint is plain text, which a label lays out for a fraction of what rich text costs.
  legend_->setTextFormat(index < 0 ? Qt::PlainText : Qt::RichText);
  if (index < 0) {
    legend_->setText(
        dnf ? tr("Выберите ответ: его конъюнкции обводятся на карте, каждая своим цветом, там, "
                 "где она покрывает строку функции. Сплошная рамка — конъюнкция, входящая во "
                 "все ответы, штриховая — входящая не во все. Esc снимает выбор.")
            : tr("Выберите ответ: его дизъюнкции обводятся на карте, каждая своим цветом, на "
                 "\"нулевых\" строках функции, где она равна 0. Сплошная рамка — дизъюнкция, "
                 "входящая во все ответы, штриховая — входящая не во все. Esc снимает выбор."));
    return;
  }
  QStringList everyAnswer;
  QStringList someAnswers;
  for (const FramedConjunction& conjunction : shown) {
    (conjunction.InEveryAnswer ? everyAnswer : someAnswers)
        << ColouredConjunction(conjunction, top, form);
  }
  QStringList parts{tr("Ответ %1").arg(index + 1)};
  if (shown.empty()) parts << (dnf ? tr("F = 0: покрывать нечего") : tr("F = 1: покрывать нечего"));
  for (const QString& group :
       {Group(tr("Во всех ответах (сплошная рамка): %1"), everyAnswer),
        Group(tr("Не во всех ответах (штриховая рамка): %1"), someAnswers)}) {
    if (!group.isEmpty()) parts << group;
  }
  legend_->setText(parts.join(QStringLiteral(". ")));
}

}  // namespace mincard
