/*
 * Decides when a cell's pixels may be reused, and makes, copies and stores the pixmaps. Paint
 * looks a key up first; on a miss it draws into a new pixmap, copies that to the target and only
 * then hands it to the cache.
 */
#include "app/grid/cell_drawings.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace mincard {

namespace {

bool IsWhole(qreal value) {
  return value == std::floor(value);
}

qreal PixelRatio(const QPainter& painter) {
  return painter.device()->devicePixelRatioF();
}

}  // namespace

bool CellDrawings::CanReuse(const QPainter& painter, bool opaque) {
  const QPaintEngine* engine = painter.paintEngine();
  // The engine test comes first, since PixelRatio reads the painter's device.
  if (!opaque || !engine || engine->type() != QPaintEngine::Raster) return false;
  const QTransform& world = painter.worldTransform();
  return world.type() <= QTransform::TxTranslate && IsWhole(world.dx()) && IsWhole(world.dy()) &&
         IsWhole(PixelRatio(painter)) && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

QPixmap CellDrawings::NewPixmap(const QPainter& painter, const QRect& rect) {
  const qreal ratio = PixelRatio(painter);
  // Sized in device pixels: 40 by 20 at ratio 2 makes 80 by 40. The contents start undefined, so
  // the drawing must cover them all.
  QPixmap pixmap(rect.size() * ratio);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

void CellDrawings::Prepare(QPainter& cellPainter, const QPainter& painter, const QRect& rect) {
  cellPainter.setRenderHints(painter.renderHints());
  cellPainter.setLayoutDirection(painter.layoutDirection());
  // Moves the cell's corner to the pixmap's origin, so draw can keep using the grid's coordinates.
  cellPainter.translate(-rect.topLeft());
}

void CellDrawings::Copy(QPainter& painter, const QRect& rect, const QPixmap& pixmap) {
  painter.drawPixmap(rect.topLeft(), pixmap);
}

void CellDrawings::Keep(const CellLookKey& key, const QPixmap& pixmap) {
  // Depth is in bits: 80 by 40 at 32 bits is 12800 bytes, a cost of 13. The added 1 keeps small
  // pixmaps from costing nothing.
  const qint64 bytes = qint64{pixmap.width()} * pixmap.height() * pixmap.depth() / 8;
  const QByteArray lookup = key.Bytes();
  // The cache keeps the key: a copy of its own, not a view of the caller's bytes.
  pixmaps_.insert(QByteArray(lookup.constData(), lookup.size()), new QPixmap(pixmap),
                  static_cast<qsizetype>(bytes / 1024 + 1));
}

}  // namespace mincard
