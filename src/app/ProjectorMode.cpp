/*
 * Reacts only when the projector option flips: it rescales the view, grows or restores the window
 * font, and pushes that font to dialogs and to every side window.
 */
#include "app/ProjectorMode.h"

#include "app/Workspace.h"
#include "core/UserOptions.h"
#include "windows/SideWindow.h"
#include "windows/WindowFont.h"

#include <QApplication>

namespace {

constexpr double ProjectorEnlargement = 1.5;

} // namespace

void FollowProjectorMode(UserOptions& chosen, Workspace& work, QWidget& mainWindow) {
    chosen.Listen([&work, &mainWindow](const Options& now, const Options& before) {
        if (now.Projector == before.Projector) {
            return;
        }
        work.View.Enlargement = now.Projector ? ProjectorEnlargement : 1.0;
        // Choosing the current zoom again makes the new enlargement take effect on the screen.
        work.ChooseZoom(work.View.ChosenZoom);
        EnlargeWindowFont(now.Projector);
        // Dialogs take the application's font; the main window and its menus keep their own.
        QApplication::setFont(WindowFont());
        for (SideWindow* side : mainWindow.findChildren<SideWindow*>()) {
            ApplyWindowFont(*side);
        }
    });
}
