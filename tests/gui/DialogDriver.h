#pragma once

#include <functional>

class QWidget;

// Runs the action on the next modal dialog that opens, from inside its own event loop; gives up
// after a minute.
void WhenDialogOpens(std::function<void(QWidget* dialog)> action);
