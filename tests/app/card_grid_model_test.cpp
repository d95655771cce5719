// The grid's model: the truth table and the card as their cells' texts, states, row
// patterns and fixed cells, the edits of the function column, and the signals by which
// the views learn of a new table or a step.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "app/control/card_grid_model.h"
#include "engine/method.h"

using namespace mincard;

namespace {

// Two variables, F = 1 on rows 00, 01 and 11.
const std::vector<bool> kValues = {true, true, false, true};

QString Text(const CardGridModel& model, int row, int column) {
  return model.index(row, column).data().toString();
}

// The method at step 1 of kValues, with the model showing its card.
struct CardOfKValues {
  CardOfKValues() {
    method.Restart(2);
    method.RunStep(0);
    model.ShowTruthTable(kValues);
    method.SetFunction(model.FunctionColumn());
    method.RunStep(1);
    model.ShowCard();
  }
  Method method;
  CardGridModel model{method.GetCard()};
};

}  // namespace

class CardGridModelTest : public QObject {
  Q_OBJECT

 private slots:
  void truthTable() {
    Method method;
    method.Restart(2);
    CardGridModel model(method.GetCard());
    model.ShowTruthTable(kValues);
    QCOMPARE(model.Mode(), TableMode::TruthTable);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 3);
    QStringList rows;
    for (int row = 0; row < 5; ++row) {
      rows << Text(model, row, 0) + Text(model, row, 1) + " " + Text(model, row, 2);
    }
    QCOMPARE(rows, (QStringList{"AB Func", "00 1", "01 1", "10 0", "11 1"}));
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 3; ++column) {
        const bool fixed = row == 0 || column < 2;
        QCOMPARE(model.index(row, column).data(FixedCellRole).toBool(), fixed);
        QCOMPARE(model.flags(model.index(row, column)).testFlag(Qt::ItemIsEditable), !fixed);
        QCOMPARE(model.flags(model.index(row, column)).testFlag(Qt::ItemIsSelectable), !fixed);
        QVERIFY(!model.index(row, column).data(CellStateRole).isValid());
      }
    }
  }

  // The function column takes what is typed, as typed, until its cell is left.
  void functionColumnEdits() {
    Method method;
    method.Restart(2);
    CardGridModel model(method.GetCard());
    model.ShowTruthTable(kValues);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.setData(model.index(3, 2), QStringLiteral("7")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.front().at(0).toModelIndex(), model.index(3, 2));
    QCOMPARE(Text(model, 3, 2), QStringLiteral("7"));
    QCOMPARE(model.FunctionTexts(), (QStringList{"1", "1", "7", "1"}));
    // A value counts as 1 exactly when its text begins with 1.
    QVERIFY(model.setData(model.index(2, 2), QStringLiteral("10")));
    QCOMPARE(model.FunctionColumn(), FunctionBits().set(0).set(1).set(3));  // 1, 10, 7, 1
    QVERIFY(model.setData(model.index(2, 2), QStringLiteral("1")));

    // Fixed cells, other roles and cells off the table take nothing.
    QVERIFY(!model.setData(model.index(3, 1), QStringLiteral("1")));
    QVERIFY(!model.setData(model.index(0, 2), QStringLiteral("1")));
    QVERIFY(!model.setData(model.index(2, 2), QStringLiteral("0"), Qt::DisplayRole));
    QCOMPARE(model.FunctionTexts(), (QStringList{"1", "1", "7", "1"}));

    model.NormaliseFunctionValue(3, 2);  // 7 is not 1
    model.NormaliseFunctionValue(4, 2);  // 1 stays
    model.NormaliseFunctionValue(3, 1);  // not a function cell
    QCOMPARE(model.FunctionTexts(), (QStringList{"1", "1", "0", "1"}));
    model.SetFunctionValue(0, false);
    QCOMPARE(Text(model, 1, 2), QStringLiteral("0"));
  }

  void card() {
    CardOfKValues fixture;
    const CardGridModel& model = fixture.model;
    const Card& card = fixture.method.GetCard();
    QCOMPARE(model.Mode(), TableMode::Card);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(Text(model, 0, 0), QStringLiteral("Func"));
    QCOMPARE(Text(model, 3, 0), QStringLiteral("   0"));
    for (int column = 1; column < 4; ++column) {
      const QString letters = Text(model, 0, column);
      QCOMPARE(Text(model, 2, column), letters);
      QVERIFY(!model.flags(model.index(2, column)).testFlag(Qt::ItemIsEditable));
    }
    QCOMPARE((QStringList{Text(model, 0, 1), Text(model, 0, 2), Text(model, 0, 3)}),
             (QStringList{"A", "B", "AB"}));
    // Row 01 on column AB: A is 0 and B is 1.
    QCOMPARE(model.index(2, 3).data(RowPatternRole).toByteArray(), QByteArray("01"));
    QCOMPARE(model.index(4, 1).data(RowPatternRole).toByteArray(), QByteArray("1"));
    QVERIFY(!model.index(0, 3).data(RowPatternRole).isValid());
    for (int row = 1; row < 5; ++row) {
      for (int column = 0; column < 4; ++column) {
        QCOMPARE(model.index(row, column).data(CellStateRole).toInt(),
                 int{card.CardState[row - 1][column]});
      }
    }
  }

  // A step tells the views once that the states of the whole card changed.
  void stepSignalsTheCard() {
    CardOfKValues fixture;
    QSignalSpy changed(&fixture.model, &QAbstractItemModel::dataChanged);
    fixture.method.RunStep(2);
    fixture.model.CardChanged();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.front().at(0).toModelIndex(), fixture.model.index(1, 0));
    QCOMPARE(changed.front().at(1).toModelIndex(), fixture.model.index(4, 3));
    QCOMPARE(changed.front().at(2).value<QList<int>>(), QList<int>{CellStateRole});
    QCOMPARE(fixture.model.index(3, 0).data(CellStateRole).toInt(), int{csZero});
  }

  // The card keeps the truth table's rows, and so their heights in the view; only the
  // columns it adds are new.
  void newTableKeepsSharedSections() {
    Method method;
    method.Restart(2);
    method.RunStep(0);
    CardGridModel model(method.GetCard());
    model.ShowTruthTable(kValues);
    QTableView view;
    view.setModel(&model);
    view.setRowHeight(2, 40);
    view.setColumnWidth(0, 33);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy rowsInserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy columnsInserted(&model, &QAbstractItemModel::columnsInserted);

    method.SetFunction(model.FunctionColumn());
    method.RunStep(1);
    model.ShowCard();
    QCOMPARE(reset.size(), 0);
    QCOMPARE(rowsInserted.size(), 0);
    QCOMPARE(columnsInserted.size(), 1);
    QCOMPARE(view.rowHeight(2), 40);
    QCOMPARE(view.columnWidth(0), 33);

    // Three variables: rows and columns are added; two variables again: taken away.
    method.Restart(3);
    method.RunStep(0);
    model.ShowTruthTable(std::vector<bool>(8, true));
    QCOMPARE(model.rowCount(), 9);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(view.rowHeight(2), 40);
    method.Restart(1);
    method.RunStep(0);
    model.ShowTruthTable({false, true});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(Text(model, 2, 1), QStringLiteral("1"));
  }
};

QTEST_MAIN(CardGridModelTest)
#include "card_grid_model_test.moc"
