#pragma once

#include <QByteArray>
#include <QObject>
#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class SideWindow;
struct SavedSettings;

// The side windows either float above the main window, as ever, or live in docks at its sides,
// where the drawing shrinks instead of being covered. Switching keeps each window's contents and
// whether it shows.
class SideWindowDocks : public QObject {
    Q_OBJECT
public:
    // toggle: the checkable item that switches docking, which shows whether the windows dock.
    SideWindowDocks(QMainWindow& main, QAction& toggle);

    // A side window, made at start or when first needed. By default its dock goes on the right,
    // below those there, or into a tab beside the dock of tabbedWith.
    void Add(SideWindow& window, const SideWindow* tabbedWith = nullptr);
    void SetDocked(bool docked);
    bool Docked() const { return On; }

    // Docking and the docks' places, as remembered.
    void Apply(const SavedSettings& settings);
    void Record(SavedSettings& settings) const;

private:
    struct Held {
        SideWindow* Window;
        QDockWidget* Dock;
    };
    QDockWidget* DockOf(const SideWindow* window) const;
    // The right-hand column as wide as its first window, that window as high as it starts.
    void SizeColumn();

    QMainWindow& Main;
    QAction& Toggle;
    std::vector<Held> Windows;
    bool On = false;
    bool Sized = false; // the column has had its first size
};
