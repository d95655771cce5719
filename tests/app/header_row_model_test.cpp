// The grid's cells as the views draw them: a table's column headers as row 0 above its
// rows, each role as the header gives it, edits forwarded below the header row only, and
// every change of the table told to the views at the rows and columns where they see it.
#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QTest>
#include <functional>

#include "app/grid/header_row_model.h"

using mincard::HeaderRowModel;

namespace {

constexpr int kNoteRole = Qt::UserRole + 7;

// Two rows of three columns, "r0c0" .. "r1c2", under the headers "H0" .. "H2".
void Fill(QStandardItemModel& table) {
  table.setRowCount(2);
  table.setColumnCount(3);
  for (int column = 0; column < 3; ++column) {
    table.setHeaderData(column, Qt::Horizontal, QStringLiteral("H%1").arg(column));
    for (int row = 0; row < 2; ++row) {
      table.setData(table.index(row, column), QStringLiteral("r%1c%2").arg(row).arg(column));
    }
  }
  table.setHeaderData(1, Qt::Horizontal, QStringLiteral("note"), kNoteRole);
}

// What the views hear of the cells model: each signal with the rows or cells it names.
class Heard : public QObject {
 public:
  explicit Heard(const QAbstractItemModel& model) {
    using M = QAbstractItemModel;
    connect(&model, &M::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
      told << QStringLiteral("cells %1,%2-%3,%4")
                  .arg(from.row())
                  .arg(from.column())
                  .arg(to.row())
                  .arg(to.column());
    });
    const auto range = [this](const char* what) {
      return [this, what](const QModelIndex&, int first, int last) {
        told << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
      };
    };
    connect(&model, &M::rowsInserted, this, range("rows in"));
    connect(&model, &M::rowsRemoved, this, range("rows out"));
    connect(&model, &M::columnsInserted, this, range("columns in"));
    connect(&model, &M::columnsRemoved, this, range("columns out"));
    connect(&model, &M::modelReset, this, [this] { told << QStringLiteral("reset"); });
  }
  QStringList told;
};

}  // namespace

class HeaderRowModelTest : public QObject {
  Q_OBJECT

 private slots:
  void headersAboveTheRows() {
    QStandardItemModel table;
    Fill(table);
    HeaderRowModel cells(table);
    QCOMPARE(cells.rowCount(), 3);
    QCOMPARE(cells.columnCount(), 3);
    QStringList shown;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column)
        shown << cells.index(row, column).data().toString();
    }
    QCOMPARE(shown,
             (QStringList{"H0", "H1", "H2", "r0c0", "r0c1", "r0c2", "r1c0", "r1c1", "r1c2"}));
    QCOMPARE(cells.index(0, 1).data(kNoteRole).toString(), QStringLiteral("note"));
    QVERIFY(!cells.index(0, 0).data(kNoteRole).isValid());
    QCOMPARE(cells.TableIndex(cells.index(2, 1)), table.index(1, 1));
    QVERIFY(!cells.TableIndex(cells.index(0, 1)).isValid());
    QCOMPARE(cells.flags(cells.index(0, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(cells.flags(cells.index(1, 1)), table.flags(table.index(0, 1)));
  }

  // An edit below the header row reaches the table's cell; the header row takes none.
  void editsReachTheTable() {
    QStandardItemModel table;
    Fill(table);
    HeaderRowModel cells(table);
    QVERIFY(cells.setData(cells.index(2, 0), QStringLiteral("typed")));
    QCOMPARE(table.index(1, 0).data().toString(), QStringLiteral("typed"));
    QVERIFY(!cells.setData(cells.index(0, 0), QStringLiteral("typed")));
    QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("H0"));
    QVERIFY(!cells.setData(cells.index(3, 0), QStringLiteral("typed")));
  }

  void changesReachTheViews_data() {
    QTest::addColumn<std::function<void(QStandardItemModel&)>>("change");
    QTest::addColumn<QStringList>("told");
    using Change = std::function<void(QStandardItemModel&)>;
    QTest::newRow("a cell") << Change([](QStandardItemModel& t) {
      t.setData(t.index(1, 2), QStringLiteral("x"));
    }) << QStringList{"cells 2,2-2,2"};
    QTest::newRow("a header") << Change([](QStandardItemModel& t) {
      t.setHeaderData(1, Qt::Horizontal, QStringLiteral("x"));
    }) << QStringList{"cells 0,1-0,1"};
    QTest::newRow("a row's header") << Change([](QStandardItemModel& t) {
      t.setHeaderData(1, Qt::Vertical, QStringLiteral("x"));
    }) << QStringList{};
    QTest::newRow("rows added") << Change([](QStandardItemModel& t) { t.insertRows(1, 2); })
                                << QStringList{"rows in 2-3"};
    QTest::newRow("a row taken") << Change([](QStandardItemModel& t) { t.removeRows(0, 1); })
                                 << QStringList{"rows out 1-1"};
    QTest::newRow("a column added") << Change([](QStandardItemModel& t) { t.insertColumns(3, 1); })
                                    << QStringList{"columns in 3-3"};
    QTest::newRow("columns taken") << Change([](QStandardItemModel& t) { t.removeColumns(0, 2); })
                                   << QStringList{"columns out 0-1"};
    QTest::newRow("all anew") << Change([](QStandardItemModel& t) { t.clear(); })
                              << QStringList{"reset"};
  }
  void changesReachTheViews() {
    QFETCH(std::function<void(QStandardItemModel&)>, change);
    QFETCH(QStringList, told);
    QStandardItemModel table;
    Fill(table);
    HeaderRowModel cells(table);
    // Fails the test at any change whose counts do not add up.
    QAbstractItemModelTester tester(&cells, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Heard heard(cells);
    change(table);
    QCOMPARE(heard.told, told);
    QCOMPARE(cells.rowCount(), table.rowCount() + 1);
    QCOMPARE(cells.columnCount(), table.columnCount());
  }
};

QTEST_MAIN(HeaderRowModelTest)
#include "header_row_model_test.moc"
