/*
 * Drives the exercise window through the main window. Each test opens its own Tmain with
 * ShowMainWindow, either with an exercise file, which brings in its starter as an unnamed
 * document, or with a flowchart followed by Exercises()->OpenFile. Checking runs without blocking,
 * so CheckAndWait clicks the button and polls until Checking() turns false. cleanup destroys the
 * window after every test, while Dir lives as long as the fixture and holds the files the tests
 * write. The last test closes the window and opens a new one to see the exercise restored and
 * listed first among recent files.
 */
#include "windows/ExerciseWindow.h"

#include "ChartBuilder.h"
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/CommandTable.h"
#include "app/ExerciseBridge.h"
#include "app/RunBridge.h"
#include "app/Tmain.h"
#include "core/AlgFile.h"
#include "windows/OutputDiffView.h"
#include "windows/TinputEdit.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// An exercise in the window: opened with its starter, checked without blocking, a test stepped
// with its own input, the blocks no test reached, and the exercise remembered.
class ExerciseWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Owned by the fixture; cleanup resets it, so no window or run survives from one test into the
    // next.
    std::unique_ptr<Tmain> Main;

    // TRELINDO_EXAMPLES is a string literal joined to the pattern at compile time, and %1 takes
    // the name: "suma" gives …/zadania/3-petle/suma.zadanie.toml.
    static QString Exercise(const char* name) {
        return QStringLiteral(TRELINDO_EXAMPLES "/zadania/3-petle/%1.zadanie.toml").arg(name);
    }
    static QString Solution(const char* name) {
        return QStringLiteral(TRELINDO_EXAMPLES "/zadania/rozwiazania/%1.alg").arg(name);
    }
    // Dereferences the exercise window, so it is only called once an exercise has been opened.
    ExerciseWindow& Window() { return *Main->Exercise(); }
    void CheckAndWait() {
        QVERIFY(Window().CheckButton()->isEnabled());
        // A real click, as a user makes it. The check then runs on its own, and QTRY_VERIFY keeps
        // the event loop turning until Checking() reports it done.
        QTest::mouseClick(Window().CheckButton(), Qt::LeftButton);
        QTRY_VERIFY(!Main->Exercises()->Checking());
    }
    void Open(const QString& file) {
        // The file is given the way a command-line argument would give it, in a window of fixed
        // size so the layout is the same on every run.
        Main = ShowMainWindow({file}, QSize(1100, 760));
        QVERIFY(Main);
    }

