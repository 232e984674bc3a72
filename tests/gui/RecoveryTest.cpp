/*
 * Checks crash recovery of unsaved flowchart edits. Two tests start a separate window process on a
 * temporary copy of an example file, wait until it reports that its recovery copy is on disk, and
 * kill it. The next main window then opens the recovery dialog, which a handler registered
 * beforehand with WhenDialogOpens inspects and answers. The third test writes copies directly
 * through ProgramInstance and RecoveryStore, so it does not kill any process. LeftOfFirstBlock
 * reads the file back from disk to tell whether the recovered edit reached it.
 */
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "core/AlgFile.h"
#include "core/ProgramInstance.h"
#include "core/RecoveryStore.h"
#include "windows/RecoveryDialog.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

// A window killed in the middle of its work: the next start offers what it had not saved.
class RecoveryTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Path of the working flowchart in the temporary folder, recreated from the example by init
    // before each test.
    QString File;

    // Reads File from disk and answers the Left of block 1, or -1 when reading fails or the chart
    // is empty; the killed window moves that same block to Left 333, so 333 marks its edit.
    int32_t LeftOfFirstBlock() const {
        Flowchart saved;
        if (ReadAlgFile(File.toStdString(), saved) != AlgFileStatus::Ok || saved.Count() == 0) {
            return -1;
        }
        return saved[1].Left;
    }
    // Another window edits File until its copy is written, and dies of SIGKILL.
    void KilledWindowLeavesACopy() {
        // The program whose path the build defines opens File, edits it and prints "ready" only
        // once a *.kopia file exists in the recovery folder.
        QProcess victim;
        victim.start(QStringLiteral(TRELINDO_VICTIM), {File});
        QVERIFY(victim.waitForStarted());
        QVERIFY(victim.waitForReadyRead(60000));
        QCOMPARE(victim.readAllStandardOutput().trimmed(), QByteArray("ready"));
        victim.kill(); // SIGKILL: nothing of the program runs after it
        // Waiting for the end means the copy belongs to a dead process before the next window
        // starts and looks for copies.
        QVERIFY(victim.waitForFinished());
    }

