// The window building CNFs: "КНФ" in the menu "Алгоритм" starts again at step 0 with the
// same function under its own title; the step texts speak of disjunctions, the cells
// show clauses, the answers are the CNFs with their frames on the zero rows, and "ДНФ"
// brings the DNFs back.
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>

#include "app/printing/card_printing.h"
#include "app/window/answer_list_model.h"
#include "engine/answer_text.h"
#include "engine/method.h"
#include "entry/function_number.h"
#include "window_test_support.h"

namespace {

using mincard::BooleanFunction;
using mincard::NormalForm;

// The answer list's lines as the engine lists the form's answers of the function.
QStringList ExpectedLines(const BooleanFunction& function, NormalForm form) {
  mincard::Method method;
  QStringList lines;
  const std::vector<mincard::Answer> answers = ShortestAnswers(method, function, form);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    lines << QStringLiteral("%1.  %2   (%3)")
                 .arg(i + 1)
                 .arg(QString::fromStdString(AnswerText(answers[i])))
                 .arg(mincard::LettersText(LetterCount(answers[i])));
  }
  return lines;
}

QStringList Lines(const QAbstractItemModel* model) {
  QStringList lines;
  for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
  return lines;
}

// The framed cells of the card as "row:column".
QStringList Framed(const QAbstractItemModel& grid) {
  QStringList cells;
  for (int row = 1; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      if (grid.index(row, column).data(mincard::CoverFrameRole).isValid()) {
        cells << QStringLiteral("%1:%2").arg(row).arg(column);
      }
    }
  }
  return cells;
}

void ChooseForm(MainWindow& window, const char* action) {
  Child<QAction>(window, action)->trigger();
}

}  // namespace

class CnfWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cnfWalkedToTheAnswersAndBack() {
    ShownWindow window;
    auto* memo = Child<QPlainTextEdit>(*window, "stepText");
    auto* list = Child<QListView>(*window, "answerList");
    const mincard::Session& session = SessionOf(*window);
    const QAbstractItemModel& grid = *Child<FixedCellsTable>(*window, "grid")->model();
    RunTo(*window, 3);
    const BooleanFunction function = session.Function();
    QCOMPARE(window->windowTitle(), QStringLiteral("Минимизация ДНФ"));

    ChooseForm(*window, "cnfAction");
    QVERIFY(Child<QAction>(*window, "cnfAction")->isChecked());
    QVERIFY(!Child<QAction>(*window, "dnfAction")->isChecked());
    QCOMPARE(window->windowTitle(), QStringLiteral("Минимизация КНФ"));
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    QVERIFY(session.Function() == function);

    RunTo(*window, 3);
    QVERIFY2(memo->toPlainText().contains(QStringLiteral("\"единичные\" строки")) &&
                 memo->toPlainText().contains(QStringLiteral("дизъюнкций")),
             qPrintable(memo->toPlainText()));
    // A cell shows its clause: a letter negated ("0" in the pattern) where the row has
    // its bit. Row 0110, column of the letters A and C (mask 1010).
    const mincard::Card& card = session.GetCard();
    int columnAC = 0;
    while (card.ColumnOrder[columnAC].Mask != 0b1010) ++columnAC;
    QCOMPARE(
        grid.index(1 + 0b0110, columnAC).data(mincard::CellBarsRole).value<mincard::CellBars>(),
        (mincard::CellBars{2, 0b10, true}));
    // Its letters are joined by "or", in the header and in every cell of the column, so
    // that it does not read as a conjunction; the window fits the column to them.
    const QString clauseAC = QStringLiteral("A\u2228C");
    QCOMPARE(grid.index(0, columnAC).data().toString(), clauseAC);
    QCOMPARE(grid.index(1 + 0b0110, columnAC).data().toString(), clauseAC);
    QCOMPARE(grid.index(0, card.CombCount - 1).data().toString(),
             QStringLiteral("A\u2228B\u2228C\u2228D"));
    QCOMPARE(grid.index(0, 1).data().toString(), QStringLiteral("A"));
    auto* table = Child<FixedCellsTable>(*window, "grid");
    QVERIFY(table->columnWidth(columnAC) >=
            QFontMetrics(table->font()).horizontalAdvance(clauseAC));

