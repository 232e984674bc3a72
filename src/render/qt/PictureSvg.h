#pragma once

#include "render/Picture.h"

#include <QByteArray>
#include <QString>

// The picture as an SVG document, one drawing unit one pixel of the screen, titled title.
QByteArray PictureAsSvg(const Picture& picture, const QString& title);
