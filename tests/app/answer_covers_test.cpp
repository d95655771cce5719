// The frames of a chosen answer on the card, for every answer of every function of three
// variables, of random functions of one to five variables and of one of 25,434 answers:
// every row where the function is 1 framed, by exactly the conjunctions of the answer
// that are 1 there, in their colours, solid for those that every answer holds.
#include <QMap>
#include <span>

#include "app/grid/card_grid_model.h"
#include "app/session/window_session.h"
#include "engine/answer_composer.h"
#include "engine/answer_text.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "entry/random.h"
#include "window_test_support.h"

using mincard::CoverMark;

namespace {

// How many of the listed answers hold each conjunction, by its mask and its letters'
// values.
QMap<QPair<int, int>, int> Holders(std::span<const mincard::Answer> answers) {
  QMap<QPair<int, int>, int> holders;
  for (const mincard::Answer& answer : answers) {
    for (const mincard::Conjunction& c : answer.Conjunctions) ++holders[{c.Mask, c.Row & c.Mask}];
  }
  return holders;
}

// A session of its own and the grid's model over it.
struct ShownSession {
  mincard::WindowSession session;
  mincard::CardGridModel grid{session};
};

// Checks every answer with the given numbers against the card: each row where F = 1 is
// framed, and the frames are exactly the cells where a conjunction of the answer is 1,
// on rows where F = 1, in its own column, in its own colour, solid for the conjunctions
// that every listed answer holds (the constant too); the header of each conjunction's
// column carries its colour.

void CheckCovers(ShownSession& shown, const QString& name, int every = 1) {
  const mincard::Session& session = shown.session.Get();
  const mincard::Card& card = session.GetCard();
  const QAbstractItemModel& grid = shown.grid;
  const QMap<QPair<int, int>, int> holders = Holders(session.Answers());
  const std::vector<mincard::Conjunction> unique = mincard::UniqueConjunctions(card);
  const mincard::BooleanFunction& function = session.Function();
  const auto one = [&function](int row) { return function.IsOne(row); };
  const auto count = static_cast<int>(session.Answers().size());
  for (int answer = 0; answer < count; answer += every) {
    const mincard::Answer& listed = session.Answers()[static_cast<std::size_t>(answer)];
    const QString where =
        QStringLiteral("%1, answer %2").arg(name, QString::fromStdString(AnswerText(listed)));
    QVERIFY2(shown.session.ChooseAnswer(answer), qPrintable(where));
    QCOMPARE(session.ChosenAnswer(), answer);
    // F = 1 stands in the label column, as the conjunction of no letter.
    const std::vector<mincard::Conjunction> conjunctions =
        listed.Kind == mincard::AnswerKind::ConstantOne ? std::vector<mincard::Conjunction>(1)
                                                        : listed.Conjunctions;
    for (int row = 0; row < card.CombCount; ++row) {
      int frames = 0;
      for (int column = 0; column < card.CombCount; ++column) {
        const QVariant mark = grid.index(row, column).data(mincard::CoverFrameRole);
        // The conjunction of the answer that is 1 on this row in this column, if any.
        int expected = -1;
        for (std::size_t k = 0; k < conjunctions.size(); ++k) {
          const mincard::Conjunction& c = conjunctions[k];
          const bool inColumn = c.Mask == 0 ? column == 0 : card.ColumnOrder[column].Mask == c.Mask;
          if (one(row) && inColumn && ((row ^ c.Row) & c.Mask) == 0) expected = static_cast<int>(k);
        }
        QVERIFY2(
            mark.isValid() == (expected >= 0),
            qPrintable(QStringLiteral("%1, row %2, column %3").arg(where).arg(row).arg(column)));
        if (expected < 0) continue;
        ++frames;
        const mincard::Conjunction& c = conjunctions[static_cast<std::size_t>(expected)];
        const bool inEveryAnswer = c.Mask == 0 || holders.value({c.Mask, c.Row & c.Mask}) == count;
        QCOMPARE(mark.value<CoverMark>(),
                 (CoverMark{mincard::ConjunctionColour(expected), inEveryAnswer}));
        // A unique conjunction is in every answer; one answer alone holds all of its own.
        bool isUnique = false;
        for (const mincard::Conjunction& u : unique) {
          isUnique |= u.Mask == c.Mask && ((u.Row ^ c.Row) & c.Mask) == 0;
        }
        QVERIFY2(!isUnique || inEveryAnswer, qPrintable(where));
        QVERIFY2(count != 1 || inEveryAnswer, qPrintable(where));
        const auto band = grid.headerData(column, Qt::Horizontal, mincard::ColumnHighlightRole)
                              .value<QList<QColor>>();
        QVERIFY2(band.contains(mincard::ConjunctionColour(expected)), qPrintable(where));
      }
      QVERIFY2(frames > 0 || !one(row),
               qPrintable(QStringLiteral("%1, row %2").arg(where).arg(row)));
    }
  }
}

// The session at step 10 of the function.
void RunFunction(ShownSession& shown, const mincard::BooleanFunction& function) {
  shown.session.StartWith(function);
  while (shown.session.Next()) {
  }
}

void RunFunction(ShownSession& shown, const std::string& column) {
  RunFunction(shown, mincard::ReadFunctionColumn(column).Function.value());
}

}  // namespace

class AnswerCoversTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRowOfTheFunctionIsFramed() {
    ShownSession controller;
    for (std::uint64_t number = 0; number < 256; ++number) {
      RunFunction(controller, mincard::FunctionWithNumber(3, number));
      CheckCovers(controller, QString::number(number));
      if (QTest::currentTestFailed()) return;
    }
    mincard::RandomGenerator random;
    for (int n : {1, 2, 4, 5}) {
      for (int k = 0; k < 60; ++k) {
        std::string column;
        for (int row = 0; row < (1 << n); ++row) column += random.RandomBelow(2) ? '1' : '0';
        RunFunction(controller, column);
        CheckCovers(controller, QString::fromStdString(column));
        if (QTest::currentTestFailed()) return;
      }
    }
    for (const char* column : {"1110110000110111", "00110011001100110000000011110111",
                               "0000000000000000", "11111111111111111111111111111111"}) {
      RunFunction(controller, column);
      CheckCovers(controller, QString::fromLatin1(column));
    }
    RunFunction(controller, mincard::FunctionWithNumber(5, 2147417832));
    QCOMPARE(controller.session.Get().Answers().size(), 25434u);
    CheckCovers(controller, QStringLiteral("2147417832"), 397);
  }
};

QTEST_MAIN(AnswerCoversTest)
#include "answer_covers_test.moc"
