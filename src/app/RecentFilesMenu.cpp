#include "app/RecentFilesMenu.h"

#include "app/PersistedSettings.h"

#include <QFileInfo>
#include <QMenu>

RecentFilesMenu::RecentFilesMenu(QMenu& menu, Opener open, PersistedSettings& settings)
    : QObject(&menu), Menu(menu), Open(std::move(open)), Settings(settings) {
    Recent.Replace(Settings.LoadRecent());
    // Built when shown, so that files removed meanwhile show as such.
    connect(&Menu, &QMenu::aboutToShow, this, &RecentFilesMenu::Rebuild);
    Rebuild();
}

void RecentFilesMenu::Used(const std::string& name) {
    Recent.Add(QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString());
    Changed();
}

// The items are rebuilt after the command that changed the list: one of them may be running.
void RecentFilesMenu::Changed() {
    Settings.SaveRecent(Recent.Paths());
    QMetaObject::invokeMethod(this, &RecentFilesMenu::Rebuild, Qt::QueuedConnection);
}

void RecentFilesMenu::Rebuild() {
    Menu.clear();
    int number = 0;
    for (const std::string& path : Recent.Paths()) {
        const QString name = QString::fromStdString(path);
        QString shown = name;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = Menu.addAction(QStringLiteral("&%1 %2").arg(++number % 10).arg(shown));
        item->setEnabled(QFileInfo(name).isFile());
        connect(item, &QAction::triggered, this, [this, path] {
            // Copied first: opening the file reorders the list the item came from.
            const std::string chosen = path;
            Open(chosen);
        });
    }
    if (!Recent.Paths().empty()) {
        Menu.addSeparator();
    }
    QAction* clear = Menu.addAction(QStringLiteral("Wyczyść listę"));
    clear->setObjectName(QStringLiteral("Wyczysclisteostatnich1"));
    clear->setEnabled(!Recent.Paths().empty());
    connect(clear, &QAction::triggered, this, [this] {
        Recent.Clear();
        Changed();
    });
}
