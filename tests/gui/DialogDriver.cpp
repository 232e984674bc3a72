#include "DialogDriver.h"

#include <QApplication>
#include <QTimer>

namespace {

void Poll(const std::function<void(QWidget*)>& action, int triesLeft) {
    QTimer::singleShot(10, [action, triesLeft] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            action(dialog);
        } else if (triesLeft > 0) {
            Poll(action, triesLeft - 1);
        }
    });
}

} // namespace

void WhenDialogOpens(std::function<void(QWidget* dialog)> action) {
    Poll(action, 500);
}
