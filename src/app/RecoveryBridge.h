#pragma once

#include "app/DocumentFiles.h"
#include "core/RecoverySchedule.h"

#include <QObject>
#include <QThreadPool>
#include <memory>

class DocumentCommands;
class OpenFileRegistry;
class ProgramInstance;
class QTimer;
class RecoveryStore;
class WindowActions;
class Workspace;
struct DocumentList;

// Nothing lost when the program dies: while the flowchart in memory has unsaved changes a copy
// of it is written into the user's state folder, a few seconds after the changes settle and at
// least once a minute while they go on, and removed once the changes are saved or given up. At
// the next start the copies of windows that died are offered back. The same folder tells which
// files other windows of the program have open.
class RecoveryBridge : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Workspace& Work;
        const DocumentList& Documents;
        DocumentCommands& Commands;
        WindowActions& Main;
    };
    RecoveryBridge(const Parts& parts, const QString& stateFolder);
    // A clean exit: the copy goes with the window.
    ~RecoveryBridge() override;

    // Once the window shows: "Odzyskiwanie schematów" when windows that died left copies.
    void OfferCopies();
    DocumentFiles& Files() { return Watched; }

private:
    void DocumentChanged();
    void WaitUntilDue();
    void WriteCopy();
    void CopyFailed(const QString& why);

    Parts Ui;
    std::shared_ptr<ProgramInstance> Instance; // none when the state folder cannot be written
    std::unique_ptr<RecoveryStore> Store;
    std::shared_ptr<OpenFileRegistry> Registry;
    DocumentFiles Watched;
    RecoverySchedule Schedule;
    QTimer* Due;
    QThreadPool Writer; // one thread: copies and removals land in the order they were asked
    bool FailureShown = false;
    bool CopyWritten = false; // this window has a copy on disk that a save makes stale
};
