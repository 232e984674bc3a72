#include "app/InterfaceScale.h"
#include "app/PersistedSettings.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "app/TrelindoApplication.h"
#include "app/headless/HeadlessExport.h"
#include "app/headless/HeadlessImport.h"
#include "app/headless/HeadlessRun.h"

#include <QApplication>
#include <QScreen>
#include <iostream>

int main(int argc, char** argv) {
    // Checked before any Qt object exists, so that runs need no display.
    if (IsHeadlessInvocation(argc, argv)) {
        return RunHeadless(argc, argv, std::cin, std::cout, std::cerr);
    }
    if (IsExportInvocation(argc, argv)) {
        return RunExport(argc, argv, std::cerr);
    }
    if (IsImportInvocation(argc, argv)) {
        return RunImport(argc, argv, std::cerr);
    }
    ApplyInterfaceScale(PersistedSettings().Load().InterfaceScale);
    TrelindoApplication application(argc, argv);
    ConfigureApplication(application);
    const std::unique_ptr<Tmain> window = CreateWindows(QApplication::arguments().mid(1));
    application.SetMainWindow(window.get());
    // Without a window manager a maximize request does nothing; the geometry covers that case.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->setGeometry(screen->availableGeometry());
    }
    window->showMaximized();
    return QApplication::exec();
}
