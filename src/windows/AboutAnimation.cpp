/*
 * Makes the frames of a swirl effect over a still picture. The constructor converts the source to
 * 32-bit RGB, whitens the frame and fills sine and cosine tables for whole degrees 1 to 720. Each
 * Step advances the angle and then visits every frame pixel. It samples the source at a point
 * moved along the angle by the pixel's distance from the centre. Where that sample is not white,
 * the step writes the source pixel at the same place, darkened in step with the angle. Other
 * pixels keep the previous frame's colour, so the effect builds up from step to step.
 */
#include "windows/AboutAnimation.h"

#include "core/Rounding.h"

#include <QPainter>
#include <cmath>

AboutAnimation::AboutAnimation(const QImage& source, QSize frameSize)
    : Source(source.convertToFormat(QImage::Format_RGB32)),
      EffectFrame(frameSize, QImage::Format_RGB32) {
    EffectFrame.fill(Qt::white);
    // 3.14, not pi: the swirl's look depends on it.
    for (int i = 1; i <= 720; ++i) {
        SinTable[static_cast<size_t>(i)] = std::sin(i * 3.14 / 180);
        CosTable[static_cast<size_t>(i)] = std::cos(i * 3.14 / 180);
    }
}

void AboutAnimation::Step() {
    // The angle rises by 6 per step from 1. In the step where it reaches 361, the phase flips and
    // the falling branch below runs in the same step, taking it back to 355 with index 5.
    if (EffectPhase == 0) {
        EffectAngle += 6;
        if (EffectAngle >= 360) {
            EffectPhase = 1;
        }
        EffectIndex = EffectAngle;
    }
    if (EffectPhase == 1) {
        EffectAngle -= 6;
        // Falling, the index is 360 minus the angle. At angle 1 the phase turns back to rising,
        // with index 359, and the next step gives angle and index 7.
        if (EffectAngle <= 6) {
            EffectPhase = 0;
        }
        EffectIndex = 360 - EffectAngle;
    }
    const int width = EffectFrame.width();
    const int height = EffectFrame.height();
    const double cosine = CosTable[static_cast<size_t>(EffectIndex)];
    const double sine = SinTable[static_cast<size_t>(EffectIndex)];
    // Takes off a share of the channel that grows with the angle: at angle 355 a channel of 255
    // loses round(88.75) = 89 and becomes 166.
    const auto darken = [this](int v) { return v - RoundHalfEven(EffectAngle * (v / 255.0) / 4); };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(EffectFrame.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double dx = x - width / 2.0;
            const double dy = y - height / 2.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            // The sample point moves from (x, y) by r along the angle, so pixels far from the
            // centre move the most.
            const int a = RoundHalfEven(cosine * r + x);
            const int b = RoundHalfEven(sine * r + y);
            // Samples off the source count as white, so they leave the frame pixel unchanged.
            const bool inside = a >= 0 && a <= width && b >= 0 && b <= height &&
                                a < Source.width() && b < Source.height();
            const QRgb sample = inside ? Source.pixel(a, b) : qRgb(255, 255, 255);
            if ((sample & 0xFFFFFF) == 0xFFFFFF) {
                continue; // white keeps what the frame showed before
            }
            const QRgb original = Source.pixel(x, y);
            // Blue stays at least 30 after darkening; red and green stay at least 0.
            line[x] =
                qRgb(std::max(darken(qRed(original)), 0), std::max(darken(qGreen(original)), 0),
                     std::max(darken(qBlue(original)), 30));
        }
    }
    // After the first frame is computed, the plain source is painted over it, so the first frame
    // shows the unchanged picture.
    if (FirstFrame) {
        QPainter painter(&EffectFrame);
        painter.drawImage(0, 0, Source);
        FirstFrame = false;
    }
}
