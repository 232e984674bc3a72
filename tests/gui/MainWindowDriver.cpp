/*
 * Builds the main window as start-up does, configuring the application only on the first call, and
 * returns it sized and shown, or null if it was never exposed.
 */
#include "MainWindowDriver.h"

#include "app/Startup.h"
#include "app/Tmain.h"

#include <QApplication>
#include <QtTest>

std::unique_ptr<Tmain> ShowMainWindow(const QStringList& parameters, QSize size) {
    static const bool configured = [] {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        return true;
    }();
    (void)configured;
    auto main = CreateWindows(parameters);
    main->resize(size);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) {
        return nullptr;
    }
    return main;
}
