/*
 * Every event delivery goes through a try block. Any exception that escapes a handler shows a
 * notice, with the run's backup path when the main window has one, and then ends the application.
 * InternalErrorText builds that notice.
 */
#include "app/TrelindoApplication.h"

#include "app/Tmain.h"
#include "windows/MessageDialogs.h"

#include <exception>

TrelindoApplication::TrelindoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TrelindoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        ShowErrorAndQuit();
    } catch (...) {
        ShowErrorAndQuit();
    }
    // exit only asks the event loops to end, so control returns here and the event is reported as
    // not handled.
    return false;
}

void TrelindoApplication::ShowErrorAndQuit() {
    MessageDialogs::ShowNotice(QStringLiteral("Błąd"),
                               InternalErrorText(Main ? Main->BackupPath() : QString(),
                                                 QStringLiteral(TRELINDO_CONTACT_EMAIL)));
    // Every event loop ends, nested ones of a run included; the window closes without asking.
    exit(1);
}

// The lines are joined with carriage returns, and each optional part is left out when it is empty.
// With no backup and no address, only the first line remains.
QString InternalErrorText(const QString& backupPath, const QString& contactAddress) {
    QString text = QStringLiteral("Wystąpił wewnętrzny błąd.\r");
    if (!backupPath.isEmpty()) {
        text += QStringLiteral("Kopia programu jest zapisana w pliku:\r") + backupPath +
                QLatin1Char('\r');
    }
    if (!contactAddress.isEmpty()) {
        text += QStringLiteral("Autor ") + contactAddress;
    }
    return text;
}
