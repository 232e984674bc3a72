#pragma once

#include <QSpinBox>

// The layer field of the array view. Its arrows stop at the number of layers, but any number can
// be typed, so that the view can answer a layer it does not have by going back to the first.
class LayerSpinBox : public QSpinBox {
public:
    explicit LayerSpinBox(QWidget* parent);

    void SetLayerCount(int count);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int Layers = 1;
};
