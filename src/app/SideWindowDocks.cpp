/*
 * Gives each side window a dock in the main window and moves all of them into or out of their
 * docks together, following a checkable action. Docks start hidden and take a restored place when
 * one exists, else the right side. Apply restores the docked flag and layout from saved settings,
 * and Record writes them back. The column is sized once from the first window's preferred size,
 * unless a restored layout already sized it.
 */
#include "app/SideWindowDocks.h"

#include "app/PersistedSettings.h"
#include "windows/SideWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>

SideWindowDocks::SideWindowDocks(QMainWindow& main, QAction& toggle)
    : QObject(&main), Main(main), Toggle(toggle) {
    connect(&Toggle, &QAction::triggered, this, &SideWindowDocks::SetDocked);
}

void SideWindowDocks::Add(SideWindow& window, const SideWindow* tabbedWith) {
    auto* dock = new QDockWidget(window.windowTitle(), &Main);
    // restoreDockWidget and restoreState find a dock by its object name, so the name must be
    // stable and unique.
    dock->setObjectName(window.objectName() + QStringLiteral("Dock"));
    // A dock made after the remembered layout was restored takes its remembered place.
    if (!Main.restoreDockWidget(dock)) {
        Main.addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
        if (QDockWidget* beside = DockOf(tabbedWith)) {
            Main.tabifyDockWidget(beside, dock);
        }
    }
    dock->hide(); // until the window shows in it
    Windows.push_back({&window, dock});
    if (On) {
        window.DockIn(dock);
    }
}

QDockWidget* SideWindowDocks::DockOf(const SideWindow* window) const {
    for (const Held& held : Windows) {
        if (held.Window == window) {
            return held.Dock;
        }
    }
    return nullptr;
}

void SideWindowDocks::SetDocked(bool docked) {
    On = docked;
    Toggle.setChecked(docked);
    for (const Held& held : Windows) {
        held.Window->DockIn(docked ? held.Dock : nullptr);
    }
    // Sized only on the first docking, so later toggles do not reset the column.
    if (docked && !Sized) {
        SizeColumn();
    }
}

void SideWindowDocks::SizeColumn() {
    if (Windows.empty()) {
        return;
    }
    Sized = true;
    const Held& first = Windows.front();
    const QSize size = first.Window->sizeHint();
    Main.resizeDocks({first.Dock}, {size.width()}, Qt::Horizontal);
    Main.resizeDocks({first.Dock}, {size.height()}, Qt::Vertical);
}

void SideWindowDocks::Apply(const SavedSettings& settings) {
    SetDocked(settings.DockWindows);
    if (settings.DockLayout.isEmpty()) {
        return;
    }
    // The layout remembers which docks showed too; whether a window shows is its own setting.
    std::vector<bool> shown;
    for (const Held& held : Windows) {
        shown.push_back(held.Window->Shown());
    }
    if (Main.restoreState(settings.DockLayout)) {
        Sized = true;
    }
    for (size_t i = 0; i < Windows.size(); ++i) {
        // A dock shows only while docking is on and its window was shown before the restore.
        Windows[i].Dock->setVisible(On && shown[i]);
    }
}

void SideWindowDocks::Record(SavedSettings& settings) const {
    settings.DockWindows = On;
    settings.DockLayout = Main.saveState();
}
