#include "app/grid/card_grid_model.h"

#include <QColor>
#include <optional>

#include "app/grid/cell_names.h"
#include "app/language/window_language.h"
#include "app/session/window_session.h"
#include "engine/masks.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "texts/function_phrases.h"
#include "texts/message.h"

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
  if (text.size() == 1 && DontCareMarks().contains(text)) return RowValue::DontCare;
  return std::nullopt;
}

// A conjunction's letters stand side by side, "AB"; a clause's are joined by "or", "A∨B",
// so that it does not read as a conjunction.
QString ColumnHeader(const Session& shown, int column) {
  QString header;
  for (const char letter : shown.ColumnLetters(column)) {
    if (shown.Form() == NormalForm::Cnf && !header.isEmpty()) header += kClauseOr;
    header += QLatin1Char(letter);
  }
  return header;
}

// A conjunction's letter is negated where the card row lacks its bit, a clause's letter
// where the row has it.
CellBars BarsOf(const Session& shown, int cardRow, int column) {
  const Card& card = shown.GetCard();
  const std::uint8_t mask = card.ColumnOrder[column].Mask;
  const bool dnf = shown.Form() == NormalForm::Dnf;
  CellBars bars{.Clause = !dnf};
  for (std::uint8_t bit = card.TopBit; bit != 0; bit >>= 1) {
    if (!(mask & bit)) continue;
    const bool plain = (cardRow & bit) != 0;
    if (plain != dnf) bars.Barred |= static_cast<std::uint8_t>(1u << bars.Letters);
    ++bars.Letters;
  }
  return bars;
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

CardGridModel::CardGridModel(WindowSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {
  connect(&session_, &WindowSession::Changed, this, &CardGridModel::Show);
  // The tooltips name the marks and the steps in the window's language.
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this, [this] { AllChanged(); });
  Show(Changes{.Table = true});
}

const Session& CardGridModel::Shown() const {
  return session_.Get();
}

TableMode CardGridModel::Mode() const {
  return Shown().ShowsCard() ? TableMode::Card : TableMode::TruthTable;
}

void CardGridModel::AllChanged(const QList<int>& roles) {
  if (rows_ > 0 && columns_ > 0)
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), roles);
}

