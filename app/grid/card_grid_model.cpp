/*
 * Turns the session's function and card into cells, headers and flags for Qt's views. A change in
 * the session reaches Show, which first renews the two cached members, the column letters and the
 * function to cover, and then resizes the table or signals the cells concerned; the views answer
 * by calling data and headerData, which read the session afresh. The row and column counts are
 * those the views were last told, and change only inside Reshape. Edits run the other way: setData
 * checks the typed text and emits it as a signal, storing nothing.
 */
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
  return QString(QLatin1Char(ValueCharacter(value)));
}

QString DontCareMarks() {
  return QString::fromLatin1(kDontCareMarks.data(), static_cast<qsizetype>(kDontCareMarks.size()));
}

// The text must be the value alone, with no spaces around it. The size test is needed because
// contains() is also true for an empty text and for several marks in a row.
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
  // Runs from the highest bit down, so bit i of Barred belongs to the i-th letter shown, not to
  // the i-th variable. With TopBit 4, mask 101 and card row 100, the DNF finds its first letter
  // plain and its second negated, so Barred is 2 and Letters is 2; a CNF bars the first letter
  // instead, and Barred is 1.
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

QString DontCareRowsText(int count, Language language) {
  return QString::fromStdString(Counted(kDontCareRowsCount, count).In(language));
}

CardGridModel::CardGridModel(const WindowSession& session, QObject* parent)
    : QAbstractTableModel(parent), shown_(session.Get()) {
  connect(&session, &WindowSession::Changed, this, &CardGridModel::Show);
  // The tooltips name the marks and the steps in the window's language.
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Switched, this, [this] { AllChanged(); });
  // The first fill takes the same path as a later change of table: both counts are still 0, so
  // Reshape inserts every row and column.
  Show(Changes{.Table = true});
}

TableMode CardGridModel::Mode() const {
  return shown_.ShowsCard() ? TableMode::Card : TableMode::TruthTable;
}

void CardGridModel::AllChanged(const QList<int>& roles) {
  // An empty table has no last cell to name, and index() would give an invalid one.
  if (rows_ > 0 && columns_ > 0)
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), roles);
}

void CardGridModel::Show(const Changes& changes) {
  const Card& card = shown_.GetCard();
  // Renewed before any signal goes out, as a view may ask for cover frames while it handles one.
  if (changes.Table || changes.Function)
    minimized_ = MinimizedFunction(shown_.Function(), shown_.Form());
  if (changes.Table) {
    columnLetters_.clear();
    if (shown_.ShowsCard()) {
      // Stands for column 0, so that the list's position is the column's number and HeaderText can
      // look it up directly.
      columnLetters_.append(QStringLiteral("Func"));
      for (int column = 1; column < card.CombCount; ++column) {
        columnLetters_.append(ColumnHeader(shown_, column));
      }
      Reshape(card.CombCount, card.CombCount);
    } else {
      Reshape(card.CombCount, card.VarCount + 1);
    }
    // Reshape has already announced every cell and header, so the narrower signals below would add
    // nothing.
    return;
  }
  if (rows_ == 0 || columns_ == 0) return;
  if (changes.Function) {
    emit dataChanged(index(0, columns_ - 1), index(rows_ - 1, columns_ - 1),
                     {Qt::DisplayRole, Qt::EditRole});
  }
  if (changes.Cells && shown_.ShowsCard()) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {CellStateRole});
  }
  // Frames come from data and header bands from headerData, and dataChanged does not reach the
  // headers, so both signals are needed.
  if (changes.Chosen) {
    AllChanged({CoverFrameRole});
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }
  if (changes.Checked) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
  }
}

// Shrinks before it grows, so that between the two halves the table holds just the cells common to
// the old and new sizes. Each count is set between its begin and end calls, as Qt requires. Going
// from 8 rows and 4 columns to 8 and 8 only inserts columns 4 to 7, and the views keep the first
// four.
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
  // The columns that stayed may have new headers, which the insert and remove signals do not tell.
  if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  AllChanged();
}

void CardGridModel::MarkRow(int row) {
  if (row == markedRow_) return;
  const int old = markedRow_;
  markedRow_ = row;
  // Both rows are repainted, the old to lose its mark and the new to gain it. Either may be -1,
  // and the old one may lie past the end if the table has shrunk since.
  for (const int changed : {old, row}) {
    if (changed >= 0 && changed < rows_ && columns_ > 0) {
      emit dataChanged(index(changed, 0), index(changed, columns_ - 1), {RowMarkRole});
    }
  }
}

