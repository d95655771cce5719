/*
 * Serves a grid in two modes: a truth table whose function column edits the model's own copy of
 * the function, and the card, held by reference and read at each request. ShowTruthTable and
 * ShowCard set the mode and drop the shown answer before Reshape signals the views, which then
 * read the new contents. ShowCard labels its rows from the function taken earlier, so the truth
 * table has to be shown first. Row 0 holds the headers, so function row r is grid row r + 1. The
 * card changes outside the model, so CardChanged must be called after it does.
 */
#include "app/control/card_grid_model.h"

#include <QColor>
#include <optional>

#include "app/control/window_language.h"
#include "display/category_captions.h"
#include "engine/mark_step.h"
#include "engine/masks.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "texts/function_phrases.h"
#include "texts/message.h"
#include "texts/step_phrases.h"

namespace mincard {

namespace {

// A function value as its cell shows it and as it is typed; a don't-care row is shown
// "-" and typed as any of the column's don't-care marks.
QString ValueText(RowValue value) {
  switch (value) {
    case RowValue::One:
      return QStringLiteral("1");
    case RowValue::Zero:
      return QStringLiteral("0");
    case RowValue::DontCare:
      break;
  }
  return QStringLiteral("-");
}

QString DontCareMarks() {
  return QString::fromLatin1(kDontCareMarks.data(), static_cast<qsizetype>(kDontCareMarks.size()));
}

std::optional<RowValue> ValueOfText(const QString& text) {
  if (text == ValueText(RowValue::One)) return RowValue::One;
  if (text == ValueText(RowValue::Zero)) return RowValue::Zero;
  // The length is tested because contains() looks for a substring: an empty text, or two
  // neighbouring marks, would pass without it.
  if (text.size() == 1 && DontCareMarks().contains(text)) return RowValue::DontCare;
  return std::nullopt;
}

// The card column of the mask's conjunctions; the label column for the empty mask, the
// constant 1; -1 for a mask that the card has no column of.
int ColumnOfMask(const Card& card, std::uint8_t mask) {
  // The empty mask is answered before the search, which runs over columns 1 and up only.
  if (mask == 0) return 0;
  for (int column = 1; column < card.CombCount; ++column) {
    if (card.ColumnOrder[column].Mask == mask) return column;
  }
  return -1;
}

}  // namespace

QString FunctionValueCharacters() {
  return ValueText(RowValue::Zero) + ValueText(RowValue::One) + DontCareMarks();
}

QString FunctionNumberText(const BooleanFunction& function) {
  const std::optional<std::uint64_t> number = FunctionNumber(function);
  return number ? QString::number(*number) : QString();
}

QString DontCareRowsText(int count) {
  return QString::fromStdString(Counted(kDontCareRowsCount, count).In(UiLanguage()));
}

// Only a reference to the card is kept, so the card must outlive the model.
CardGridModel::CardGridModel(const Card& card, QObject* parent)
    : QAbstractTableModel(parent), card_(card) {
  // The tooltips name the marks and the steps in the window's language.
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this,
          &CardGridModel::LanguageSwitched);
}

// The headers are the cells of row 0; the view's own headers show numbers alone.
void CardGridModel::LanguageSwitched() {
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

// Each size changes between its begin and end call, as Qt requires, and shrinking comes before
// growing. Going from truth table to card with VarCount 4 and CombCount 16 keeps the 17 rows and
// inserts columns 5 to 15, so a view keeps its settings for the shared ones.
void CardGridModel::Reshape(int rows, int columns) {
  if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    columns_ = columns;
    endRemoveColumns();
  }
  if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  }
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }
  // The cells that both tables share were neither inserted nor removed, so without this signal
  // they would go on showing the old table.
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

// The sizes come from the card, so the function must have the card's number of variables.
void CardGridModel::ShowTruthTable(const BooleanFunction& function) {
  mode_ = TableMode::TruthTable;
  shown_.clear();
  function_ = function;
  Reshape(card_.CombCount + 1, card_.VarCount + 1);
}

void CardGridModel::ShowCard() {
  mode_ = TableMode::Card;
  shown_.clear();
  // The headers must be ready before Reshape, whose signals can make a view ask for them at once.
  TakeColumnHeaders();
  Reshape(card_.CombCount + 1, card_.CombCount);
}

