// The answer chosen in the list as the real grid paints it: for each answer of the
// four-variable sample, a frame in its conjunction's colour on exactly the cells that the
// conjunction covers (solid for the unique conjunctions, dashed for the chosen ones),
// bands under the headers of their columns, every other pixel as it was, the legends'
// marks inside the frames included; the constant 1 in the label column; and nothing left
// once the choice is cleared.
#include <QListView>
#include <QtTest>
#include <array>
#include <map>

#include "app/grid/answer_highlight.h"
#include "card_grid_fixture.h"

using namespace mincard;
using mincard::testing::CardGrid;

namespace {

// A conjunction as the card shows it: its column's letters and their values.
struct Term {
  const char* letters;
  const char* values;
  bool unique;
};

constexpr std::array<std::string_view, 16> kSample = {"1", "1", "1", "0", "1", "1", "0", "0",
                                                      "0", "0", "1", "1", "0", "1", "1", "1"};
// The four answers of the sample, in the list's order.
const std::array<std::array<Term, 4>, 4> kSampleAnswers = {{
    {{{"AC", "00", true}, {"AC", "11", true}, {"ABD", "000", false}, {"ABD", "111", false}}},
    {{{"AC", "00", true}, {"AC", "11", true}, {"BCD", "010", false}, {"ABD", "111", false}}},
    {{{"AC", "00", true}, {"AC", "11", true}, {"ABD", "000", false}, {"BCD", "101", false}}},
    {{{"AC", "00", true}, {"AC", "11", true}, {"BCD", "010", false}, {"BCD", "101", false}}},
}};

using Cell = std::pair<int, int>;  // grid row and column

// The frame expected on each cell: where the term is 1 on a row whose F = 1, in the
// column of its letters. Read from the grid's own texts: the headers, the labels, and
// the rows' bits.
std::map<Cell, CoverMark> ExpectedFrames(const QAbstractItemView& grid,
                                         std::span<const Term> terms) {
  const QAbstractItemModel* model = grid.model();
  const int rows = model->rowCount() - 1;
  int varCount = 0;
  while ((1 << varCount) < rows) ++varCount;
  std::map<Cell, CoverMark> frames;
  for (std::size_t k = 0; k < terms.size(); ++k) {
    const QString letters = QString::fromLatin1(terms[k].letters);
    for (int column = 0; column < model->columnCount(); ++column) {
      if (CellText(grid, 0, column) != letters) continue;
      for (int row = 1; row <= rows; ++row) {
        if (CellText(grid, row, 0).trimmed() != QStringLiteral("1")) continue;
        bool is = true;
        for (int i = 0; i < letters.size(); ++i) {
          const int bit = ((row - 1) >> (varCount - 1 - (letters[i].unicode() - 'A'))) & 1;
          is &= bit == terms[k].values[i] - '0';
        }
        if (is) frames[{row, column}] = {ConjunctionColour(static_cast<int>(k)), terms[k].unique};
      }
    }
  }
  return frames;
}

bool InFrame(EdgeRect cell, int x, int y) {
  return x < cell.Left + kCoverFrameWidth || x >= cell.Right - kCoverFrameWidth ||
         y < cell.Top + kCoverFrameWidth || y >= cell.Bottom - kCoverFrameWidth;
}

// Compares the grid painted with an answer against the grid without one, cell by cell.
void CheckPainted(CardGrid& card, const QImage& plain, const QImage& shown,
                  const std::map<Cell, CoverMark>& frames) {
  const QAbstractItemModel* model = card.Grid().model();
  std::map<int, QList<QColor>> bands;
  for (const auto& [cell, mark] : frames) {
    QList<QColor>& colours = bands[cell.second];
    if (!colours.contains(mark.Colour)) colours.append(mark.Colour);
  }
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      const EdgeRect r = card.CellRect(row, column);
      const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
      const auto frame = frames.find({row, column});
      const auto band = bands.find(column);
      int framePixels = 0;
      int coloured = 0;
      for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
          const QColor before = plain.pixelColor(x, y);
          const QColor after = shown.pixelColor(x, y);
          if (row == 0 && band != bands.end() && y >= r.Bottom - kColumnBandHeight) {
            QVERIFY2(band->second.contains(after), qPrintable(where));
          } else if (frame != frames.end() && InFrame(r, x, y)) {
            ++framePixels;
            if (after == frame->second.Colour) {
              ++coloured;
            } else {
              // Only a dashed frame leaves gaps, where the cell shows through.
              QVERIFY2(!frame->second.InEveryAnswer && after == before, qPrintable(where));
            }
          } else {
            QVERIFY2(
                after == before,
                qPrintable(
                    QStringLiteral("%1, pixel %2, %3").arg(where).arg(x - r.Left).arg(y - r.Top)));
          }
        }
      }
      if (frame != frames.end()) {
        QVERIFY2(framePixels > 0 && coloured * 2 > framePixels, qPrintable(where));
        if (!frame->second.InEveryAnswer) QVERIFY2(coloured < framePixels, qPrintable(where));
      }
      if (row == 0 && band != bands.end()) {
        for (const QColor& colour : band->second) {
          bool seen = false;
          for (int x = r.Left; x < r.Right; ++x)
            seen |= shown.pixelColor(x, r.Bottom - 1) == colour;
          QVERIFY2(seen, qPrintable(where));
        }
      }
    }
  }
}

