#pragma once

#include <functional>

class QWidget;

// Runs the action on the next modal dialog that opens, from inside its own event loop, once the
// dialog has the keyboard. An action that leaves the dialog open on top is tried again a few
// times; after that, or when no dialog opens within half a minute, the test fails instead of
// hanging.
void WhenDialogOpens(std::function<void(QWidget* dialog)> action);
