#pragma once

#include "render/Picture.h"

#include <QByteArray>
#include <QString>

// The picture as a one-page PDF document whose page is as large as the drawing shows on the
// screen at 100 %, as the SVG export is, with the texts as text.
QByteArray PictureAsPdf(const Picture& picture, const QString& title);
