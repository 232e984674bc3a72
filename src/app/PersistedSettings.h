#pragma once

#include "codegen/CodeGenerator.h"
#include "core/Options.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;

// Where a side window was and whether it was shown.
struct WindowPlace {
    QPoint TopLeft; // of the frame
    bool Visible = false;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// What the program remembers from one start to the next. The defaults are the start-up values
// the program has without any.
struct SavedSettings {
    Options Opts;
    int StepDelay = 20;       // tens of milliseconds
    int GridStep = 1;         // 1: no grid
    int ZoomPercent = 100;    // one of the zoom list's steps
    int InterfaceScale = 100; // per cent, one of InterfaceScales; applied at the next start
    std::optional<WindowPlace> Tools, Run, Code, Exercise;
    std::string ExerciseFile;                       // the exercise on show, UTF-8; empty for none
    CodeLanguage CodeChoice = CodeLanguage::Python; // the language of the code window
    bool DockWindows = false;
    QByteArray DockLayout; // the main window's docks, as it saved them
    friend bool operator==(const SavedSettings&, const SavedSettings&) = default;
};

// The settings in QSettings' native format and place (on Linux ~/.config/Trelindo/Trelindo.conf).
// A damaged or hand-edited value is never trusted: each one out of its range gives its default.
class PersistedSettings {
public:
    PersistedSettings();
    // An INI file of its own, for tests.
    explicit PersistedSettings(const QString& file);
    ~PersistedSettings();

    SavedSettings Load() const;
    void Save(const SavedSettings& settings);
    std::vector<std::string> LoadRecent() const;
    void SaveRecent(const std::vector<std::string>& paths);

private:
    std::unique_ptr<QSettings> Storage;
};
