#pragma once

#include "windows/AboutAnimation.h"

#include <QDialog>

class QTimer;

// The about box: the program's title, its makers, its version and an animated picture.
class Tinfo : public QDialog {
    Q_OBJECT
public:
    // contactAddress: where users write to; empty leaves the e-mail line out.
    Tinfo(QWidget* parent, const QString& title, const QString& contactAddress);

    const AboutAnimation& Animation() const { return Effect; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AnimationStep();

    AboutAnimation Effect;
    QWidget* PaintBox1;
    QTimer* Timer1;
};

// The picture the about box animates: a small flowchart, 109 by 109 pixels.
QImage AboutPicture();
