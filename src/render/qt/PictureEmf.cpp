/*
 * Writes the picture as enhanced metafile bytes, measured by the screen's pixels per inch and the
 * primary screen's size in pixels, or 1920 by 1080 when no screen is found.
 */
#include "render/qt/PictureEmf.h"

#include "render/EmfWriter.h"
#include "render/qt/QtTextMetrics.h"

#include <QGuiApplication>
#include <QScreen>

std::vector<uint8_t> PictureAsEmf(const Picture& picture) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1920, 1080);
    return WriteEmf(picture, {ScreenPixelsPerInch(), {pixels.width(), pixels.height()}});
}