void CardGridModel::Show(const Changes& changes) {
  const Session& shown = Shown();
  const Card& card = shown.GetCard();
  if (changes.Table || changes.Function)
    minimized_ = MinimizedFunction(shown.Function(), shown.Form());
  if (changes.Table) {
    columnLetters_.clear();
    if (shown.ShowsCard()) {
      columnLetters_.append(QStringLiteral("Func"));
      for (int column = 1; column < card.CombCount; ++column) {
        columnLetters_.append(ColumnHeader(shown, column));
      }
      Reshape(card.CombCount + 1, card.CombCount);
    } else {
      Reshape(card.CombCount + 1, card.VarCount + 1);
    }
    return;
  }
  if (changes.Function && rows_ > 1) {
    emit dataChanged(index(1, columns_ - 1), index(rows_ - 1, columns_ - 1),
                     {Qt::DisplayRole, Qt::EditRole});
  }
  if (changes.Cells && shown.ShowsCard() && rows_ > 1) {
    emit dataChanged(index(1, 0), index(rows_ - 1, columns_ - 1), {CellStateRole});
  }
  if (changes.Chosen) AllChanged({CoverFrameRole, ColumnHighlightRole});
  if (changes.Checked && rows_ > 1) {
    emit dataChanged(index(1, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
  }
}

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
  AllChanged();
}

void CardGridModel::MarkRow(int row) {
  if (row == markedRow_) return;
  const int old = markedRow_;
  markedRow_ = row;
  for (const int changed : {old, row}) {
    if (changed >= 0 && changed + 1 < rows_ && columns_ > 0) {
      emit dataChanged(index(changed + 1, 0), index(changed + 1, columns_ - 1), {RowMarkRole});
    }
  }
}

QVariant CardGridModel::CoverMarkOf(int row, int column) const {
  // The rows to cover: where the function is 1, for a CNF where it is 0.
  if (!minimized_.IsOne(row - 1)) return {};
  for (const FramedConjunction& framed : Shown().Framed()) {
    const Conjunction& c = framed.Value;
    if (framed.Column == column &&
        SameConjunction(c.Mask, static_cast<std::uint8_t>(row - 1), c.Row)) {
      return QVariant::fromValue(CoverMark{ConjunctionColour(framed.Colour), framed.InEveryAnswer});
    }
  }
  return {};
}

QVariant CardGridModel::ColumnColoursOf(int column) const {
  QList<QColor> colours;
  for (const FramedConjunction& framed : Shown().Framed()) {
    if (framed.Column == column) colours.append(ConjunctionColour(framed.Colour));
  }
  if (colours.isEmpty()) return {};
  return QVariant::fromValue(colours);
}

int CardGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int CardGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

bool CardGridModel::IsFixed(int row, int column) const {
  return row == 0 || column < (Shown().ShowsCard() ? 1 : Shown().VarCount());
}

bool CardGridModel::IsFunctionCell(int row, int column) const {
  return !Shown().ShowsCard() && row >= 1 && row <= Shown().Function().RowCount() &&
         column == Shown().VarCount();
}

QString CardGridModel::Text(int row, int column) const {
  const Session& shown = Shown();
  const BooleanFunction& function = shown.Function();
  if (!shown.ShowsCard()) {
    if (column == shown.VarCount()) {
      return row == 0 ? QStringLiteral("Func") : ValueText(function.Value(row - 1));
    }
    if (row == 0) return QString(QChar('A' + column));
    return (row - 1) & (shown.GetCard().TopBit >> column) ? QStringLiteral("1")
                                                          : QStringLiteral("0");
  }
  if (column == 0 && row > 0) return QStringLiteral("   ") + ValueText(function.Value(row - 1));
  return columnLetters_.value(column);
}

QVariant CardGridModel::data(const QModelIndex& index, int role) const {
  const Session& shown = Shown();
  // The views ask only within the table that the model last told them of.
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return {};
  const int row = index.row();
  const int column = index.column();
  const bool cardCell = shown.ShowsCard() && row > 0;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(row, column);
    case FixedCellRole:
      return IsFixed(row, column);
    case CellStateRole:
      if (!cardCell) return {};
      return int{shown.GetCard().CardState[row - 1][column]};
    case CellBarsRole:
      if (!cardCell) return {};
      return QVariant::fromValue(BarsOf(shown, row - 1, column));
    case CoverFrameRole:
      if (!cardCell) return {};
      return CoverMarkOf(row, column);
    case Qt::ToolTipRole: {
      if (!cardCell) return {};
      const std::string note = shown.MarkNote(row - 1, column, UiLanguage());
      if (note.empty()) return {};
      return QString::fromStdString(note);
    }
    case Qt::AccessibleTextRole: {
      const QString name = AccessibleCellName(shown, row, column, UiLanguage());
      if (name.isEmpty()) return {};
      return name;
    }
    case RowMarkRole:
      return row > 0 && row == markedRow_ + 1;
    case ColumnHighlightRole:
      if (!shown.ShowsCard() || row != 0) return {};
      return ColumnColoursOf(column);
    case Qt::BackgroundRole:
      if (row == 0 || !shown.LastCheck().DifferingRows[static_cast<std::size_t>(row - 1)])
        return {};
      return QColor::fromRgba(kDifferingRowGround);
    default:
      return {};
  }
}

bool CardGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !IsFunctionCell(index.row(), index.column())) return false;
  const std::optional<RowValue> rowValue = ValueOfText(value.toString());
  if (!rowValue) return false;
  // The same value typed again changes nothing, and is taken all the same.
  session_.SetRowValue(index.row() - 1, *rowValue);
  return true;
}

Qt::ItemFlags CardGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || IsFixed(index.row(), index.column())) return Qt::ItemIsEnabled;
  if (IsFunctionCell(index.row(), index.column())) {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace mincard
