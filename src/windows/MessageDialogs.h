#pragma once

#include "core/SaveAnswer.h"

#include <QString>

class QWidget;

// The program's two message dialogs. Texts may separate lines with CR, as the program's own
// messages do.
namespace MessageDialogs {
// Asks whether to save; with nothing modified the answer is Nie and nothing is shown.
SaveAnswer AskToSave(bool modified, const QString& caption, const QString& text);
void ShowNotice(const QString& caption, const QString& text);
// A question with "Tak" and "Nie"; Nie is the default, as the question guards against a loss.
bool Confirm(const QString& caption, const QString& text);
// The warning that ends a run, with its one button "&Zakończ".
void ShowRunError(const QString& text);
// Lines separated by CR, CR LF or LF become lines of a label.
QString ToDisplayLines(const QString& text);
} // namespace MessageDialogs
