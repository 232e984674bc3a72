#include "windows/Ttools.h"

Ttools::Ttools(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("tools"), QStringLiteral("Narzędzia"), {241, 193}) {}