// The card of the function at step 10, the answer list holding the focus.
QListView* RunToTheAnswers(CardGrid& card) {
  card.RunStep(10);
  auto* list = Child<QListView>(card.Window(), "answerList");
  list->setFocus();
  return list;
}

}  // namespace

class AnswerHighlightTest : public QObject {
  Q_OBJECT

 private slots:
  void eachAnswerOfTheSample_data() {
    QTest::addColumn<int>("answer");
    for (int answer = 0; answer < 4; ++answer) QTest::addRow("answer %d", answer + 1) << answer;
  }
  void eachAnswerOfTheSample() {
    QFETCH(int, answer);
    CardGrid card(4, kSample, 9);
    QListView* list = RunToTheAnswers(card);
    QCOMPARE(list->model()->rowCount(), 4);
    const QImage plain = card.Grab();

    ClickAnswer(*list, answer);
    const auto frames =
        ExpectedFrames(card.Grid(), kSampleAnswers[static_cast<std::size_t>(answer)]);
    // Every row where F = 1 is framed somewhere.
    for (int row = 1; row <= 16; ++row) {
      const bool one = kSample[static_cast<std::size_t>(row - 1)] == "1";
      bool framed = false;
      for (const auto& [cell, mark] : frames) framed |= cell.first == row;
      QCOMPARE(framed, one);
    }
    const QImage shown = card.Grab();
    CheckPainted(card, plain, shown, frames);
    QTRY_VERIFY(card.Shown() == shown);  // on the screen as well, the overlays included

    QTest::keyClick(list, Qt::Key_Escape);
    QCOMPARE(card.Grab(), plain);
    QTRY_VERIFY(card.Shown() == plain);
  }

  // Ones 1, 3, 7, 11, 15 and don't-care rows 0, 2, 5: the answers CD (unique, alone on
  // row 11) with A'B' or A'D frame the rows where F = 1 alone; the don't-care rows that
  // their columns hold stay as they were drawn.
  void dontCareRowsAreNotFramed_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("frameCount");  // CD on rows 3, 7, 11, 15; A'B' on 1, 3; A'D on 1, 3, 7
    QTest::newRow("CD v A'B'") << 0 << 6;
    QTest::newRow("CD v A'D") << 1 << 7;
  }
  void dontCareRowsAreNotFramed() {
    QFETCH(int, answer);
    QFETCH(int, frameCount);
    constexpr std::array<std::string_view, 16> kColumn = {"-", "1", "-", "1", "0", "-", "0", "1",
                                                          "0", "0", "0", "1", "0", "0", "0", "1"};
    const std::array<std::array<Term, 2>, 2> answers = {{
        {{{"CD", "11", true}, {"AB", "00", false}}},
        {{{"CD", "11", true}, {"AD", "01", false}}},
    }};
    CardGrid card(4, kColumn, 9);
    QListView* list = RunToTheAnswers(card);
    QCOMPARE(list->model()->rowCount(), 2);
    const QImage plain = card.Grab();
    ClickAnswer(*list, answer);
    const auto frames = ExpectedFrames(card.Grid(), answers[static_cast<std::size_t>(answer)]);
    QCOMPARE(static_cast<int>(frames.size()), frameCount);
    CheckPainted(card, plain, card.Grab(), frames);
  }

  // F = 1 everywhere: its one answer stands in the label column, on every row.
  void constantOne() {
    constexpr std::array<std::string_view, 4> ones = {"1", "1", "1", "1"};
    CardGrid card(2, ones, 9);
    QListView* list = RunToTheAnswers(card);
    const QImage plain = card.Grab();
    ClickAnswer(*list, 0);
    std::map<Cell, CoverMark> frames;
    for (int row = 1; row <= 4; ++row) frames[{row, 0}] = {ConjunctionColour(0), true};
    CheckPainted(card, plain, card.Grab(), frames);
  }
};

QTEST_MAIN(AnswerHighlightTest)
#include "answer_highlight_test.moc"
