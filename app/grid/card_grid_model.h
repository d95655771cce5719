// The grid's model, read from the window's session at every request: the truth table of
// step 0 with its editable function column, and from step 1 the card of the method.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>

#include "app/grid/answer_highlight.h"
#include "app/grid/grid_roles.h"
#include "engine/boolean_function.h"
#include "texts/language.h"

namespace mincard {

struct Changes;
class Session;
class WindowSession;

// What the grid shows.
enum class TableMode : std::uint8_t { TruthTable, Card };

// The characters that may be typed into a cell of the function column: 0, 1 and the
// marks of a don't-care row (-, x, X, *), which the cell shows as "-".
QString FunctionValueCharacters();

// The function's number as the window shows it; empty for a function without one.
QString FunctionNumberText(const BooleanFunction& function);
// "3 безразличные строки", "3 don't-care rows": the count of a function's don't-care rows
// in the language, with the noun in the form that the number takes.
QString DontCareRowsText(int count, Language language);

// In the truth table columns 0 .. n-1 hold the variables and column n the function's
// values, which the user may edit; on the card column 0 holds the function's values as
// labels and column c the conjunction of ColumnOrder[c] (for a CNF the disjunction of its
// letters inverted, "A∨B", the card being that of the negation). Row r is the table's
// row r; the columns' headers come from headerData. A new table keeps the rows and columns
// that it shares with the old one, with the sizes that the user gave them. A marked cell
// of the card, its label included, names its mark and the step that made it in its
// tooltip, in the window's language: the views are told that every cell changed when the
// language switches. The chosen answer's conjunctions frame the cells where they cover a
// row of the function (CoverFrameRole) and band their columns' headers
// (ColumnHighlightRole); the rows where a checked answer differs have a coloured ground
// (Qt::BackgroundRole).
//
// The model only reads the session; a value typed into the function column is handed on
// as RowValueTyped, for the session to take.
class CardGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CardGridModel(const WindowSession& session, QObject* parent = nullptr);

  TableMode Mode() const;

  // Marks the cells of row r of the truth table (RowMarkRole), the row that the mouse
  // points at on the map; -1 marks none.
  void MarkRow(int row);

  // Made from the counts that the model last told the views of, as each cell's paint asks.
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // A column's header: its text, FixedCellRole and, on the card, ColumnHighlightRole.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // A cell of the truth table's function column takes a text of one of the
  // FunctionValueCharacters() (a don't-care mark makes the row a don't-care row), as the
  // user types it, and tells it by RowValueTyped; it refuses any other value, and every
  // other cell.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // The user typed the value of a row of the truth table.
  void RowValueTyped(int row, mincard::RowValue value);

 private:
  void Show(const Changes& changes);
  // Takes the new number of rows and columns, inserting and removing at the end, and
  // tells the views that every cell and header changed.
  void Reshape(int rows, int columns);
  void AllChanged(const QList<int>& roles = {});
  QString Text(int row, int column) const;
  QString HeaderText(int column) const;
  bool IsFixed(int column) const;
  bool IsFunctionCell(int row, int column) const;
  QVariant CoverMarkOf(int row, int column) const;
  QVariant ColumnColoursOf(int column) const;

  const Session& shown_;
  int rows_ = 0;
  int columns_ = 0;
  QStringList columnLetters_;  // the card's column headers
  BooleanFunction minimized_;  // the function the card covers: for a CNF its negation
  int markedRow_ = -1;
};

}  // namespace mincard