    RunToTheAnswers(*window);
    const QStringList expected = ExpectedLines(function, NormalForm::Cnf);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Lines(list->model()), expected);
    QVERIFY(expected.front().contains(QStringLiteral(")&(")));

    // Each answer frames, in its clauses' columns, exactly the cells of the rows where the
    // function is 0 and the clause is 0 too.
    for (int index = 0; index < list->model()->rowCount(); ++index) {
      ClickAnswer(*list, index);
      QCOMPARE(session.ChosenAnswer(), index);
      const mincard::Answer& answer = session.Answers()[static_cast<std::size_t>(index)];
      QStringList cells;
      for (int row = 0; row < card.CombCount; ++row) {
        for (int column = 1; column < card.CombCount; ++column) {
          for (const mincard::Conjunction& c : answer.Conjunctions) {
            if (!function.IsOne(row) && card.ColumnOrder[column].Mask == c.Mask &&
                (row & c.Mask) == c.Row) {
              cells << QStringLiteral("%1:%2").arg(row + 1).arg(column);
            }
          }
        }
      }
      QCOMPARE(Framed(grid), cells);
    }
    const mincard::Conjunction& last = session.Answers().back().Conjunctions.back();
    QVERIFY(Child<QLabel>(*window, "answerLegend")
                ->text()
                .contains(QString::fromStdString(
                              TermText(NormalForm::Cnf, last.Mask, last.Row, card.TopBit))
                              .trimmed()
                              .toHtmlEscaped()));

    ChooseForm(*window, "dnfAction");
    QCOMPARE(window->windowTitle(), QStringLiteral("Минимизация ДНФ"));
    QCOMPARE(window->CurrentStep(), mincard::Step::TruthTable);
    RunToTheAnswers(*window);
    QCOMPARE(Lines(list->model()), ExpectedLines(function, NormalForm::Dnf));
    QCOMPARE(grid.index(0, columnAC).data().toString(), QStringLiteral("AC"));
    QCOMPARE(grid.index(1 + 0b0110, columnAC).data().toString(), QStringLiteral("AC"));
  }

  // F = 0 of a CNF covers every row of the card, as F = 1 of a DNF does: in the label
  // column; F = 1 frames nothing.
  void constantsOfTheCnf() {
    ShownWindow window;
    auto* list = Child<QListView>(*window, "answerList");
    ChooseForm(*window, "cnfAction");
    const struct {
      std::uint64_t number;
      const char* line;
      QStringList framed;
    } cases[] = {
        {0, "1.  F = 0 (тождественная ложь)", {"1:0", "2:0", "3:0", "4:0"}},
        {15, "1.  F = 1 (тождественная истина)", {}},
    };
    for (const auto& c : cases) {
      window->StartWith(mincard::FunctionWithNumber(2, c.number));
      RunToTheAnswers(*window);
      QCOMPARE(Lines(list->model()), QStringList{c.line});
      ClickAnswer(*list, 0);
      QCOMPARE(Framed(*Child<FixedCellsTable>(*window, "grid")->model()), c.framed);
    }
  }

  // The printed answer joins its clauses by "&" and breaks only after one.
  void printedClauses() {
    const mincard::PrintedAnswer answer{3, {"( A v  B)", "(^C v  D)", "(^A)"}, NormalForm::Cnf};
    QFont font;
    const QFontMetricsF metrics(font);
    QCOMPARE(mincard::AnswerLines(answer, metrics, 10000),
             QStringList{"3.  ( A v  B)&(^C v  D)&(^A)"});
    const double narrow = metrics.horizontalAdvance(QStringLiteral("3.  ( A v  B)&(^C v  D)&"));
    QCOMPARE(mincard::AnswerLines(answer, metrics, narrow),
             (QStringList{"3.  ( A v  B)&(^C v  D)&", "(^A)"}));
  }
};

QTEST_MAIN(CnfWindowTest)
#include "cnf_window_test.moc"
