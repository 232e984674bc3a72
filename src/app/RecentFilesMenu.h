#pragma once

#include "core/RecentFiles.h"

#include <QObject>
#include <functional>
#include <string>

class PersistedSettings;
class QMenu;

// "Ostatnio otwierane": the flowcharts and exercises opened or saved last, newest first, kept
// between starts.
// A file that no longer exists is shown but cannot be chosen.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const std::string& path)>;
    RecentFilesMenu(QMenu& menu, Opener open, PersistedSettings& settings);

    // A flowchart or an exercise was opened, or a flowchart saved, under this name.
    void Used(const std::string& name);
    const RecentFiles& Files() const { return Recent; }

private:
    void Rebuild();
    void Changed();

    QMenu& Menu;
    Opener Open;
    PersistedSettings& Settings;
    RecentFiles Recent;
};
