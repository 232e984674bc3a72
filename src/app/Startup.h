#pragma once

#include <QStringList>
#include <memory>

class QApplication;
class Tmain;

// Title, style, fonts and Polish translations of the standard dialogs.
void ConfigureApplication(QApplication& application);

// Creates the main window with its parts, opens the command-line file and brings the menus in
// line with the document state. The side windows belong to the main window.
std::unique_ptr<Tmain> CreateWindows(const QStringList& parameters);
