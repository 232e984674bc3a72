#pragma once

#include <QImage>
#include <QWidget>

// The drawing area below the toolbar: shows the screen bitmap the renderer drew into. Painting
// only copies the bitmap; drawing happens on redraws.
class WorkArea : public QWidget {
    Q_OBJECT
public:
    WorkArea(QWidget* parent, const QImage& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& Bitmap;
};