private slots:
    // QtTest runs this before each test slot; QFile::copy fails when the target exists, so the old
    // file is removed first.
    void init() {
        File = Dir.filePath(QStringLiteral("praca.alg"));
        QFile::remove(File);
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), File));
        // QFile::copy keeps the source's permissions, so owner read and write are set for the
        // saves and writes the tests make.
        QFile(File).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    void RecoveredEditIsSavedToItsFile() {
        KilledWindowLeavesACopy();
        // A file already at 333 would make the final check pass without the recovered copy.
        const int32_t before = LeftOfFirstBlock();
        QVERIFY(before != 333);
        QStringList listed;
        // The dialog opens inside ShowMainWindow, so the handler must be in place before it; it
        // records the name column and column 3, then recovers the first copy.
        WhenDialogOpens([&listed](QWidget* dialog) {
            auto* recovery = qobject_cast<RecoveryDialog*>(dialog);
            QVERIFY(recovery);
            QCOMPARE(recovery->windowTitle(), "Odzyskiwanie schematów");
            const QTreeWidgetItem* copy = recovery->List()->topLevelItem(0);
            listed << copy->text(0) << copy->text(3);
            QVERIFY(recovery->RecoverButton()->isDefault());
            recovery->RecoverButton()->click();
        });
        // No file is passed, so a document can only come from recovery.
        const auto main = ShowMainWindow({}, QSize(900, 700));
        QVERIFY(main);
        QTRY_COMPARE(main->Documents().DocumentCount(), 1);
        // Column 3 says "bez zmian" here because the file is unchanged since the copy, unlike the
        // next test.
        QCOMPARE(listed, (QStringList{"praca.alg", "bez zmian"}));
        QCOMPARE(main->Documents().CurrentName(), File.toStdString());
        QVERIFY(main->Work().Document.Modified());
        QCOMPARE(main->Work().Chart()[1].Left, 333);
        // Only after this save does the file on disk hold 333; recovery alone leaves the document
        // modified and unsaved.
        QVERIFY(main->Commands().Save());
        QCOMPARE(LeftOfFirstBlock(), 333);
    }

    // Changed on disk meanwhile: the dialog says so, and "Później" keeps the copy for the next
    // start, where "Odrzuć" lets it go.
    void CopyOfAChangedFileWaitsOrGoes() {
        // The file is rewritten with Left 7 after the copy was taken, so the copy and the disk now
        // differ.
        KilledWindowLeavesACopy();
        Flowchart other;
        QCOMPARE(ReadAlgFile(File.toStdString(), other), AlgFileStatus::Ok);
        other[1].Left = 7;
        QCOMPARE(WriteAlgFile(File.toStdString(), other), AlgFileStatus::Ok);
        // First pass presses Later, so the copy must still be offered at the second start, where
        // Discard removes it; neither pass opens a document.
        for (const bool later : {true, false}) {
            QString disk;
            WhenDialogOpens([&disk, later](QWidget* dialog) {
                auto* recovery = qobject_cast<RecoveryDialog*>(dialog);
                QVERIFY(recovery);
                disk = recovery->List()->topLevelItem(0)->text(3);
                (later ? recovery->LaterButton() : recovery->DiscardButton())->click();
            });
            auto main = ShowMainWindow({}, QSize(900, 700));
            QVERIFY(main);
            // Polled, since the handler runs only once the dialog has opened.
            QTRY_COMPARE(disk, QStringLiteral("zmieniony od kopii"));
            QCOMPARE(main->Documents().DocumentCount(), 0);
        }
        // Nothing is offered any more.
        const auto main = ShowMainWindow({}, QSize(900, 700));
        // A third start is given time to show a dialog; none appears, and the disk still holds 7,
        // so discarding did not write the copy.
        QTest::qWait(300);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(LeftOfFirstBlock(), 7);
    }

    // Two windows died with an unnamed document each, and a third copy is damaged: both
    // documents are offered, the damaged copy is named and put aside, not deleted.
    void UnnamedCopiesOfTwoWindowsAndADamagedOne() {
        // The same folder the killed window polls for *.kopia files.
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            QStringLiteral("/odzyskiwanie");
        for (const int blocks : {2, 3}) {
            // Each pass registers its own instance to stand for a window that died.
            const auto died = ProgramInstance::Register(folder.toStdString());
            QVERIFY(died);
            Flowchart chart;
            for (int i = 0; i < blocks; ++i) {
                chart.Append();
            }
            RecoveryCopyContent copy;
            copy.UnnamedTitle = "Nowy algorytm1";
            // The one with two blocks is the older.
            copy.Taken =
                std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) -
                std::chrono::minutes(blocks == 2 ? 5 : 1);
            copy.Chart = EncodeAlgBytes(chart);
            // A false result of Write is what this test takes as success.
            QVERIFY(!RecoveryStore(*died).Write(1, copy));
        }
        // Named like a copy of instance p1 but holding text that is not a copy.
        QFile damaged(folder + QStringLiteral("/p1-zepsuta-1.kopia"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("to nie jest kopia");
        damaged.close();

        QStringList names;
        WhenDialogOpens([&names](QWidget* dialog) {
            auto* recovery = qobject_cast<RecoveryDialog*>(dialog);
            QVERIFY(recovery);
            for (int i = 0; i < recovery->List()->topLevelItemCount(); ++i) {
                names << recovery->List()->topLevelItem(i)->text(0);
            }
            // Item 1 is the three-block copy: the chart of 3 blocks checked below shows the older
            // copy is listed first.
            recovery->List()->setCurrentItem(recovery->List()->topLevelItem(1));
            recovery->RecoverButton()->click();
        });
        const auto main = ShowMainWindow({}, QSize(900, 700));
        QVERIFY(main);
        QTRY_COMPARE(main->Documents().DocumentCount(), 1);
        QCOMPARE(names, (QStringList{"Nowy algorytm1", "Nowy algorytm1", "(uszkodzona kopia)"}));
        QCOMPARE(main->Work().Chart().Count(), 3);
        QVERIFY(main->Work().Document.Modified());
        // The damaged copy is gone from the folder, and exactly one file sits in its uszkodzone
        // subfolder.
        QVERIFY(!QFile::exists(damaged.fileName()));
        QCOMPARE(QDir(folder + QStringLiteral("/uszkodzone")).entryList(QDir::Files).size(), 1);
    }
};

// Creates the application and runs the private slots in order, calling init before each.
QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