// A conjunction's letters stand side by side, "AB"; a clause's are joined by "or", "A∨B",
// so that it does not read as a conjunction.
void CardGridModel::TakeColumnHeaders() {
  columnLetters_.clear();
  columnLetters_.append(QStringLiteral("Func"));
  // Entry c of the list is the header of card column c, which Text relies on; "Func" fills entry
  // 0.
  for (int column = 1; column < card_.CombCount; ++column) {
    QString header;
    for (const char letter : MaskLetters(card_.ColumnOrder[column].Mask, card_.TopBit)) {
      if (form_ == NormalForm::Cnf && !header.isEmpty()) header += kClauseOr;
      header += QLatin1Char(letter);
    }
    columnLetters_.append(header);
  }
}

void CardGridModel::HighlightRows(const BooleanFunction::Rows& rows) {
  highlighted_ = rows;
  if (rows_ > 1)
    emit dataChanged(index(1, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
}

void CardGridModel::SetForm(NormalForm form) {
  form_ = form;
  // The headers are the one stored text that depends on the form; the rest is worked out at each
  // request. In the truth table they can wait, since ShowCard builds them.
  if (mode_ == TableMode::Card) TakeColumnHeaders();
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void CardGridModel::CardChanged() {
  if (mode_ != TableMode::Card) return;
  // The frames belong to the card as it was before the step, so they go before the new states are
  // announced.
  ClearAnswer();
  emit dataChanged(index(1, 0), index(rows_ - 1, columns_ - 1), {CellStateRole});
}

bool CardGridModel::ShowAnswer(std::span<const Conjunction> conjunctions,
                               std::span<const Conjunction> inEveryAnswer) {
  if (mode_ != TableMode::Card) return false;
  // The answer is gathered aside and taken over only when each conjunction has a column. On false
  // the answer shown before stays, and StepController::ShowAnswer then clears it.
  std::vector<ShownConjunction> shown;
  for (const Conjunction& conjunction : conjunctions) {
    const int column = ColumnOfMask(card_, conjunction.Mask);
    if (column < 0) return false;
    bool everywhere = conjunction.Mask == 0;  // the constant is the only answer
    for (const Conjunction& c : inEveryAnswer) {
      everywhere |= c.Mask == conjunction.Mask && SameConjunction(c.Mask, c.Row, conjunction.Row);
    }
    // The colour follows the conjunction's place in the answer, counted from 0; the map reads the
    // same mark, so its loop matches the frames here.
    const CoverMark mark{ConjunctionColour(static_cast<int>(shown.size())), everywhere};
    shown.push_back({conjunction, column, mark});
  }
  shown_ = std::move(shown);
  AnswerChanged();
  return true;
}

void CardGridModel::ClearAnswer() {
  if (shown_.empty()) return;
  shown_.clear();
  AnswerChanged();
}

void CardGridModel::AnswerChanged() {
  if (rows_ > 0 && columns_ > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1),
                     {CoverFrameRole, ColumnHighlightRole});
  }
}

void CardGridModel::MarkRow(int row) {
  if (row == markedRow_) return;
  const int old = markedRow_;
  markedRow_ = row;
  // Both the row that loses the mark and the one that gains it are redrawn. The range test skips
  // -1 and also an old mark beyond the end of a table that has since become smaller.
  for (const int changed : {old, row}) {
    if (changed >= 0 && changed + 1 < rows_ && columns_ > 0) {
      emit dataChanged(index(changed + 1, 0), index(changed + 1, columns_ - 1), {RowMarkRole});
    }
  }
}

QVariant CardGridModel::CoverMarkOf(int row, int column) const {
  // The rows to cover: where the function is 1, for a CNF where it is 0.
  if (!MinimizedFunction(function_, form_).IsOne(row - 1)) return {};
  // Conjunctions of the same letters share a column and differ in their rows. With mask 6, one of
  // row 4 covers rows 4 and 5, one of row 2 covers rows 2 and 3; no row fits both, so the first
  // match settles the cell.
  for (const ShownConjunction& shown : shown_) {
    const Conjunction& c = shown.Value;
    if (shown.Column == column &&
        SameConjunction(c.Mask, static_cast<std::uint8_t>(row - 1), c.Row)) {
      return QVariant::fromValue(shown.Mark);
    }
  }
  return {};
}

QVariant CardGridModel::ColumnColoursOf(int column) const {
  // A column may carry several conjunctions of the answer, so its header gets all their colours,
  // in the answer's order.
  QList<QColor> colours;
  for (const ShownConjunction& shown : shown_) {
    if (shown.Column == column) colours.append(shown.Mark.Colour);
  }
  if (colours.isEmpty()) return {};
  return QVariant::fromValue(colours);
}

QVariant CardGridModel::MarkToolTip(int row, int column) const {
  // Only the cells of a category have a step that made them.
  const std::optional<Step> step = StepOfMark(card_, row - 1, column);
  if (!step) return {};
  // The three texts are filled in by one arg() call, so a percent sign in a caption or headline is
  // not taken for a further place.
  return QString::fromStdString(Message(kMarkOfStep).In(UiLanguage()))
      .arg(CategoryCaption(card_.CardState[row - 1][column], form_, UiLanguage()),
           QString::number(StepNumber(*step)), StepHeadline(stepTexts_, *step));
}

int CardGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int CardGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

bool CardGridModel::IsFixed(int row, int column) const {
  return row == 0 || column < (mode_ == TableMode::TruthTable ? card_.VarCount : 1);
}

bool CardGridModel::IsFunctionCell(int row, int column) const {
  return mode_ == TableMode::TruthTable && row >= 1 && row <= function_.RowCount() &&
         column == card_.VarCount;
}

QString CardGridModel::Text(int row, int column) const {
  if (mode_ == TableMode::TruthTable) {
    if (column == card_.VarCount) {
      return row == 0 ? QStringLiteral("Func") : ValueText(function_.Value(row - 1));
    }
    if (row == 0) return QString(QChar('A' + column));
    // Column 0 is the highest bit. With TopBit 4, grid row 6 is function row 5, binary 101, so A,
    // B and C read 1, 0, 1.
    return (row - 1) & (card_.TopBit >> column) ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (column == 0 && row > 0) return QStringLiteral("   ") + ValueText(function_.Value(row - 1));
  // Cells below the header repeat it, whatever their row. value() gives an empty text for a column
  // outside the list.
  return columnLetters_.value(column);
}

QVariant CardGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || mode_ == TableMode::None || index.row() >= rows_ ||
      index.column() >= columns_) {
    return {};
  }
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(row, column);
    case FixedCellRole:
      return IsFixed(row, column);
    case CellStateRole:
      if (mode_ != TableMode::Card || row == 0) return {};
      return int{card_.CardState[row - 1][column]};
    case RowPatternRole: {
      if (mode_ != TableMode::Card || row == 0) return {};
      // A clause's letter is negated where the row has its bit.
      const auto bits = static_cast<std::uint8_t>(form_ == NormalForm::Dnf ? row - 1 : ~(row - 1));
      // Row 5 goes in as 5 for a DNF and as 250 for a CNF, which is ~5 cut to eight bits; the mask
      // tells which of the bits have a letter in this column.
      return QByteArray::fromStdString(RowPattern(bits, card_.ColumnOrder[column].Mask));
    }
    case CoverFrameRole:
      if (mode_ != TableMode::Card || row == 0) return {};
      return CoverMarkOf(row, column);
    case Qt::ToolTipRole:
      if (mode_ != TableMode::Card || row == 0) return {};
      return MarkToolTip(row, column);
    case RowMarkRole:
      // With no mark, markedRow_ + 1 is 0, the header row, so the test for row > 0 keeps the
      // headers from looking marked.
      return row > 0 && row == markedRow_ + 1;
    case ColumnHighlightRole:
      if (mode_ != TableMode::Card || row != 0) return {};
      return ColumnColoursOf(column);
    case Qt::BackgroundRole:
      // Row 0 is ruled out first, because row - 1 would turn into a huge index there.
      if (row == 0 || !highlighted_[static_cast<std::size_t>(row - 1)]) return {};
      return QColor::fromRgba(kDifferingRowGround);
    default:
      return {};
  }
}

bool CardGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // An invalid index has row and column -1, so IsFunctionCell refuses it too.
  if (role != Qt::EditRole || !IsFunctionCell(index.row(), index.column())) return false;
  const std::optional<RowValue> rowValue = ValueOfText(value.toString());
  if (!rowValue) return false;
  // Only the model's copy changes; step 1 of the controller reads it through Function(). A typed
  // "x" is stored as a don't-care and reads back as "-".
  function_.SetValue(index.row() - 1, *rowValue);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags CardGridModel::flags(const QModelIndex& index) const {
  // Fixed cells stay enabled but cannot be selected or edited.
  if (!index.isValid() || IsFixed(index.row(), index.column())) return Qt::ItemIsEnabled;
  if (IsFunctionCell(index.row(), index.column())) {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace mincard
