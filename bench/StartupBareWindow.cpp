// The baseline of the start-up measure: a bare Qt main window, shown as the program shows its own.
#include "FirstPaintReporter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    FirstPaintReporter reporter;
    window.installEventFilter(&reporter);
    ShowAsTheProgramDoes(window);
    return QApplication::exec();
}
