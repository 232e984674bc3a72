#pragma once

#include <QSize>
#include <QStringList>
#include <memory>

class Tmain;

// Start-up as the program does it, for tests: the application's settings once, then the windows
// with these command-line parameters, shown at the given size. Null when the window never showed.
std::unique_ptr<Tmain> ShowMainWindow(const QStringList& parameters, QSize size);