QVariant CardGridModel::CoverMarkOf(int row, int column) const {
  // The rows to cover: where the function is 1, for a CNF where it is 0.
  if (!minimized_.IsOne(row)) return {};
  // The first match decides, so a cell carries at most one frame even if several conjunctions fit.
  for (const FramedConjunction& framed : shown_.Framed()) {
    const Conjunction& c = framed.Value;
    if (framed.Column == column && SameConjunction(c.Mask, static_cast<std::uint8_t>(row), c.Row)) {
      return QVariant::fromValue(CoverMark{ConjunctionColour(framed.Colour), framed.InEveryAnswer});
    }
  }
  return {};
}

QVariant CardGridModel::ColumnColoursOf(int column) const {
  QList<QColor> colours;
  for (const FramedConjunction& framed : shown_.Framed()) {
    if (framed.Column == column) colours.append(ConjunctionColour(framed.Colour));
  }
  // Returns an invalid value, not an empty list, because the delegate draws a band whenever the
  // value is valid.
  if (colours.isEmpty()) return {};
  return QVariant::fromValue(colours);
}

QModelIndex CardGridModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
  return createIndex(row, column);
}

int CardGridModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so any valid parent has no rows.
  return parent.isValid() ? 0 : rows_;
}

int CardGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

bool CardGridModel::IsFixed(int column) const {
  return column < (shown_.ShowsCard() ? 1 : shown_.VarCount());
}

// Asked by both flags and setData, so the cells offered for editing are the same ones that accept
// a value.
bool CardGridModel::IsFunctionCell(int row, int column) const {
  return !shown_.ShowsCard() && row >= 0 && row < shown_.Function().RowCount() &&
         column == shown_.VarCount();
}

QString CardGridModel::HeaderText(int column) const {
  if (shown_.ShowsCard()) return columnLetters_.value(column);
  return column == shown_.VarCount() ? QStringLiteral("Func") : QString(QChar('A' + column));
}

QString CardGridModel::Text(int row, int column) const {
  const BooleanFunction& function = shown_.Function();
  if (!shown_.ShowsCard()) {
    if (column == shown_.VarCount()) return ValueText(function.Value(row));
    // Column 0 is the highest bit: with TopBit 4, row 5 reads 1, 0, 1 across.
    return row & (shown_.GetCard().TopBit >> column) ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (column == 0) return QStringLiteral("   ") + ValueText(function.Value(row));
  // Every row of a column has the same letters; which of them are negated comes separately,
  // through CellBarsRole.
  return columnLetters_.value(column);
}

QVariant CardGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columns_) {
    // The base class numbers the rows of a vertical header from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (role) {
    case Qt::DisplayRole:
      return HeaderText(section);
    case FixedCellRole:
      return true;
    case ColumnHighlightRole:
      if (!shown_.ShowsCard()) return {};
      return ColumnColoursOf(section);
    default:
      return {};
  }
}

QVariant CardGridModel::data(const QModelIndex& index, int role) const {
  // The views ask only within the table that the model last told them of.
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return {};
  const int row = index.row();
  const int column = index.column();
  const bool card = shown_.ShowsCard();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(row, column);
    case FixedCellRole:
      return IsFixed(column);
    case CellStateRole:
      if (!card) return {};
      // A truth table cell returns nothing here, which the delegate takes as having no marks to
      // draw.
      return int{shown_.GetCard().CardState[row][column]};
    case CellBarsRole:
      if (!card) return {};
      return QVariant::fromValue(BarsOf(shown_, row, column));
    case CoverFrameRole:
      if (!card) return {};
      return CoverMarkOf(row, column);
    case Qt::ToolTipRole: {
      if (!card) return {};
      const std::string note = shown_.MarkNote(row, column, UiLanguage());
      if (note.empty()) return {};
      return QString::fromStdString(note);
    }
    case Qt::AccessibleTextRole: {
      const QString name = AccessibleCellName(shown_, row, column, UiLanguage());
      if (name.isEmpty()) return {};
      return name;
    }
    case RowMarkRole:
      return row == markedRow_;
    case Qt::BackgroundRole:
      // Applies to the truth table and the card alike, since row r is the same row in both.
      if (!shown_.LastCheck().DifferingRows[static_cast<std::size_t>(row)]) return {};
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
  emit RowValueTyped(index.row(), *rowValue);
  // No dataChanged is emitted here, as nothing is stored; the cell shows a new value only after
  // the session reports its change to Show.
  return true;
}

Qt::ItemFlags CardGridModel::flags(const QModelIndex& index) const {
  // Fixed cells stay enabled, so they are not greyed out, but they cannot be selected.
  if (!index.isValid() || IsFixed(index.column())) return Qt::ItemIsEnabled;
  if (IsFunctionCell(index.row(), index.column())) {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace mincard
