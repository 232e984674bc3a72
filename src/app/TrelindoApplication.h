#pragma once

#include <QApplication>
#include <QString>

class Tmain;

// The application object; it catches any error that escapes an event handler, tells the user
// where the backup copy of the flowchart is, and ends the program.
class TrelindoApplication : public QApplication {
    Q_OBJECT
public:
    TrelindoApplication(int& argc, char** argv);

    void SetMainWindow(Tmain* window) { Main = window; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowErrorAndQuit();

    Tmain* Main = nullptr;
};

// The last-resort message: the error, the backup copy when a run has written one, the contact.
QString InternalErrorText(const QString& backupPath, const QString& contactAddress);
