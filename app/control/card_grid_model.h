// The grid's model: the truth table of step 0 with its editable function column, and
// from step 1 the card of the method, read from the card itself at every request.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "display/answer_highlight.h"
#include "display/grid_roles.h"
#include "engine/answer_text.h"
#include "engine/build_card.h"
#include "engine/card.h"

namespace mincard {

// What the grid shows.
enum class TableMode : std::uint8_t { TruthTable, Card, None };

// The function column as the method takes it: a value counts as 1 exactly when its text
// begins with "1".
FunctionBits FunctionBitsOf(const QStringList& texts);

// A conjunction of the answer shown on the card.
struct ShownConjunction {
  Conjunction Value;
  int Column = 0;  // its card column; the label column for the constant 1 (no letter)
  CoverMark Mark;
};

// Row 0 holds the headers. In the truth table columns 0 .. n-1 hold the variables and
// column n the function's values; on the card column 0 holds the row labels and column
// c the conjunction of ColumnOrder[c]. A new table keeps the rows and columns that it
// shares with the old one, with the sizes that the user gave them.
class CardGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CardGridModel(const Card& card, QObject* parent = nullptr);

  TableMode Mode() const { return mode_; }

  // The truth table of the card's variables with the given function values, or with
  // the given texts in the function column. A new table shows no answer.
  void ShowTruthTable(const std::vector<bool>& values);
  void ShowTruthTable(const QStringList& texts);
  // The card, labelled with the function column as it was typed.
  void ShowCard();
  // The card's cell states changed; the answer shown, if any, goes.
  void CardChanged();

  // Shows an answer on the card, each conjunction in its own colour: CoverFrameRole on
  // the cells where it covers a row of the function (F = 1 and the conjunction 1, in its
  // column), marked unique for the card's unique conjunctions, and ColumnHighlightRole
  // on its column's header. False, showing nothing, when the card is not shown or a
  // conjunction has no column on it.
  bool ShowAnswer(std::span<const Conjunction> conjunctions);
  void ClearAnswer();
  const std::vector<ShownConjunction>& ShownAnswer() const { return shown_; }

  // The function column as typed, one text per truth-table row.
  const QStringList& FunctionTexts() const { return functionTexts_; }
  FunctionBits FunctionColumn() const { return FunctionBitsOf(functionTexts_); }
  void SetFunctionValue(int row, bool one);
  // A value left as anything but 1 becomes 0, when the user leaves its cell.
  void NormaliseFunctionValue(int gridRow, int gridColumn);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Takes the new number of rows and columns, inserting and removing at the end, and
  // tells the views that every cell changed.
  void Reshape(int rows, int columns);
  QString Text(int row, int column) const;
  bool IsFixed(int row, int column) const;
  bool IsFunctionCell(int row, int column) const;
  QVariant CoverMarkOf(int row, int column) const;
  QVariant ColumnColoursOf(int column) const;
  void AnswerChanged();

  const Card& card_;
  TableMode mode_ = TableMode::None;
  int rows_ = 0;
  int columns_ = 0;
  QStringList functionTexts_;
  QStringList columnLetters_;  // the card's column headers
  std::vector<ShownConjunction> shown_;
};

}  // namespace mincard
