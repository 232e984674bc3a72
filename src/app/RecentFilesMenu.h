#pragma once

#include "core/RecentFiles.h"

#include <QObject>
#include <string>

class DocumentCommands;
class PersistedSettings;
class QMenu;

// "Ostatnio otwierane": the flowcharts opened or saved last, newest first, kept between starts.
// A file that no longer exists is shown but cannot be chosen.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    RecentFilesMenu(QMenu& menu, DocumentCommands& commands, PersistedSettings& settings);

    // A flowchart was opened or saved under this name.
    void Used(const std::string& name);
    const RecentFiles& Files() const { return Recent; }

private:
    void Rebuild();
    void Changed();

    QMenu& Menu;
    DocumentCommands& Commands;
    PersistedSettings& Settings;
    RecentFiles Recent;
};
