#include "app/RecoveryBridge.h"

#include "app/DocumentCommands.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "core/AlgFile.h"
#include "core/DocumentList.h"
#include "core/FileSaving.h"
#include "core/OpenFileRegistry.h"
#include "core/ProgramInstance.h"
#include "core/RecoveryStore.h"
#include "core/Utf8Path.h"
#include "windows/RecoveryDialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <chrono>
#include <map>
#include <utility>

namespace {

// One document is in memory at a time, so one copy a window.
constexpr uint64_t DocumentKey = 1;

QString WhenTaken(std::chrono::sys_seconds taken) {
    return QDateTime::fromSecsSinceEpoch(taken.time_since_epoch().count())
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString DiskState(const RecoveryCopyContent& copy) {
    if (copy.DocumentPath.empty()) {
        return QStringLiteral("bez pliku");
    }
    if (!copy.Stamp) {
        return QStringLiteral("nie był zapisany");
    }
    switch (ChangeOnDiskSince(*copy.Stamp, PathFromUtf8(copy.DocumentPath))) {
    case DiskChange::None:
        return QStringLiteral("bez zmian");
    case DiskChange::Removed:
        return QStringLiteral("usunięty");
    case DiskChange::ContentChanged:
    case DiskChange::Replaced:
        break;
    }
    return QStringLiteral("zmieniony od kopii");
}

RecoveryDialog::Copy Described(const FoundRecoveryCopy& found) {
    if (!found.Content) {
        return {QStringLiteral("(uszkodzona kopia)"),
                QString::fromStdString(found.File.parent_path().string()),
                {},
                {},
                true};
    }
    const RecoveryCopyContent& copy = *found.Content;
    const QFileInfo file(QString::fromStdString(copy.DocumentPath));
    return {copy.DocumentPath.empty() ? QString::fromStdString(copy.UnnamedTitle) : file.fileName(),
            copy.DocumentPath.empty() ? QString() : file.absolutePath(), WhenTaken(copy.Taken),
            DiskState(copy), false};
}

// One registration a process: all its windows are one running program to the others, and a
// window made while another still closes (as tests do) sees the files that one has open as its
// own.
template <typename Shared, typename Key, typename Make>
std::shared_ptr<Shared> OncePerProcess(const Key& key, Make make) {
    static std::map<Key, std::weak_ptr<Shared>> made;
    if (std::shared_ptr<Shared> alive = made[key].lock()) {
        return alive;
    }
    std::shared_ptr<Shared> fresh = make();
    made[key] = fresh;
    return fresh;
}

std::shared_ptr<ProgramInstance> RegisteredInstance(const QString& folder) {
    return OncePerProcess<ProgramInstance>(folder, [&folder] {
        return std::shared_ptr<ProgramInstance>(
            ProgramInstance::Register(PathFromUtf8(folder.toStdString())));
    });
}

std::shared_ptr<OpenFileRegistry> RegistryOf(const std::shared_ptr<ProgramInstance>& instance) {
    if (!instance) {
        return nullptr;
    }
    return OncePerProcess<OpenFileRegistry>(static_cast<const void*>(instance.get()), [&instance] {
        return std::make_shared<OpenFileRegistry>(*instance);
    });
}

} // namespace

RecoveryBridge::RecoveryBridge(const Parts& parts, const QString& stateFolder)
    : QObject(&parts.Main.Widget()), Ui(parts), Instance(RegisteredInstance(stateFolder)),
      Store(Instance ? std::make_unique<RecoveryStore>(*Instance) : nullptr),
      Registry(RegistryOf(Instance)), Watched(Registry.get()), Due(new QTimer(this)) {
    Writer.setMaxThreadCount(1);
    Due->setSingleShot(true);
    Due->setTimerType(Qt::PreciseTimer);
    connect(Due, &QTimer::timeout, this, [this] {
        if (Schedule.IsDue(RecoverySchedule::Clock::now())) {
            WriteCopy();
        } else {
            WaitUntilDue(); // a timer may fire a little early
        }
    });
    Ui.Work.Document.OnHistoryChanged([this] { DocumentChanged(); });
}

RecoveryBridge::~RecoveryBridge() {
    Writer.waitForDone();
    if (Store) {
        Store->Remove(DocumentKey);
    }
}

void RecoveryBridge::DocumentChanged() {
    if (!Store) {
        return;
    }
    if (!Ui.Work.Document.Modified()) {
        Schedule.Caught();
        Due->stop();
        // Every undo back to the saved state and every file read comes here; only a copy
        // written since is worth a trip to the disk.
        if (std::exchange(CopyWritten, false)) {
            Writer.start([store = Store.get()] { store->Remove(DocumentKey); });
        }
        return;
    }
    Schedule.Changed(RecoverySchedule::Clock::now());
    WaitUntilDue();
}

void RecoveryBridge::WaitUntilDue() {
    if (const auto due = Schedule.Due()) {
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(*due - RecoverySchedule::Clock::now());
        Due->start(static_cast<int>(std::max<int64_t>(wait.count(), 0)));
    }
}

// Encoded here, written on the writer's thread: a slow disk never holds up editing.
void RecoveryBridge::WriteCopy() {
    Schedule.Caught();
    if (!Ui.Documents.IsOpen() || !Ui.Work.Document.Modified()) {
        return;
    }
    RecoveryCopyContent copy;
    const std::string& name = Ui.Documents.CurrentName();
    (PathFromUtf8(name).is_absolute() ? copy.DocumentPath : copy.UnnamedTitle) = name;
    copy.Taken = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    copy.Stamp = Watched.StampOf(name);
    copy.Chart = EncodeAlgBytes(Ui.Work.Chart());
    CopyWritten = true;
    Writer.start([this, store = Store.get(), copy = std::move(copy)] {
        if (const std::error_code why = store->Write(DocumentKey, copy)) {
            const QString text = QString::fromStdString(SaveFailureText(why));
            QMetaObject::invokeMethod(this, [this, text] { CopyFailed(text); });
        }
    });
}

// Said once: a full disk would otherwise fill the status line at every pause in typing.
void RecoveryBridge::CopyFailed(const QString& why) {
    if (FailureShown) {
        return;
    }
    FailureShown = true;
    Ui.Main.SetStatusText(QStringLiteral("Nie można zapisać kopii do odzyskiwania: ") + why +
                          QLatin1Char('.'));
}

void RecoveryBridge::OfferCopies() {
    if (!Store) {
        return;
    }
    std::vector<FoundRecoveryCopy> copies = Store->ListOrphans();
    while (!copies.empty()) {
        std::vector<RecoveryDialog::Copy> rows;
        for (const FoundRecoveryCopy& copy : copies) {
            rows.push_back(Described(copy));
        }
        RecoveryDialog dialog(&Ui.Main.Widget(), rows);
        dialog.exec();
        const int selected = dialog.Selected();
        if (dialog.Chosen() == RecoveryDialog::Choice::Later || selected < 0) {
            return;
        }
        const FoundRecoveryCopy chosen = copies[static_cast<size_t>(selected)];
        copies.erase(copies.begin() + selected);
        if (dialog.Chosen() == RecoveryDialog::Choice::Discard) {
            RecoveryStore::Discard(chosen);
            continue;
        }
        const std::optional<RecoveryCopyContent> content = Store->Adopt(chosen, DocumentKey);
        Flowchart chart;
        if (content && DecodeAlgBytes(content->Chart, chart) == AlgFileStatus::Ok) {
            Ui.Commands.OpenRecovered(std::move(chart), content->DocumentPath);
            CopyWritten = true; // adopted: this window's copy now, kept until it is saved
            // A later "Zapisz" asks when the file changed since the copy's document read it.
            if (content->Stamp && !content->DocumentPath.empty()) {
                Watched.Restamp(content->DocumentPath, *content->Stamp);
            }
        }
        // One flowchart is in memory at a time; the other copies wait for the next start.
        return;
    }
}
