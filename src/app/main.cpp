#include "app/Startup.h"
#include "app/Tmain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ConfigureApplication(application);
    const std::unique_ptr<Tmain> window = CreateWindows(QApplication::arguments().mid(1));
    // Without a window manager a maximize request does nothing; the geometry covers that case.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->setGeometry(screen->availableGeometry());
    }
    window->showMaximized();
    return QApplication::exec();
}
