/*
 * Renders a MapPicture into an image or an SVG document, both through PaintMap. MapPng builds on
 * MapImage and then restates its resolution, and MapPictureForms wraps both renderings as
 * functions to be called later.
 */
#include "app/map/map_picture_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace mincard {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QImage MapImage(const MapPicture& picture, qreal devicePixelRatio) {
  // Rounded up so that a fractional ratio cuts nothing off: 101 * 1.5 = 151.5 gives 152 pixels.
  QImage image(static_cast<int>(std::ceil(picture.Size.width() * devicePixelRatio)),
               static_cast<int>(std::ceil(picture.Size.height() * devicePixelRatio)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(picture.Background);
  QPainter painter(&image);
  PaintMap(painter, picture);
  return image;
}

QImage MapPng(const MapPicture& picture, int screenDpi) {
  QImage image = MapImage(picture, 2);
  image.setDevicePixelRatio(1);
  // At 96 dots per inch this is 192 / 0.0254, rounded to 7559 dots per metre.
  const auto dotsPerMetre = static_cast<int>(std::lround(screenDpi * 2 * kInchesPerMetre));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

QByteArray MapSvg(const MapPicture& picture, int screenDpi) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(picture.Size);
  generator.setViewBox(QRect(QPoint(0, 0), picture.Size));
  generator.setResolution(screenDpi);
  generator.setTitle(QCoreApplication::translate("MapPictureFiles", "Карта Карно"));
  QPainter painter(&generator);
  PaintMap(painter, picture);
  // The generator completes the document when painting ends, so this must come before the buffer
  // is read.
  painter.end();
  return buffer.data();
}

PictureForms MapPictureForms(const MapPicture& picture, int screenDpi) {
  // Each function holds its own copy of the picture, so it may outlive the caller's.
  return {[picture, screenDpi] { return MapPng(picture, screenDpi); },
          [picture, screenDpi] { return MapSvg(picture, screenDpi); }};
}

}  // namespace mincard