private slots:
    void cleanup() { Main.reset(); }

    void StarterBecomesAnUnnamedDocumentAndFailsWithReasons() {
        // Opening the exercise also loads najwieksza-start.alg, which is read again below as the
        // reference.
        Open(Exercise("najwieksza"));
        Flowchart starter;
        QCOMPARE(
            ReadAlgFile(QStringLiteral(TRELINDO_EXAMPLES "/zadania/3-petle/najwieksza-start.alg")
                            .toStdString(),
                        starter),
            AlgFileStatus::Ok);
        QCOMPARE(Main->Work().Chart().Count(), starter.Count());
        QVERIFY(Main->Documents().IsOpen());
        // The current name does not end in .alg, so the document is not the starter file on disk.
        QVERIFY(!QString::fromStdString(Main->Documents().CurrentName()).endsWith(".alg"));
        // The window appears asynchronously, so its visibility is polled.
        QTRY_VERIFY(Window().isVisible());
        QCOMPARE(Window().findChild<QLabel*>("ExerciseTitle")->text(), "Największa z liczb");
        QCOMPARE(Window().Tests()->count(), 5);

        CheckAndWait();
        // With the starter unchanged, none of the five tests passes.
        QVERIFY(Window().Summary()->text().contains("0 z 5"));
        // The first failed test is shown with what it expected and what came.
        QCOMPARE(Window().Tests()->currentRow(), 0);
        QVERIFY(Window().Tests()->item(0)->text().startsWith("✗"));
        QVERIFY(Window().Details()->text().contains("oczekiwano „max=9”"));
        QCOMPARE(Window().Outputs()->ExpectedText()->toPlainText(), "max=9\n");
        QVERIFY(Window().Outputs()->isVisible());
        QVERIFY(Window().StepButton()->isEnabled());
        // A hidden test gives nothing of its data away, and cannot be stepped.
        Window().Tests()->setCurrentRow(4);
        QVERIFY(Window().Tests()->item(4)->text().contains("(ukryty)"));
        QVERIFY(!Window().Outputs()->isVisible());
        QVERIFY(!Window().StepButton()->isVisible());
    }

    void SolutionPassesAndUnreachedBlocksAreMarked() {
        // For n < 0, which no test gives, block 4 writes -1.
        const Flowchart chart = ChartBuilder::List({{bkStart, " ", 2, 0},
                                                    {bkInputOutput, "read n", 3, 0},
                                                    {bkDecision, "n<0", 5, 4},
                                                    {bkProcess, "s=-1", 7, 0},
                                                    {bkProcess, "s=0|i=1", 6, 0},
                                                    {bkDecision, "i<=n", 7, 9},
                                                    {bkInputOutput, "write s", 8, 0},
                                                    {bkEnd, " ", 0, 0},
                                                    {bkProcess, "s=s+i|i=i+1", 6, 0}},
                                                   70);
        // Written into the temporary folder, so this document has a real .alg name, unlike a
        // starter.
        const QString file = Dir.filePath("suma.alg");
        QCOMPARE(WriteAlgFile(file.toStdString(), chart), AlgFileStatus::Ok);
        Open(file);
        // Opened after the flowchart, so the exercise is checked against the document already
        // open.
        QVERIFY(Main->Exercises()->OpenFile(Exercise("suma").toStdString()));
        // Without a starter the flowchart in hand is the one checked.
        QCOMPARE(Main->Documents().CurrentName(), file.toStdString());
        CheckAndWait();
        QVERIFY(Window().Summary()->text().startsWith("Wszystkie testy zaliczone"));
        // Indexed by block number, with index 0 unused, which is why the loop starts at 1; only
        // block 4 is true, because no test gives a negative n.
        const std::vector<bool>* unreached = Main->Exercises()->Unreached();
        QVERIFY(unreached);
        for (int32_t block = 1; block <= chart.Count(); ++block) {
            QCOMPARE((*unreached)[static_cast<size_t>(block)], block == 4);
        }
        // An edit makes the marks stale.
        Main->Work().Document.MoveTo(4, 10, 10);
        QVERIFY(!Main->Exercises()->Unreached());
    }

    void SteppedTestReadsItsOwnInput() {
        Open(Solution("suma"));
        QVERIFY(Main->Exercises()->OpenFile(Exercise("suma").toStdString()));
        // With highlighting off and writes not stopping, the stepped run never waits on a step
        // delay or a write dialog.
        Main->Choices().Change([](Options& o) {
            o.HighlightBlocks = false;
            o.WriteWithoutStopping = true;
        });
        Window().Tests()->setCurrentRow(1); // n = 1
        QTest::mouseClick(Window().StepButton(), Qt::LeftButton);
        RunController& run = Main->Running()->Controller();
        QVERIFY(run.RunActive());
        // Each trigger executes one instruction; the cap of 100 ends the loop even if the run
        // never finishes.
        for (int step = 0; step < 100 && run.RunActive(); ++step) {
            Main->Item(Command::NextInstruction)->trigger();
        }
        QVERIFY(!run.RunActive());
        // The input edit stays hidden because the test's own input supplied n and nothing had to
        // be typed.
        QVERIFY(!Main->InputEdit()->isVisible());
        // For n=1: s=0,i=1; 1<=1 gives s=1,i=2; 2<=1 fails, so the last output is "s=1".
        QCOMPARE(run.Output().All().back().Text, "s=1");
    }

    void DamagedExerciseIsRefusedWithItsReason() {
        Open(Solution("suma"));
        const QString file = Dir.filePath("zle.zadanie.toml");
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The file holds only a title, and the shown reason names "statement", the key it lacks.
        damaged.write("title = \"x\"\n");
        damaged.close();
        QString shown;
        // The handler is registered before the call that opens the modal dialog. It collects every
        // label's text, then closes the dialog so OpenFile can return.
        WhenDialogOpens([&shown](QWidget* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                shown += label->text();
            }
            dialog->close();
        });
        QVERIFY(!Main->Exercises()->OpenFile(file.toStdString()));
        QVERIFY(shown.contains("Nie można otworzyć zadania"));
        QVERIFY(shown.contains("statement"));
        // After a refused exercise, the check command stays disabled.
        QVERIFY(!Main->Item(Command::CheckExercise)->isEnabled());
    }

    // "Plik" → "Przykłady" → "Zadania" opens a built-in exercise, its starter included.
    void BuiltInExerciseOpensFromTheMenu() {
        Main = ShowMainWindow({}, QSize(1100, 760));
        QVERIFY(Main);
        // Found by object name, the same base name as the exercise file.
        auto* item = Main->Menu().Przyklady1->findChild<QAction*>("najwieksza");
        QVERIFY(item);
        QCOMPARE(item->text(), "Największa z liczb");
        item->trigger();
        QTRY_VERIFY(Window().isVisible());
        QCOMPARE(Window().findChild<QLabel*>("ExerciseTitle")->text(), "Największa z liczb");
        QVERIFY(Main->Documents().IsOpen());
        QVERIFY(Main->Work().Chart().Count() > 0);
        CheckAndWait();
        // The count is read after the check, once the results fill the list.
        QCOMPARE(Window().Tests()->count(), 5);
    }

    void ExerciseComesBackAtTheNextStart() {
        Open(Exercise("suma"));
        QTRY_VERIFY(Window().isVisible());
        // close() returns true when the window accepts closing; the reset then destroys it before
        // the second window is created.
        QVERIFY(Main->close());
        Main.reset();
        // No file is given this time, yet the same exercise comes back.
        Main = ShowMainWindow({}, QSize(1100, 760));
        QVERIFY(Main);
        QTRY_VERIFY(Window().isVisible());
        QCOMPARE(Window().findChild<QLabel*>("ExerciseTitle")->text(), "Suma liczb od 1 do n");
        // front() is the newest entry, compared as an absolute path.
        QCOMPARE(Main->RecentMenu().Files().Paths().front(),
                 QFileInfo(Exercise("suma")).absoluteFilePath().toStdString());
    }
};

QTEST_MAIN(ExerciseWindowTest)
#include "ExerciseWindowTest.moc"
