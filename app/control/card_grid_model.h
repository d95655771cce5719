// The grid's model: the truth table of step 0 with its editable function column, and
// from step 1 the card of the method, read from the card itself at every request.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "app/control/step_texts.h"
#include "display/answer_highlight.h"
#include "display/grid_roles.h"
#include "engine/answer_text.h"
#include "engine/boolean_function.h"
#include "engine/card.h"
#include "engine/normal_form.h"

namespace mincard {

// What the grid shows.
enum class TableMode : std::uint8_t { TruthTable, Card, None };

// The characters that may be typed into a cell of the function column: 0, 1 and the
// marks of a don't-care row (-, x, X, *), which the cell shows as "-".
QString FunctionValueCharacters();

// The function's number as the window shows it; empty for a function without one.
QString FunctionNumberText(const BooleanFunction& function);
// "3 безразличные строки", "3 don't-care rows": the count of a function's don't-care rows
// in the window's language, with the noun in the form that the number takes.
QString DontCareRowsText(int count);

// What joins the letters of a clause on the card: "or".
inline constexpr QChar kClauseOr{0x2228};

// A conjunction of the answer shown on the card.
struct ShownConjunction {
  Conjunction Value;
  int Column = 0;  // its card column; the label column for the constant 1 (no letter)
  CoverMark Mark;
};

// Row 0 holds the headers. In the truth table columns 0 .. n-1 hold the variables and
// column n the function's values, which the user may edit; on the card column 0 holds
// the function's values as labels and column c the conjunction of ColumnOrder[c] (for a
// CNF the disjunction of its letters inverted, "A∨B", the card being that of the
// negation). A new
// table keeps the rows and columns that it shares with the old one, with the sizes that
// the user gave them. A marked cell of the card, its label included, names its mark and
// the step that made it in its tooltip, in the window's language: the views are told that
// every cell changed when the language switches.
class CardGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CardGridModel(const Card& card, QObject* parent = nullptr);

  TableMode Mode() const { return mode_; }

  // The truth table of the function, of the card's variables. A new table shows no
  // answer.
  void ShowTruthTable(const BooleanFunction& function);
  // The card, labelled with the function's values.
  void ShowCard();
  // The card's cell states changed; the answer shown, if any, goes.
  void CardChanged();

  // Shows an answer on the card, each conjunction in its own colour: CoverFrameRole on
  // the cells where it covers a row of the function (F = 1 and the conjunction 1, in its
  // column), marked as in every answer for those of inEveryAnswer and for the constant,
  // and ColumnHighlightRole on its column's header. False, showing nothing, when the
  // card is not shown or a conjunction has no column on it.
  bool ShowAnswer(std::span<const Conjunction> conjunctions,
                  std::span<const Conjunction> inEveryAnswer);
  void ClearAnswer();
  const std::vector<ShownConjunction>& ShownAnswer() const { return shown_; }

  // The function's rows to draw on a coloured ground (Qt::BackgroundRole) in the truth
  // table and on the card alike: the rows where a student's answer differs. Kept through
  // new tables until set again.
  void HighlightRows(const BooleanFunction::Rows& rows);
  const BooleanFunction::Rows& HighlightedRows() const { return highlighted_; }

  // The texts by which the card's tooltips name the step that made a mark: those the
  // window shows; the built-in ones until they are set.
  void SetStepTexts(const StepTexts& texts) { stepTexts_ = texts; }
  // The form the card builds: its cells, frames and tooltips follow it. The DNF until set.
  void SetForm(NormalForm form);

  // Marks the cells of row r of the truth table (RowMarkRole), the row that the mouse
  // points at on the map; -1 marks none.
  void MarkRow(int row);

  // The function of the truth table, as edited, or of the card.
  const BooleanFunction& Function() const { return function_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // A cell of the truth table's function column takes a text of one of the
  // FunctionValueCharacters() (a don't-care mark makes the row a don't-care row); it
  // refuses any other value, and every other cell.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Takes the new number of rows and columns, inserting and removing at the end, and
  // tells the views that every cell changed.
  void Reshape(int rows, int columns);
  // The card's column headers, which its cells repeat, in the form built.
  void TakeColumnHeaders();
  QString Text(int row, int column) const;
  bool IsFixed(int row, int column) const;
  bool IsFunctionCell(int row, int column) const;
  QVariant CoverMarkOf(int row, int column) const;
  // A marked card cell's tooltip: its category's caption and the step that made it.
  QVariant MarkToolTip(int row, int column) const;
  QVariant ColumnColoursOf(int column) const;
  void AnswerChanged();
  void LanguageSwitched();

  const Card& card_;
  TableMode mode_ = TableMode::None;
  int rows_ = 0;
  int columns_ = 0;
  BooleanFunction function_;
  NormalForm form_ = NormalForm::Dnf;
  QStringList columnLetters_;  // the card's column headers, "Func" first
  std::vector<ShownConjunction> shown_;
  BooleanFunction::Rows highlighted_;
  StepTexts stepTexts_ = BuiltInStepTexts();

  int markedRow_ = -1;
};

}  // namespace mincard
