#include "app/printing/card_printing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <algorithm>
#include <climits>

#include "app/grid/card_grid_model.h"
#include "app/grid/grid_picture.h"
#include "app/language/window_language.h"
#include "app/printing/line_breaking.h"
#include "app/printing/print_output.h"
#include "app/texts/answer_memo.h"
#include "app/texts/form_title.h"
#include "app/texts/shown_notation.h"
#include "engine/answer_text.h"
#include "entry/function_column.h"
#include "entry/function_number.h"
#include "session/session.h"
#include "texts/message.h"

namespace mincard {

namespace {

constexpr double kTextPoints = 11;
// The pixels of an inch on the screen whose size the grid's picture has.
constexpr double kScreenDpi = 96;
constexpr double kHeadingPoints = 13;

// Places blocks down the page, starting a new page for a block that does not fit on the
// rest of the current one.
class PageFlow {
 public:
  PageFlow(QPainter& painter, QPagedPaintDevice& device)
      : painter_(painter), device_(device), width_(device.width()), height_(device.height()) {}

  void Text(const QString& text, const QFont& font) {
    painter_.setFont(font);
    const QRect bounds =
        painter_.boundingRect(QRect(0, 0, width_, INT_MAX / 4), Qt::TextWordWrap, text);
    StartBlock(bounds.height());
    painter_.drawText(QRect(0, top_, width_, bounds.height()), Qt::TextWordWrap, text);
    top_ += bounds.height();
  }

  // Each line on a line of its own, those after the first indented.
  void Lines(const QStringList& lines, const QFont& font, int indent) {
    painter_.setFont(font);
    const int height = LineHeight(font);
    for (qsizetype line = 0; line < lines.size(); ++line) {
      StartBlock(height);
      const int left = line == 0 ? 0 : indent;
      painter_.drawText(QRect(left, top_, width_ - left, height), Qt::TextSingleLine, lines[line]);
      top_ += height;
    }
  }

  int Width() const { return width_; }

  // At most the given width (the page's at most), or smaller, so that it fits on the rest
  // of the page with the given height left below it. Scaled without smoothing, so that every pixel
  // of the grid stays a sharp square, and kept lossless in a PDF file, which would otherwise take
  // it as a JPEG and blur the one-pixel marks.
  void Picture(const QImage& image, int below, int widest) {
    const QSizeF size = image.deviceIndependentSize();
    if (size.isEmpty()) return;
    const int room = std::max(height_ - top_ - below, height_ / 2);
    const double scale = std::min(std::min(widest, width_) / size.width(), room / size.height());
    const QSize target = (size * scale).toSize();
    StartBlock(target.height());
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    painter_.drawImage(QRect(QPoint(0, top_), target), image);
    top_ += target.height();
  }

  // The grid whole as Picture places it, or cut between its rows and columns when that
  // would print it at less than kLeastGridScale of its size on the screen: pieces as
  // wide as the page at that scale, each on a page of its own with the header row and
  // the label column, the pieces of the first columns first, top down.
  void Grid(const QImage& image, const std::vector<int>& columnEnds,
            const std::vector<int>& rowEnds, int below) {
    const QSizeF size = image.deviceIndependentSize();
    const double least = kLeastGridScale * device_.logicalDpiX() / kScreenDpi;
    // Whole, on a page of its own at the most.
    const double whole = std::min(width_ / size.width(), height_ / size.height());
    if (size.isEmpty() || columnEnds.size() < 2 || rowEnds.size() < 2 || whole >= least) {
      Picture(image, below, width_);
      return;
    }
    const int labelWidth = columnEnds.front();
    const int headerHeight = rowEnds.front();
    const double across = width_ / least - labelWidth;  // the room for cells, in pixels
    for (std::size_t firstColumn = 1; firstColumn < columnEnds.size();) {
      std::size_t endColumn = firstColumn + 1;
      while (endColumn < columnEnds.size() &&
             columnEnds[endColumn] - columnEnds[firstColumn - 1] <= across) {
        ++endColumn;
      }
      for (std::size_t firstRow = 1; firstRow < rowEnds.size();) {
        NewPage();
        const double down = (height_ - top_) / least - headerHeight;
        std::size_t endRow = firstRow + 1;
        while (endRow < rowEnds.size() && rowEnds[endRow] - rowEnds[firstRow - 1] <= down) {
          ++endRow;
        }
        const QRect columns(columnEnds[firstColumn - 1], 0,
                            columnEnds[endColumn - 1] - columnEnds[firstColumn - 1], 0);
        const QRect rows(0, rowEnds[firstRow - 1], 0, rowEnds[endRow - 1] - rowEnds[firstRow - 1]);
        DrawPiece(image, least, labelWidth, headerHeight, columns, rows);
        firstRow = endRow;
      }
      firstColumn = endColumn;
    }
  }

