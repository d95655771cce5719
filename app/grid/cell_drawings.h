// The drawn cells of a grid, kept as pixmaps: a card shows a few hundred different
// cells on a thousand places, and drawing a cell's text and marks costs many times
// more than copying its pixels.
#pragma once

#include <QByteArray>
#include <QCache>
#include <QPixmap>
#include <QRect>
#include <QVarLengthArray>

class QPainter;

namespace mincard {

// A cell's look, as bytes: everything its drawing reads.
class CellLookKey {
 public:
  void AddNumber(quint32 value) { Add(reinterpret_cast<const char*>(&value), 4); }
  void AddText(const QString& text) {
    AddNumber(static_cast<quint32>(text.size()));
    Add(reinterpret_cast<const char*>(text.constData()),
        text.size() * static_cast<qsizetype>(sizeof(QChar)));
  }
  // The bytes without a copy: valid while the key lives and is not added to.
  QByteArray Bytes() const { return QByteArray::fromRawData(bytes_.constData(), bytes_.size()); }

 private:
  void Add(const char* data, qsizetype size) { bytes_.append(data, size); }

  QVarLengthArray<char, 192> bytes_;  // a card cell's look takes about 60
};

class CellDrawings {
 public:
  // True when a cell drawn into a pixmap and copied gives the very pixels that drawing
  // it in place gives: a raster device at a whole-number pixel ratio, moved by whole
  // pixels only, and a cell that covers all that is under it.
  static bool CanReuse(const QPainter& painter, bool opaque);

  // Draws the cell at rect with draw(cellPainter), or copies the pixels that an earlier
  // call with the same key drew.
  template <class Draw>
  void Paint(QPainter& painter, const QRect& rect, const CellLookKey& key, Draw draw) {
    if (const QPixmap* drawn = pixmaps_.object(key.Bytes())) {
      Copy(painter, rect, *drawn);
      return;
    }
    QPixmap pixmap = NewPixmap(painter, rect);
    {
      QPainter cellPainter(&pixmap);
      Prepare(cellPainter, painter, rect);
      draw(cellPainter);
    }
    Copy(painter, rect, pixmap);
    Keep(key, pixmap);
  }

  void Clear() { pixmaps_.clear(); }

 private:
  static QPixmap NewPixmap(const QPainter& painter, const QRect& rect);
  static void Prepare(QPainter& cellPainter, const QPainter& painter, const QRect& rect);
  static void Copy(QPainter& painter, const QRect& rect, const QPixmap& pixmap);
  void Keep(const CellLookKey& key, const QPixmap& pixmap);

  QCache<QByteArray, QPixmap> pixmaps_{16 * 1024};  // cost in KiB
};

}  // namespace mincard
