#include "windows/LayerSpinBox.h"

#include "interp/VariableStore.h"

#include <algorithm>

LayerSpinBox::LayerSpinBox(QWidget* parent) : QSpinBox(parent) {
    // The range lets any layer up to the array size limit be typed; only the arrows are bounded by
    // Layers.
    setRange(1, VariableStore::MaxArraySize);
}

void LayerSpinBox::SetLayerCount(int count) {
    Layers = count;
    update();
}

void LayerSpinBox::stepBy(int steps) {
    // Arrow steps are clamped to 1..Layers; with 3 layers, one step up from 3 stays at 3.
    setValue(std::clamp(value() + steps, 1, Layers));
}

QAbstractSpinBox::StepEnabled LayerSpinBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() > 1) {
        enabled |= StepDownEnabled;
    }
    if (value() < Layers) {
        enabled |= StepUpEnabled;
    }
    return enabled;
}
