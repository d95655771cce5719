// The map as the files hold it: a PNG at twice the screen's pixels, drawn at that scale
// (the map is made of filled shapes and text, which stay sharp when drawn larger), and
// an SVG document of the same shapes as vector elements.
#pragma once

#include <QByteArray>
#include <QImage>

#include "app/export/picture_saving.h"
#include "app/map/map_picture.h"

namespace mincard {

// The map drawn at the device pixel ratio, on its background.
QImage MapImage(const MapPicture& picture, qreal devicePixelRatio);

// Twice the pixels, and twice the resolution given (dots per inch of the screen), so
// that a document shows it at the screen's size.
QImage MapPng(const MapPicture& picture, int screenDpi);

QByteArray MapSvg(const MapPicture& picture, int screenDpi);

PictureForms MapPictureForms(const MapPicture& picture, int screenDpi);

}  // namespace mincard
