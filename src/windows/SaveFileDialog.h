#pragma once

#include <QString>

class QWidget;

// Asks where a side window's text goes, in Qt's own dialog so that it speaks Polish. A name typed
// without an extension gets suffix; one with any extension keeps it, as the user may want
// another. Empty when the user cancels.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& suffix);
