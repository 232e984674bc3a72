// A window of the program that edits the flowchart named on its command line, says "ready" once
// the recovery copy of the edit is on disk, and waits to be killed.
#include "MainWindowDriver.h"
#include "app/Tmain.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtTest>
#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    const std::unique_ptr<Tmain> main =
        ShowMainWindow({QString::fromLocal8Bit(argv[1])}, {900, 700});
    if (!main || main->Work().Chart().Count() == 0) {
        return 1;
    }
    main->Work().Document.MoveTo(1, 333, main->Work().Chart()[1].Top);
    const QDir copies(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                      QStringLiteral("/odzyskiwanie"));
    if (!QTest::qWaitFor([&copies] { return !copies.entryList({"*.kopia"}).isEmpty(); }, 30000)) {
        return 1;
    }
    std::cout << "ready" << std::endl;
    return QApplication::exec();
}
