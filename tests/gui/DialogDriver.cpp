#include "DialogDriver.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr int PollMs = 10;
constexpr int PollsForADialog = 3000; // half a minute
// A key sent before the dialog took the keyboard is lost: an action that left the dialog open
// and on top is tried again, this often.
constexpr int ActionTries = 5;
constexpr int SettleMs = 300;
// Some platforms never make a dialog the active window: past this it is acted on anyway.
constexpr int PollsForActivation = 50;

bool Ready(const QWidget* dialog, int pollsWaited) {
    return dialog->isVisible() &&
           (QApplication::activeWindow() == dialog || pollsWaited >= PollsForActivation);
}

void Act(const std::function<void(QWidget*)>& action, QPointer<QWidget> dialog, int triesLeft);

void Poll(const std::function<void(QWidget*)>& action, int pollsWaited) {
    QTimer::singleShot(PollMs, [action, pollsWaited] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && Ready(dialog, pollsWaited)) {
            Act(action, dialog, ActionTries);
        } else if (pollsWaited < PollsForADialog) {
            Poll(action, pollsWaited + 1);
        } else {
            QTest::qFail("no dialog opened", __FILE__, __LINE__);
        }
    });
}

void Act(const std::function<void(QWidget*)>& action, QPointer<QWidget> dialog, int triesLeft) {
    action(dialog);
    QTimer::singleShot(SettleMs, [action, dialog, triesLeft] {
        if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget() != dialog) {
            return; // closed, or it opened another dialog: done
        }
        if (triesLeft > 1) {
            Act(action, dialog, triesLeft - 1);
            return;
        }
        // Failing the test beats hanging it: the dialog goes, the test goes on and fails.
        QTest::qFail("the dialog stayed open after every try", __FILE__, __LINE__);
        dialog->close();
    });
}

} // namespace

void WhenDialogOpens(std::function<void(QWidget* dialog)> action) {
    Poll(action, 0);
}
