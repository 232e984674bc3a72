#pragma once

#include "windows/MagnifierHost.h"

class Tmain;

// The magnifier's view of the main window.
class MagnifierBridge : public MagnifierHost {
public:
    explicit MagnifierBridge(Tmain& window) : Window(window) {}

    const Picture& DrawingPicture() const override;
    const ViewState& View() const override;
    WorkAreaMeasures WorkArea() const override;
    void PanTo(int32_t originX, int32_t originY) override;

private:
    Tmain& Window;
};
