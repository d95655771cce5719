#include "app/grid/fixed_cells_table.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "app/grid/grid_line_sizer.h"
#include "app/grid/whole_sections.h"

namespace mincard {

namespace {

// Keeps the overlay's scroll bar at the table's value, also when the overlay's range
// is updated after the table's.
void FollowScrollBar(QScrollBar* source, QScrollBar* follower) {
  QObject::connect(source, &QScrollBar::valueChanged, follower, &QScrollBar::setValue);
  QObject::connect(follower, &QScrollBar::rangeChanged, source,
                   [source, follower] { follower->setValue(source->value()); });
}

}  // namespace

FixedCellsTable::FixedCellsTable(QWidget* parent)
    : FilledGridTable(parent),
      topRows_(MakeOverlay(QStringLiteral("topRowsView"))),
      leftColumns_(MakeOverlay(QStringLiteral("leftColumnsView"))),
      corner_(MakeOverlay(QStringLiteral("cornerView"))),
      sizer_(new GridLineSizer(this)) {
  // Columns as narrow as their header text; the header views only keep the sizes.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
  }
  // Tab goes on to the next control: the arrows, Home, End and the Page keys move in the
  // grid, which has a thousand cells at five variables.
  setTabKeyNavigation(false);
  // Whole rows and columns, so that none is left half hidden under the fixed cells.
  setHorizontalScrollMode(ScrollPerItem);
  setVerticalScrollMode(ScrollPerItem);

  FollowScrollBar(horizontalScrollBar(), topRows_->horizontalScrollBar());
  FollowScrollBar(verticalScrollBar(), leftColumns_->verticalScrollBar());
  for (QTableView* view : {static_cast<QTableView*>(this), topRows_, leftColumns_}) {
    KeepSectionsWhole(*view);
  }
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) {
            for (QTableView* view : {topRows_, leftColumns_, corner_}) {
              view->setColumnWidth(column, width);
            }
            PlaceOverlays();
          });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
    for (QTableView* view : {topRows_, leftColumns_, corner_}) view->setRowHeight(row, height);
    PlaceOverlays();
  });

  sizer_->Watch(topRows_, GridLineSizer::Columns);
  sizer_->Watch(leftColumns_, GridLineSizer::Rows);
  sizer_->Watch(corner_, GridLineSizer::Columns | GridLineSizer::Rows);
}

QTableView* FixedCellsTable::MakeOverlay(const QString& name) {
  auto* view = new FilledGridTable(this);
  view->setObjectName(name);
  view->setFocusPolicy(Qt::NoFocus);
  view->setFrameShape(QFrame::NoFrame);
  for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
  }
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The same units as the table's scroll bars, which the overlays follow.
  view->setHorizontalScrollMode(ScrollPerItem);
  view->setVerticalScrollMode(ScrollPerItem);
  view->setSelectionMode(NoSelection);
  view->setEditTriggers(NoEditTriggers);
  view->setAutoScroll(false);
  view->viewport()->installEventFilter(this);  // the table scrolls, never an overlay alone
  view->hide();
  return view;
}

void FixedCellsTable::setModel(QAbstractItemModel* model) {
  FilledGridTable::setModel(model);
  for (QTableView* view : {topRows_, leftColumns_, corner_}) view->setModel(model);
  // New sections start at the default size in the overlays; they take the table's.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::columnsInserted}) {
    connect(model, signal, this, &FixedCellsTable::CopySectionSizes);
  }
  connect(model, &QAbstractItemModel::modelReset, this, &FixedCellsTable::CopySectionSizes);
}

void FixedCellsTable::SetFixedCells(int rows, int columns) {
  fixedRows_ = rows;
  fixedColumns_ = columns;
  CopySectionSizes();
}

void FixedCellsTable::SetCellDelegate(QAbstractItemDelegate* delegate) {
  setItemDelegate(delegate);
  for (QTableView* view : {topRows_, leftColumns_, corner_}) {
    view->setItemDelegate(delegate);
    // Only the table edits: the editors' signals are none of the overlays' business.
    if (!delegate) continue;
    disconnect(delegate, &QAbstractItemDelegate::commitData, view, nullptr);
    disconnect(delegate, &QAbstractItemDelegate::closeEditor, view, nullptr);
  }
}

// The overlays lie over the viewport, so its repaint paints them too. QAbstractScrollArea
// shows and hides its scroll bars at a queued signal; placed first, they leave the
// viewport its final size, and the cells are painted once.
void FixedCellsTable::RepaintNow() {
  executeDelayedItemsLayout();
  for (int pass = 0; pass < 2 && ScrollBarsOutOfDate(); ++pass) {
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
  }
  viewport()->repaint();
}

// Whether a scroll bar shows that its range no longer needs, or is missing where needed.
bool FixedCellsTable::ScrollBarsOutOfDate() const {
  const auto outOfDate = [this](const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
    return policy == Qt::ScrollBarAsNeeded &&
           (bar->maximum() > bar->minimum()) != bar->isVisibleTo(this);
  };
  return outOfDate(horizontalScrollBar(), horizontalScrollBarPolicy()) ||
         outOfDate(verticalScrollBar(), verticalScrollBarPolicy());
}

// The overlays take every size at once, their signals blocked: otherwise each section's
// size would start a timer that lays the overlay out and repaints it once more.
void FixedCellsTable::CopySectionSizes() {
  for (QTableView* view : {topRows_, leftColumns_, corner_}) {
    QHeaderView* columns = view->horizontalHeader();
    QHeaderView* rows = view->verticalHeader();
    const QSignalBlocker columnsBlocked(columns);
    const QSignalBlocker rowsBlocked(rows);
    columns->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int column = 0; column < ColumnCount(); ++column) {
      columns->resizeSection(column, columnWidth(column));
    }
    for (int row = 0; row < RowCount(); ++row) rows->resizeSection(row, rowHeight(row));
  }
  PlaceOverlays();
}

