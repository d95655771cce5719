// The map beside the card, wired to the window: it shows the controller's state anew
// after every change of the session (a step, an answer, an edit of the truth table); the
// row that the mouse points at on the map is marked in the grid, a click selects that row
// there, and at step 0 a click gives the row the next value of 0, 1 and don't-care. The
// view menu's entry shows or hides the map, and the choice is remembered.
#pragma once

#include <QImage>
#include <QObject>

#include "app/export/picture_saving.h"
#include "display/legends.h"

class QAction;
class QTableView;

namespace mincard {

class CardGridModel;
class MapView;
class WindowSession;

class MapBinding : public QObject {
  Q_OBJECT

 public:
  // The map starts shown or hidden by the choice kept from the last run.
  MapBinding(WindowSession& session, CardGridModel& gridModel, QTableView& grid, MapView& view,
             const LegendTable& legends, QAction& shownAction, bool shown,
             QObject* parent = nullptr);

  // The map drawn anew from the controller's state, the legends' colours included.
  void Refresh();

  // The map's picture for the files, and for the printout when the window shows it (none
  // when it is hidden).
  PictureForms PictureToSave() const;
  QImage PrintedMap() const;

 private:
  void SelectRow(int row);
  void ShowMap(bool shown);

  WindowSession& session_;
  QTableView& grid_;
  MapView& view_;
  const LegendTable& legends_;
};

}  // namespace mincard
