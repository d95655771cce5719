// The grid's model: the truth table and the card as their cells' texts, headers, states,
// bars and fixed cells, the edits of the function column, and the signals by which the
// views learn of a new table or a step.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "app/grid/card_grid_model.h"
#include "app/session/window_session.h"
#include "entry/function_column.h"

using namespace mincard;

namespace {

// The function of a column written row 0 first.
BooleanFunction Column(const char* text) {
  return ReadFunctionColumn(text).Function.value();
}

// Two variables, F = 1 on rows 00, 01 and 11.
const BooleanFunction kValues = Column("1101");

QString Text(const CardGridModel& model, int row, int column) {
  return model.index(row, column).data().toString();
}

QStringList Headers(const CardGridModel& model) {
  QStringList headers;
  for (int column = 0; column < model.columnCount(); ++column) {
    headers << model.headerData(column, Qt::Horizontal).toString();
  }
  return headers;
}

// The window's session walked to the given step with the function of the column, and
// the grid's model over it, whose typed values the session takes as in the window.
struct WalkedCard {
  WalkedCard(const BooleanFunction& function, int lastStep) {
    QObject::connect(&model, &CardGridModel::RowValueTyped, &session, &WindowSession::SetRowValue);
    session.StartWith(function);
    while (StepNumber(session.Get().CurrentStep()) < lastStep) session.Next();
  }
  WalkedCard(const char* column, int lastStep) : WalkedCard(Column(column), lastStep) {}
  const Card& GetCard() const { return session.Get().GetCard(); }
  const BooleanFunction& Function() const { return session.Get().Function(); }

  WindowSession session;
  CardGridModel model{session};
};

// Step 1 of kValues.
struct CardOfKValues : WalkedCard {
  CardOfKValues() : WalkedCard(kValues, 1) {}
};

QString ToolTip(const CardGridModel& model, int row, int column) {
  return model.index(row, column).data(Qt::ToolTipRole).toString();
}

// The headlines of the built-in step texts.
const QString kStep2 =
    "шаг 2: Вычёркнем \"нулевую\" строку, а также все вхождения всех конъюнкций этой строки.";
const QString kStep3 =
    "шаг 3: Вычёркиваем все \"нулевые\" строки и  все вхождения всех конъюнкций этих строк.";
const QString kStep5 = "шаг 5: В незачёркнутой строке оставим только самые короткие конъюнкции.";
const QString kStep6 = "шаг 6: Во всех незачёркнутых строках вычеркнем \"длинные\" конъюнкции.";
const QString kStep7 = "шаг 7: Пометим конъюнкции, оставшиеся единственными на своих строках.";
const QString kStep8 =
    "шаг 8: Выбросим все конъюнкции, находящиеся на строках, в которых встречаются помеченные "
    "конъюнкции";
const QString kStep9 =
    "шаг 9: Теперь осталось выбрать конъюнкции так, чтобы на каждой незачёркнутой строке была "
    "по крайней мере одна выбранная конъюнкция.";

}  // namespace

class CardGridModelTest : public QObject {
  Q_OBJECT

