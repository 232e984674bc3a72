#include "app/SideWindowPlaces.h"

#include "windows/ExerciseWindow.h"
#include "windows/SideWindow.h"
#include "windows/Tcode.h"
#include "windows/TraceWindow.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"
#include "windows/WindowPlacement.h"

#include <QStatusBar>

namespace {

std::optional<WindowPlace> PlaceOf(const SideWindow* window) {
    return WindowPlace{window->FloatingPlace(), window->Shown()};
}

void Place(SideWindow* window, const std::optional<WindowPlace>& place, bool showIt) {
    if (place) {
        window->PlaceAt(place->TopLeft);
    } else {
        window->PlaceByDefault();
    }
    if (showIt) {
        window->setVisible(place && place->Visible);
    }
}

} // namespace

void SideWindowPlaces::Apply(const SavedSettings& settings) {
    SavedToolsPlace = settings.Tools ? std::optional(settings.Tools->TopLeft) : std::nullopt;
    Place(Side.Tools, settings.Tools, false); // shown with a document, as ever
    Place(Side.Run, settings.Run, true);
    SavedCode = {settings.Code, settings.CodeChoice};
    if (Tcode* code = Side.Code.IfMade()) {
        Place(code, settings.Code, true);
        code->SetLanguage(settings.CodeChoice);
    } else if (settings.Code && settings.Code->Visible) {
        Side.Code.Get().show(); // made where it was
    }
    // Shown with its exercise, if that still opens.
    SavedExercise = settings.Exercise;
    if (ExerciseWindow* exercise = Side.Exercise.IfMade()) {
        Place(exercise, settings.Exercise, false);
    }
}

void SideWindowPlaces::Record(SavedSettings& settings) const {
    settings.Tools = PlaceOf(Side.Tools);
    settings.Run = PlaceOf(Side.Run);
    const Tcode* code = Side.Code.IfMade();
    settings.Code = code ? PlaceOf(code) : SavedCode.Place;
    settings.CodeChoice = code ? code->Language() : SavedCode.Language;
    const ExerciseWindow* exercise = Side.Exercise.IfMade();
    settings.Exercise = exercise ? PlaceOf(exercise) : SavedExercise;
}

// Beside the analysis window, whose top it shares, towards the middle of the screen.
SideWindow::Placement SideWindowPlaces::BesideAnalysisWindowTop() const {
    return [this](QSize frame) {
        const QRect run = Side.Run->frameGeometry();
        return QPoint(run.left() - 3 - frame.width(), run.top());
    };
}

void SideWindowPlaces::PlaceCodeWindow(Tcode& code) const {
    code.SetPlacement(BesideAnalysisWindowTop());
    Place(&code, SavedCode.Place, false);
    code.SetLanguage(SavedCode.Language);
}

void SideWindowPlaces::PlaceTraceWindow(TraceWindow& trace) const {
    // Beside the analysis window, whose bottom it shares.
    trace.SetPlacement([this](QSize frame) {
        const QRect run = Side.Run->frameGeometry();
        return QPoint(run.left() - 3 - frame.width(), run.bottom() - frame.height());
    });
}

void SideWindowPlaces::PlaceExerciseWindow(ExerciseWindow& exercise) const {
    // A student reads the task while the variables change.
    exercise.SetPlacement(BesideAnalysisWindowTop());
    Place(&exercise, SavedExercise, false);
}

void SideWindowPlaces::PlaceAtStart() {
    PlaceToolsWindow();
    RestackSideWindows();
}

void SideWindowPlaces::MainWindowMoved() {
    Side.Tools->FollowPlacement();
}

// A side window shown before the main window (a file named on the command line) had no window
// to be kept above; shown again, it has.
void SideWindowPlaces::RestackSideWindows() {
    bool shownAgain = false;
    for (QWidget* side : {static_cast<QWidget*>(Side.Tools), static_cast<QWidget*>(Side.Run),
                          static_cast<QWidget*>(Side.Code.IfMade()),
                          static_cast<QWidget*>(Side.Exercise.IfMade())}) {
        if (side && side->isVisible()) {
            side->hide();
            side->show();
            shownAgain = true;
        }
    }
    if (shownAgain) {
        Main.activateWindow(); // the drawing, not a side window, has the keyboard at start
    }
}

// Bottom left of the screen, its frame just above the status bar, unless the user put it
// elsewhere last time.
void SideWindowPlaces::PlaceToolsWindow() {
    Side.Tools->SetPlacement([this](QSize frame) {
        constexpr int GapAboveStatusBar = 12;
        const int statusTop = Status.mapToGlobal(QPoint(0, 0)).y();
        const QRect area = AvailableAreaAt(Main.mapToGlobal(Main.rect().center()));
        return QPoint(area.left() + 3, statusTop - GapAboveStatusBar - frame.height());
    });
    // After the rule, which would take the window back to its default place.
    if (SavedToolsPlace) {
        Side.Tools->PlaceAt(*SavedToolsPlace);
    }
}
