#pragma once

#include "app/PersistedSettings.h"
#include "app/WindowActions.h"
#include "windows/SideWindow.h"

#include <QPoint>
#include <optional>

class ExerciseWindow;
class QStatusBar;
class QWidget;
class TraceWindow;

// Where the side windows go: their places by default, beside the main window and the analysis
// window, the places remembered from last time, and their stacking at start-up.
class SideWindowPlaces {
public:
    SideWindowPlaces(AttachedWindows& side, QWidget& main, const QStatusBar& status)
        : Side(side), Main(main), Status(status) {}

    // The windows go where the settings put them, those without a place where they go by
    // default; the analysis and code windows show as they did.
    void Apply(const SavedSettings& settings);
    // The places and the code window's language into settings.
    void Record(SavedSettings& settings) const;
    // A code window just made: its place and language.
    void PlaceCodeWindow(Tcode& code) const;
    void PlaceTraceWindow(TraceWindow& trace) const;
    void PlaceExerciseWindow(ExerciseWindow& exercise) const;
    // Once the main window is laid out and shown.
    void PlaceAtStart();
    // The window manager placed the main window late, or the user moved it: "Narzędzia" keeps
    // to its corner unless the user put it elsewhere.
    void MainWindowMoved();

private:
    void PlaceToolsWindow();
    SideWindow::Placement BesideAnalysisWindowTop() const;
    void RestackSideWindows();

    AttachedWindows& Side;
    QWidget& Main;
    const QStatusBar& Status;
    std::optional<QPoint> SavedToolsPlace;
    // Where the code window goes and what it shows, until it is made.
    struct {
        std::optional<WindowPlace> Place;
        CodeLanguage Language = SavedSettings{}.CodeChoice;
    } SavedCode;
    std::optional<WindowPlace> SavedExercise; // until the window is made
};
