#pragma once

#include "windows/MagnifierHost.h"

class QStatusBar;
class QToolBar;
class QWidget;
class WindowActions;

// The magnifier's view of the main window.
class MagnifierBridge : public MagnifierHost {
public:
    // What the magnifier shows and where the work area is; the window owns all of it.
    struct Parts {
        const Picture& Drawing;
        ViewState& View;
        const QWidget& ToolbarPanel;
        const QStatusBar& Status;
        const QWidget& Client;
        const QToolBar& Toolbar;
        WindowActions& Window;
    };
    explicit MagnifierBridge(const Parts& parts) : Ui(parts) {}

    const Picture& DrawingPicture() const override;
    const ViewState& View() const override;
    WorkAreaMeasures WorkArea() const override;
    void PanTo(int32_t originX, int32_t originY) override;

private:
    Parts Ui;
};
