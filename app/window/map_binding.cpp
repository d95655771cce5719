#include "app/window/map_binding.h"

#include <QAction>
#include <QScreen>
#include <QTableView>

#include "app/control/shown_map.h"
#include "app/control/step_controller.h"
#include "app/export/map_picture_files.h"
#include "app/files/settings_store.h"
#include "display/figure_painter.h"
#include "display/map/map_view.h"
#include "engine/card.h"

namespace mincard {

namespace {

// The values a click on a cell goes through, each after the one before, the last back to
// the first; a value that the truth table refuses is passed over.
constexpr char kCycledValues[] = {'0', '1', '-'};

}  // namespace

MapBinding::MapBinding(StepController& controller, QTableView& grid, MapView& view,
                       const LegendTable& legends, QAction& shownAction, QObject* parent)
    : QObject(parent), controller_(controller), grid_(grid), view_(view), legends_(legends) {
  connect(&controller_, &StepController::StepRan, this, &MapBinding::Refresh);
  connect(&controller_, &StepController::AnswerShown, this, &MapBinding::Refresh);
  // Edits of the truth table reach the map through the model, as they reach the grid.
  connect(&controller_.Model(), &QAbstractItemModel::dataChanged, this, &MapBinding::Refresh);
  connect(&view_, &MapView::RowPointed, &controller_, &StepController::MarkRow);
  connect(&view_, &MapView::RowClicked, this, [this](int row) {
    SelectRow(row);
    if (controller_.CurrentStep() == Step::TruthTable) CycleValue(row);
  });
  const bool shown = StoredSettings().MapShown.value_or(true);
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
  view_.SetContent(ShownMap(controller_, ToQColor(legends_[csSingle].Color)));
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

void MapBinding::CycleValue(int row) {
  QAbstractItemModel* model = grid_.model();
  const QModelIndex cell = model->index(row + 1, model->columnCount() - 1);
  const QString now = cell.data(Qt::EditRole).toString();
  const auto count = static_cast<int>(std::size(kCycledValues));
  int at = 0;
  while (at < count && now != QLatin1Char(kCycledValues[at])) ++at;
  for (int step = 1; step < count; ++step) {
    const char next = kCycledValues[(at + step) % count];
    if (model->setData(cell, QString(QLatin1Char(next)), Qt::EditRole)) return;
  }
}

void MapBinding::ShowMap(bool shown) {
  view_.setVisible(shown);
  ChangeSettings([shown](ProgramSettings& settings) { settings.MapShown = shown; });
}

}  // namespace mincard