// As CopySectionSizes, for the table itself: it is laid out once, now, and repainted once.
void FixedCellsTable::SetColumnWidths(const QList<int>& widths) {
  {
    const QSignalBlocker blocked(horizontalHeader());
    for (int column = 0; column < widths.size(); ++column) {
      horizontalHeader()->resizeSection(column, widths[column]);
    }
  }
  doItemsLayout();
  CopySectionSizes();
}

// As SetColumnWidths: each section resized one by one would lay the overlays out again.
void FixedCellsTable::SetDefaultSectionSizes(int columnWidth, int rowHeight) {
  {
    const QSignalBlocker columnsBlocked(horizontalHeader());
    const QSignalBlocker rowsBlocked(verticalHeader());
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight);
  }
  doItemsLayout();
  CopySectionSizes();
}

int FixedCellsTable::FixedWidth() const {
  int width = 0;
  for (int column = 0; column < fixedColumns_ && column < ColumnCount(); ++column) {
    width += columnWidth(column);
  }
  return width;
}

int FixedCellsTable::FixedHeight() const {
  int height = 0;
  for (int row = 0; row < fixedRows_ && row < RowCount(); ++row) height += rowHeight(row);
  return height;
}

void FixedCellsTable::PlaceOverlays() {
  const QRect area = viewport()->geometry();
  const int width = std::min(FixedWidth(), area.width());
  const int height = std::min(FixedHeight(), area.height());
  topRows_->setGeometry(area.x(), area.y(), area.width(), height);
  leftColumns_->setGeometry(area.x(), area.y(), width, area.height());
  corner_->setGeometry(area.x(), area.y(), width, height);
  topRows_->setVisible(height > 0);
  leftColumns_->setVisible(width > 0);
  corner_->setVisible(width > 0 && height > 0);
  corner_->raise();
  // The overlays' scroll ranges now, not at their next delayed layout, so that they can
  // follow the table's scroll bars at once.
  for (QTableView* view : {topRows_, leftColumns_, corner_}) view->doItemsLayout();
  for (QTableView* view : {static_cast<QTableView*>(this), topRows_, leftColumns_}) {
    ShowSectionsWhole(*view);
  }
}

void FixedCellsTable::updateGeometries() {
  QTableView::updateGeometries();
  PlaceOverlays();
}

void FixedCellsTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableView::scrollTo(index, hint);
  if (!index.isValid()) return;
  // A cell that lands under the fixed cells is scrolled out from under them, a row or
  // a column at a time.
  if (index.column() >= fixedColumns_) {
    QScrollBar* bar = horizontalScrollBar();
    while (visualRect(index).left() < FixedWidth() && bar->value() > bar->minimum()) {
      bar->setValue(bar->value() - 1);
    }
  }
  if (index.row() >= fixedRows_) {
    QScrollBar* bar = verticalScrollBar();
    while (visualRect(index).top() < FixedHeight() && bar->value() > bar->minimum()) {
      bar->setValue(bar->value() - 1);
    }
  }
}

QModelIndex FixedCellsTable::moveCursor(CursorAction cursorAction,
                                        Qt::KeyboardModifiers modifiers) {
  // Home, End, Ctrl+Home and the Page keys aim at the first row or column when they pass
  // the fixed cells; the cursor stops at the first cell beside them instead.
  const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
  if (!target.isValid() || model() == nullptr) return currentIndex();
  const int row = std::max(target.row(), fixedRows_);
  const int column = std::max(target.column(), fixedColumns_);
  if (row >= model()->rowCount(rootIndex()) || column >= model()->columnCount(rootIndex())) {
    return currentIndex();
  }
  return model()->index(row, column, rootIndex());
}

bool FixedCellsTable::event(QEvent* event) {
  // Ctrl+Tab leaves the grid as Tab does, as in a text box that takes Tab itself.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && key->modifiers().testFlag(Qt::ControlModifier)) {
      const bool back =
          key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
      focusNextPrevChild(!back);
      return true;
    }
  }
  return FilledGridTable::event(event);
}

bool FixedCellsTable::eventFilter(QObject* watched, QEvent* event) {
  // The wheel over a fixed cell scrolls the table. Only the overlays' own viewports are
  // forwarded: an event that the table leaves unused travels up through the table and
  // its scroll bars, and sending it down again from there would never end.
  const bool overlay = watched == topRows_->viewport() || watched == leftColumns_->viewport() ||
                       watched == corner_->viewport();
  if (overlay && event->type() == QEvent::Wheel) {
    QCoreApplication::sendEvent(viewport(), event);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void FixedCellsTable::wheelEvent(QWheelEvent* event) {
  // Shift with a plain vertical wheel scrolls sideways, as elsewhere on the desktop.
  const QPoint angle = event->angleDelta();
  const QPoint pixels = event->pixelDelta();
  if (event->modifiers().testFlag(Qt::ShiftModifier) && angle.x() == 0 && angle.y() != 0) {
    QWheelEvent sideways(event->position(), event->globalPosition(), QPoint(pixels.y(), pixels.x()),
                         QPoint(angle.y(), 0), event->buttons(),
                         event->modifiers() & ~Qt::ShiftModifier, event->phase(), event->inverted(),
                         event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
    event->setAccepted(sideways.isAccepted());
    return;
  }
  QTableView::wheelEvent(event);
}

int FixedCellsTable::RowCount() const {
  return model() ? model()->rowCount() : 0;
}

int FixedCellsTable::ColumnCount() const {
  return model() ? model()->columnCount() : 0;
}

}  // namespace mincard