  void Gap(const QFont& font) { top_ += LineHeight(font) / 2; }

  int LineHeight(const QFont& font) const { return QFontMetrics(font, &device_).lineSpacing(); }

 private:
  void StartBlock(int height) {
    if (top_ > 0 && top_ + height > height_) NewPage();
  }

  void NewPage() {
    if (top_ == 0) return;
    device_.newPage();
    top_ = 0;
  }

  // The corner, the header of the columns, the labels of the rows and the cells of a
  // piece of the grid, at the scale, from the top of the page.
  void DrawPiece(const QImage& image, double scale, int labelWidth, int headerHeight, QRect columns,
                 QRect rows) {
    const double ratio = image.devicePixelRatio();
    const auto source = [ratio](int x, int y, int w, int h) {
      return QRectF(x * ratio, y * ratio, w * ratio, h * ratio);
    };
    const auto target = [this, scale](double x, double y, double w, double h) {
      return QRectF(x * scale, top_ + y * scale, w * scale, h * scale);
    };
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    const int w = columns.width();
    const int h = rows.height();
    painter_.drawImage(target(0, 0, labelWidth, headerHeight), image,
                       source(0, 0, labelWidth, headerHeight));
    painter_.drawImage(target(labelWidth, 0, w, headerHeight), image,
                       source(columns.left(), 0, w, headerHeight));
    painter_.drawImage(target(0, headerHeight, labelWidth, h), image,
                       source(0, rows.top(), labelWidth, h));
    painter_.drawImage(target(labelWidth, headerHeight, w, h), image,
                       source(columns.left(), rows.top(), w, h));
    top_ += qCeil((headerHeight + h) * scale);
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  int width_;
  int height_;
  int top_ = 0;
};

QFont PrintFont(double points, bool bold) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// "1110 1100 0011 0111": the values in groups of four rows.
QString GroupedValues(const BooleanFunction& function) {
  const std::string column = ColumnText(function);
  QString values;
  for (std::size_t row = 0; row < column.size(); ++row) {
    if (row > 0 && row % 4 == 0) values += QLatin1Char(' ');
    values += QLatin1Char(column[row]);
  }
  return values;
}

// "3.  ", as the answer list numbers its lines.
QString NumberPrefix(int number) {
  return QStringLiteral("%1.  ").arg(number);
}

}  // namespace

QStringList AnswerPieces(const PrintedAnswer& answer) {
  const QString separator = ShownTermSeparator(answer.Form);
  QStringList pieces = answer.Parts;
  for (qsizetype part = 0; part + 1 < pieces.size(); ++part) pieces[part] += separator;
  return pieces;
}

QStringList AnswerLines(const PrintedAnswer& answer, const QFontMetricsF& metrics, double width) {
  const QString prefix = NumberPrefix(answer.Number);
  QStringList lines =
      JoinedLines(AnswerPieces(answer), metrics, width - metrics.horizontalAdvance(prefix), 0);
  lines.front().prepend(prefix);
  return lines;
}

PrintedCard DescribeCard(const Session& session, const QTableView& grid, Language language,
                         const QImage& map) {
  const BooleanFunction& function = session.Function();
  const int varCount = function.VarCount();

  PrintedCard card;
  static constexpr CountedPhrase kVariables{"от %1 переменной", "от %1 переменных",
                                            "от %1 переменных", "of %1 variable",
                                            "of %1 variables"};
  const QString variables = QString::fromStdString(Counted(kVariables, varCount).In(language));
  // A function with don't-care rows has no number.
  const auto dontCares = static_cast<int>(function.DontCares().count());
  card.Heading = dontCares == 0 ? QCoreApplication::translate("CardPrinting", "Функция № %1 %2")
                                      .arg(FunctionNumberText(function), variables)
                                : QCoreApplication::translate("CardPrinting", "Функция %1, %2")
                                      .arg(variables, DontCareRowsText(dontCares, language));
  card.Values =
      (dontCares == 0
           ? QCoreApplication::translate("CardPrinting", "Значения на строках 0–%1: %2")
           : QCoreApplication::translate("CardPrinting",
                                         "Значения на строках 0–%1: %2 (- — безразличная строка)"))
          .arg(function.RowCount() - 1)
          .arg(GroupedValues(function));
  card.Grid = GridImage(grid, grid.devicePixelRatioF());
  for (int column = 0, end = 0; column < grid.model()->columnCount(); ++column) {
    card.ColumnEnds.push_back(end += grid.columnWidth(column));
  }
  for (int row = 0, end = 0; row < grid.model()->rowCount(); ++row) {
    card.RowEnds.push_back(end += grid.rowHeight(row));
  }
  card.Map = map;
  if (!session.Finished()) {
    card.AnswersHeading = QCoreApplication::translate(
                              "CardPrinting", "Ответы будут получены на шаге 10; сейчас шаг %1.")
                              .arg(StepNumber(session.CurrentStep()));
  } else if (const QString unlisted = UnlistedAnswersText(session.Outcome(), language);
             !unlisted.isEmpty()) {
    card.AnswersHeading = unlisted;
  } else {
    const std::span<const Answer> answers = session.Answers();
    card.AnswersHeading =
        QCoreApplication::translate("CardPrinting", "Варианты ответов (%1):").arg(answers.size());
    for (const Answer& answer : answers) {
      card.Answers.push_back({static_cast<int>(card.Answers.size()) + 1,
                              ShownAnswerParts(answer, language), answer.Form});
    }
    if (const int shown = session.ChosenAnswer(); shown >= 0 && shown < std::ssize(answers)) {
      card.Framed =
          QCoreApplication::translate("CardPrinting", "На карте выделен ответ %1.").arg(shown + 1);
    }
  }
  return card;
}

bool PrintCard(QPagedPaintDevice& device, const PrintedCard& card) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QFont heading = PrintFont(kHeadingPoints, true);
  const QFont text = PrintFont(kTextPoints, false);
  PageFlow flow(painter, device);
  flow.Text(card.Heading, heading);
  flow.Text(card.Values, text);
  flow.Gap(text);
  // The answers' first lines stay on the page of the picture.
  const auto keptLines = static_cast<int>(
      std::min<std::size_t>(!card.AnswersHeading.isEmpty() + card.Answers.size(), 3));
  flow.Grid(card.Grid, card.ColumnEnds, card.RowEnds, flow.LineHeight(text) * (keptLines + 1));
  flow.Gap(text);
  if (!card.Map.isNull()) {
    flow.Picture(card.Map, flow.LineHeight(text) * (keptLines + 1), flow.Width() * 2 / 3);
    flow.Gap(text);
  }
  if (!card.AnswersHeading.isEmpty()) flow.Text(card.AnswersHeading, text);
  const QFontMetricsF metrics(text, &device);
  for (const PrintedAnswer& answer : card.Answers) {
    const int indent = qCeil(metrics.horizontalAdvance(NumberPrefix(answer.Number)));
    flow.Lines(AnswerLines(answer, metrics, flow.Width()), text, indent);
  }
  if (!card.Framed.isEmpty()) flow.Text(card.Framed, text);
  return painter.end();
}

void PrintCardWithDialog(QWidget* parent, const Session& session, const QTableView& grid,
                         const std::function<QImage()>& map) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(FormTitle(session.Form()));
  QPrintDialog dialog(&printer, parent);
  // Every page is printed: the document has no page ranges or selection to offer.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  RefuseSpecialPrintFiles(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  // The document as the window shows it now: the timer may have run steps meanwhile.
  const PrintedCard card = DescribeCard(session, grid, UiLanguage(), map ? map() : QImage());
  QString error;
  if (PrintWhereChosen(
          printer, [&card](QPagedPaintDevice& device) { return PrintCard(device, card); }, error))
    return;
  QMessageBox::warning(
      parent, dialog.windowTitle(),
      error.isEmpty()
          ? QCoreApplication::translate("CardPrinting",
                                        "Не удалось напечатать: принтер или файл недоступен.")
          : QCoreApplication::translate("CardPrinting", "Не удалось напечатать в файл: %1.")
                .arg(error));
}

}  // namespace mincard
