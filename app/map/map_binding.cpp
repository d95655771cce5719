#include "app/map/map_binding.h"

#include <QAction>
#include <QScreen>
#include <QTableView>

#include "app/files/settings_store.h"
#include "app/grid/card_grid_model.h"
#include "app/map/map_picture_files.h"
#include "app/map/map_view.h"
#include "app/map/shown_map.h"
#include "app/session/window_session.h"
#include "display/figure_painter.h"
#include "engine/card.h"

namespace mincard {

namespace {

// The value a click on a cell gives: each after the one before, the last back to the first.
RowValue NextValue(RowValue value) {
  switch (value) {
    case RowValue::Zero:
      return RowValue::One;
    case RowValue::One:
      return RowValue::DontCare;
    case RowValue::DontCare:
      break;
  }
  return RowValue::Zero;
}

}  // namespace

MapBinding::MapBinding(WindowSession& session, CardGridModel& gridModel, QTableView& grid,
                       MapView& view, const LegendTable& legends, QAction& shownAction, bool shown,
                       QObject* parent)
    : QObject(parent), session_(session), grid_(grid), view_(view), legends_(legends) {
  connect(&session_, &WindowSession::Changed, this, &MapBinding::Refresh);
  connect(&view_, &MapView::RowPointed, &gridModel, &CardGridModel::MarkRow);
  connect(&view_, &MapView::RowClicked, this, [this](int row) {
    SelectRow(row);
    const BooleanFunction& function = session_.Get().Function();
    if (row < function.RowCount()) session_.SetRowValue(row, NextValue(function.Value(row)));
  });
  shownAction.setChecked(shown);
  view_.setVisible(shown);
  if (shown) {
    // The map beside the card takes room of its own: the window grows by it, as far as
    // the screen allows, and the card keeps the room it had.
    // It moves left as far as it must to stay on the screen.
    QWidget* window = view_.window();
    const QRect screen = window->screen()->availableGeometry();
    const int width = std::min(window->width() + view_.sizeHint().width(), screen.width());
    window->resize(width, window->height());
    window->move(std::clamp(window->x(), screen.left(), screen.right() + 1 - width), window->y());
  }
  connect(&shownAction, &QAction::toggled, this, &MapBinding::ShowMap);
  Refresh();
}

void MapBinding::Refresh() {
  view_.SetContent(ShownMap(session_.Get(), ToQColor(legends_[csSingle].Color)));
}

PictureForms MapBinding::PictureToSave() const {
  return MapPictureForms(view_.PictureToSave(), view_.logicalDpiX());
}

QImage MapBinding::PrintedMap() const {
  if (view_.isHidden()) return {};
  return MapImage(view_.PictureToSave(), view_.devicePixelRatioF());
}

void MapBinding::SelectRow(int row) {
  const QAbstractItemModel* model = grid_.model();
  if (!model || row + 1 >= model->rowCount()) return;
  const int last = model->columnCount() - 1;
  grid_.selectionModel()->setCurrentIndex(model->index(row + 1, last),
                                          QItemSelectionModel::NoUpdate);
  grid_.selectionModel()->select(
      QItemSelection(model->index(row + 1, 0), model->index(row + 1, last)),
      QItemSelectionModel::ClearAndSelect);
  grid_.scrollTo(model->index(row + 1, 0));
}

void MapBinding::ShowMap(bool shown) {
  view_.setVisible(shown);
  ChangeSettings([shown](ProgramSettings& settings) { settings.MapShown = shown; });
}

}  // namespace mincard