 private slots:
  void truthTable() {
    WalkedCard table(kValues, 0);
    const CardGridModel& model = table.model;
    QCOMPARE(model.Mode(), TableMode::TruthTable);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(Headers(model), (QStringList{"A", "B", "Func"}));
    QStringList rows;
    for (int row = 0; row < 4; ++row) {
      rows << Text(model, row, 0) + Text(model, row, 1) + " " + Text(model, row, 2);
    }
    QCOMPARE(rows, (QStringList{"00 1", "01 1", "10 0", "11 1"}));
    for (int column = 0; column < 3; ++column) {
      QVERIFY(model.headerData(column, Qt::Horizontal, FixedCellRole).toBool());
      QVERIFY(!model.headerData(column, Qt::Horizontal, ColumnHighlightRole).isValid());
    }
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        const bool fixed = column < 2;
        QCOMPARE(model.index(row, column).data(FixedCellRole).toBool(), fixed);
        QCOMPARE(model.flags(model.index(row, column)).testFlag(Qt::ItemIsEditable), !fixed);
        QCOMPARE(model.flags(model.index(row, column)).testFlag(Qt::ItemIsSelectable), !fixed);
        QVERIFY(!model.index(row, column).data(CellStateRole).isValid());
      }
    }
  }

  // The function column takes the values that a cell may hold, 0, 1 and the marks of a
  // don't-care row (shown "-"), and hands each on to the session, which the cell then
  // shows; it refuses any other text and leaves the cell as it was.
  void functionColumnEdits() {
    WalkedCard table(kValues, 0);
    CardGridModel& model = table.model;
    QCOMPARE(FunctionValueCharacters(), QStringLiteral("01-xX*"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy typed(&model, &CardGridModel::RowValueTyped);

    QVERIFY(model.setData(model.index(2, 2), QStringLiteral("1")));
    QCOMPARE(typed.size(), 1);
    QCOMPARE(typed.front().at(0).toInt(), 2);
    QCOMPARE(typed.front().at(1).value<RowValue>(), RowValue::One);
    QCOMPARE(changed.size(), 1);  // the function column
    QCOMPARE(changed.front().at(0).toModelIndex(), model.index(0, 2));
    QCOMPARE(changed.front().at(1).toModelIndex(), model.index(3, 2));
    QCOMPARE(Text(model, 2, 2), QStringLiteral("1"));
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("0")));
    QCOMPARE(table.Function(), Column("0111"));
    for (const QString& mark :
         {QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("*")}) {
      QVERIFY(model.setData(model.index(3, 2), mark));
      QCOMPARE(typed.back().at(1).value<RowValue>(), RowValue::DontCare);
      QCOMPARE(table.Function(), Column("011-"));
      QCOMPARE(Text(model, 3, 2), QStringLiteral("-"));
      QVERIFY(model.setData(model.index(3, 2), QStringLiteral("1")));
    }
    QCOMPARE(changed.size(), 10);
    QCOMPARE(typed.size(), 10);

    // Any other text, in the function column or anywhere, other roles and cells off the
    // table: nothing changes.
    changed.clear();
    for (const QString& refused :
         {QStringLiteral("7"), QStringLiteral("10"), QStringLiteral(""), QStringLiteral(" 1"),
          QStringLiteral("d"), QStringLiteral("--"), QStringLiteral("?")}) {
      QVERIFY2(!model.setData(model.index(1, 2), refused), qPrintable(refused));
    }
    QVERIFY(!model.setData(model.index(1, 2), true));
    QVERIFY(!model.setData(model.index(2, 1), QStringLiteral("1")));
    QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("0"), Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(4, 2), QStringLiteral("1")));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(typed.size(), 10);
    QCOMPARE(table.Function(), Column("0111"));
    QCOMPARE(Text(model, 1, 2), QStringLiteral("1"));
  }

  // The count of don't-care rows takes the noun's form that the number asks for.
  void dontCareRowsText_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "1 безразличная строка";
    QTest::newRow("2") << 2 << "2 безразличные строки";
    QTest::newRow("4") << 4 << "4 безразличные строки";
    QTest::newRow("5") << 5 << "5 безразличных строк";
    QTest::newRow("11") << 11 << "11 безразличных строк";
    QTest::newRow("12") << 12 << "12 безразличных строк";
    QTest::newRow("21") << 21 << "21 безразличная строка";
    QTest::newRow("22") << 22 << "22 безразличные строки";
    QTest::newRow("100") << 100 << "100 безразличных строк";
    QTest::newRow("111") << 111 << "111 безразличных строк";
    QTest::newRow("253") << 253 << "253 безразличные строки";
  }
  void dontCareRowsText() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(DontCareRowsText(count, Language::Russian), text);
  }

  // The card's labels are the values of the function that step 1 read; the card's
  // cells refuse every value.
  void cardLabelsShowTheFunction() {
    CardOfKValues table;
    CardGridModel& model = table.model;
    QStringList labels;
    for (int row = 0; row < 4; ++row) labels << Text(model, row, 0);
    QCOMPARE(labels, (QStringList{"   1", "   1", "   0", "   1"}));
    QCOMPARE(table.Function(), kValues);
    QVERIFY(!model.setData(model.index(2, 0), QStringLiteral("1")));
    QVERIFY(!model.setData(model.index(2, 1), QStringLiteral("1")));
    QCOMPARE(table.Function(), kValues);
  }

  void card() {
    CardOfKValues fixture;
    const CardGridModel& model = fixture.model;
    const Card& card = fixture.GetCard();
    QCOMPARE(model.Mode(), TableMode::Card);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(Headers(model), (QStringList{"Func", "A", "B", "AB"}));
    QCOMPARE(Text(model, 2, 0), QStringLiteral("   0"));
    for (int column = 1; column < 4; ++column) {
      QCOMPARE(Text(model, 1, column), Headers(model)[column]);
      QVERIFY(!model.flags(model.index(1, column)).testFlag(Qt::ItemIsEditable));
    }
    // Row 01 on column AB: A is 0 and B is 1.
    QCOMPARE(model.index(1, 3).data(CellBarsRole).value<CellBars>(), (CellBars{2, 0b01, false}));
    QCOMPARE(model.index(3, 1).data(CellBarsRole).value<CellBars>(), (CellBars{1, 0, false}));
    QVERIFY(!model.headerData(3, Qt::Horizontal, CellBarsRole).isValid());
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        QCOMPARE(model.index(row, column).data(CellStateRole).toInt(),
                 int{card.CardState[row][column]});
      }
    }
  }

  // A step tells the views once that the states of the whole card changed.
  void stepSignalsTheCard() {
    CardOfKValues fixture;
    QSignalSpy changed(&fixture.model, &QAbstractItemModel::dataChanged);
    fixture.session.Next();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.front().at(0).toModelIndex(), fixture.model.index(0, 0));
    QCOMPARE(changed.front().at(1).toModelIndex(), fixture.model.index(3, 3));
    QCOMPARE(changed.front().at(2).value<QList<int>>(), QList<int>{CellStateRole});
    QCOMPARE(fixture.model.index(2, 0).data(CellStateRole).toInt(), int{csZero});
  }

  // The card keeps the truth table's rows, and so their heights in the view; only the
  // columns it adds are new.
  void newTableKeepsSharedSections() {
    WalkedCard table(kValues, 0);
    CardGridModel& model = table.model;
    QTableView view;
    view.setModel(&model);
    view.setRowHeight(2, 40);
    view.setColumnWidth(0, 33);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy rowsInserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy columnsInserted(&model, &QAbstractItemModel::columnsInserted);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    table.session.Next();
    QCOMPARE(reset.size(), 0);
    QCOMPARE(rowsInserted.size(), 0);
    QCOMPARE(columnsInserted.size(), 1);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.front().at(2).toInt(), 3);  // every column's header
    QCOMPARE(view.rowHeight(2), 40);
    QCOMPARE(view.columnWidth(0), 33);

    // Three variables: rows and columns are added; two variables again: taken away.
    table.session.StartWith(Column("11111111"));
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(Headers(model), (QStringList{"A", "B", "C", "Func"}));
    QCOMPARE(view.rowHeight(2), 40);
    table.session.StartWith(Column("01"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(Text(model, 1, 1), QStringLiteral("1"));
  }

  // Each marked cell of the card, its row label included, names its mark by the
  // category's caption and the step that made it by its number and its text's first
  // line. The function 11011010 (zero rows 010, 101 and 111; columns A, B, C, AB, AC, BC,
  // ABC) shows every mark but one after step 9. In 00000011 the conjunction AB is unique
  // on rows 110 and 111 after step 7; step 8 marks it on row 111 as taken by row 110.
  void markToolTips_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("row");  // of the card
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("toolTip");
    const QString zero = "Конъюнкции, стоящие на \"нулевых\" строках — ";
    const QString zeroDup = "Конъюнкции, имеющиеся на \"нулевых\" строках — ";
    const QString single = "Уникальные конъюнкции — ";
    QTest::newRow("first zero row's label") << "11011010" << 9 << 2 << 0 << zero + kStep2;
    QTest::newRow("first zero row's cell") << "11011010" << 9 << 2 << 5 << zero + kStep2;
    QTest::newRow("later zero row") << "11011010" << 9 << 5 << 3 << zero + kStep3;
    QTest::newRow("on the first zero row") << "11011010" << 9 << 0 << 1 << zeroDup + kStep2;
    QTest::newRow("on a later zero row") << "11011010" << 9 << 0 << 2 << zeroDup + kStep3;
    QTest::newRow("on a zero row, at step 2") << "11011010" << 2 << 0 << 1 << zeroDup + kStep2;
    QTest::newRow("long, first live row")
        << "11011010" << 9 << 0 << 7 << "\"Длинные\" конъюнкции — " + kStep5;
    QTest::newRow("long, later row")
        << "11011010" << 9 << 1 << 7 << "\"Длинные\" конъюнкции — " + kStep6;
    QTest::newRow("unique") << "11011010" << 9 << 3 << 5 << single + kStep7;
    QTest::newRow("unique row's label") << "11011010" << 9 << 3 << 0 << single + kStep7;
    QTest::newRow("covering") << "11011010" << 9 << 1 << 5
                              << "Скрытые уникальными конъюнкциями — " + kStep8;
    QTest::newRow("covered") << "11011010" << 9 << 1 << 4
                             << "Неуникальные конъюнкции  на других строках — " + kStep8;
    QTest::newRow("choice") << "11011010" << 9 << 0 << 4 << "Неуникальные конъюнкции — " + kStep9;
    QTest::newRow("choice row's label")
        << "11011010" << 9 << 0 << 0 << "Неуникальные конъюнкции — " + kStep9;
    QTest::newRow("unique, before it is taken again")
        << "00000011" << 7 << 7 << 4 << single + kStep7;
    QTest::newRow("taken again") << "00000011" << 8 << 7 << 4
                                 << "Уникальные конъюнкции (на других строках) — " + kStep8;
  }
  void markToolTips() {
    QFETCH(QString, function);
    QFETCH(int, step);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, toolTip);
    WalkedCard walked(function.toLatin1().constData(), step);
    QCOMPARE(ToolTip(walked.model, row, column), toolTip);
  }

  // A don't-care row names its mark from step 1 on its label, and from step 7 on the
  // cells that it set aside; its cells live until then have no tooltip.
  void dontCareToolTips() {
    const QString mark = QStringLiteral("Безразличные строки — ");
    const QString step1 = QStringLiteral("шаг 1: Заполняем таблицу.");
    for (const int step : {1, 6, 7, 9}) {
      WalkedCard walked("1-0-0110", step);
      const Card& card = walked.GetCard();
      int setAside = 0;
      for (const int row : {1, 3}) {
        QCOMPARE(ToolTip(walked.model, row, 0), mark + step1);
        for (int column = 1; column < 8; ++column) {
          const int state = card.CardState[row][column];
          if (state == csLive) QVERIFY(ToolTip(walked.model, row, column).isEmpty());
          if (state != csDontCare) continue;
          QCOMPARE(ToolTip(walked.model, row, column), mark + kStep7);
          ++setAside;
        }
      }
      QCOMPARE(setAside > 0, step >= 7);
    }
  }

  // No mark, no tooltip: live cells, the label of a zero row not yet struck, the
  // headers, and the truth table.
  void noToolTipWithoutAMark() {
    WalkedCard walked("11011010", 1);
    const CardGridModel& model = walked.model;
    QCOMPARE(model.index(0, 1).data(CellStateRole).toInt(), int{csLive});
    QCOMPARE(model.index(2, 0).data(CellStateRole).toInt(), int{csZeroPending});
    for (const auto& [row, column] : {std::pair{0, 1}, {0, 0}, {2, 0}}) {
      QVERIFY(!model.index(row, column).data(Qt::ToolTipRole).isValid());
    }
    for (const int column : {0, 3}) {
      QVERIFY(!model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    walked.session.StartWith(Column("11011010"));
    for (int column = 0; column < 4; ++column) {
      QVERIFY(!model.index(2, column).data(Qt::ToolTipRole).isValid());
    }
  }

  // The tooltips quote the step texts that the window shows, a message file's among them.
  void toolTipsQuoteTheStepTexts() {
    WalkedCard walked("11011010", 3);
    walked.session.ReplaceStepText(Language::Russian, Step::StrikeZeroRows,
                                   {"Вычеркнем остальные", "нулевые строки"});
    QCOMPARE(ToolTip(walked.model, 5, 3),
             "Конъюнкции, стоящие на \"нулевых\" строках — шаг 3: Вычеркнем остальные");
  }
};

QTEST_MAIN(CardGridModelTest)
#include "card_grid_model_test.moc"
