#pragma once

#include <QImage>
#include <array>

// The about box's picture, swirled and darkened a little more at each tick, then brightened
// back: the original sweeps its angle up to 355 degrees in steps of 6 and down again.
class AboutAnimation {
public:
    // source: the picture, larger than the frame by a few pixels so every sample lies inside.
    AboutAnimation(const QImage& source, QSize frameSize);

    void Step();
    const QImage& Frame() const { return EffectFrame; }
    int Angle() const { return EffectAngle; }
    int Index() const { return EffectIndex; }

private:
    QImage Source;
    QImage EffectFrame;
    std::array<double, 721> SinTable{};
    std::array<double, 721> CosTable{};
    int EffectAngle = 1;
    int EffectIndex = 1;
    int EffectPhase = 0;
    bool FirstFrame = true;
};
