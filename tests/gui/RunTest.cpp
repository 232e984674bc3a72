/*
 * Checks running flowcharts in the main window. Each test builds a chart with ChartBuilder, writes
 * it to a temporary file, and opens it through CreateWindows. It then drives a run with function
 * keys, menu actions or the analysis window's buttons. After that it checks which run commands are
 * enabled, the status text, the values in the variable store, or the screen bitmap. Modal dialogs
 * raised by a run are answered by handlers registered with WhenDialogOpens before the triggering
 * key. cleanup destroys Main after each test, so every test starts with fresh windows.
 */
#include "ChartBuilder.h"
#include "DialogDriver.h"
#include "app/RunBridge.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "core/AlgFile.h"
#include "windows/LiveEditGrid.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Which run commands are enabled, in menu order: start, step start, pause, resume, next
// instruction, next block, stop.
QString Commands(const Tmain& main) {
    // Walks the run menu's actions, skips separators and stops at CheckExercise, giving one '1' or
    // '0' per command.
    QString state;
    for (const QAction* item : main.Menu().Uruchom1->actions()) {
        if (item == main.Item(Command::CheckExercise)) {
            break; // the run's own commands end here
        }
        if (!item->isSeparator()) {
            state += item->isEnabled() ? '1' : '0';
        }
    }
    return state;
}

// The seven run commands, the two steps back, the breakpoint.
const QString Idle = "1100110"
                     "00"
                     "1";
// Compared with Idle, pausing enables resume and stop, and both steps back, while pause stays off:
// "1100110" becomes "1101111".
const QString Paused = "1101111"
                       "11"
                       "1";

// A test's rows, each named by the way it goes, in the column "how".
void WaysToGo(std::initializer_list<const char*> ways) {
    // Each row's name is the string itself, read back by the test as "how".
    QTest::addColumn<QString>("how");
    for (const char* way : ways) {
        QTest::newRow(way) << QString(way);
    }
}

// The dialog is taken to be a message box; its first button ends the run, as AnErrorEndsTheRun
// shows with "&Zakończ".
void CloseTheErrorDialog(QWidget* dialog) {
    qobject_cast<QMessageBox*>(dialog)->buttons().first()->click();
}

} // namespace

class RunTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Owns the main window of the current test; reset by cleanup.
    std::unique_ptr<Tmain> Main;

    // Every test writes run.alg under the same name, overwriting the last one; waiting for
    // exposure lets key clicks and bitmaps act on a shown window.
    void Open(const std::vector<ChartBuilder::Listed>& blocks) {
        const Flowchart chart = ChartBuilder::List(blocks, 60);
        const QString file = Dir.filePath("run.alg");
        QCOMPARE(WriteAlgFile(file.toStdString(), chart), AlgFileStatus::Ok);
        Main = CreateWindows({file});
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
    }

    // Looks the variable up by name in the running controller's store and reads its element at
    // indices 1, 1, 1.
    int32_t Value(const char* name) {
        const VariableStore& store = Main->Running()->Controller().Store();
        return store.Element(store.FindVariable(name), 1, 1, 1);
    }

private slots:
    void initTestCase() {
        // Configures the application that QTEST_MAIN created, once before all tests.
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    void cleanup() { Main.reset(); }

    // F4 starts a run paused at the start; editing, the panel and the tools window are shut off
    // and the tool switches to pan until the run ends.
    void StepByStepToTheEnd() {
        Open({{bkStart, " ", 2}, {bkProcess, "a=1|b=2", 3}, {bkEnd, " "}});
        QCOMPARE(Commands(*Main), Idle);
        QTest::keyClick(Main.get(), Qt::Key_F4);
        QCOMPARE(Commands(*Main), Paused);
        QVERIFY(!Main->Menu().Edycja1->menuAction()->isEnabled());
        QVERIFY(!Main->Panel1()->isEnabled());
        QVERIFY(!Main->Tools()->isVisible());
        QCOMPARE(Main->Work().Editor.ToolMode, int32_t{tmPan});

        for (int step = 0; step < 4; ++step) { // the move, a=1, b=2, the move to Koniec
            QCOMPARE(Commands(*Main), Paused);
            QTest::keyClick(Main.get(), Qt::Key_F7);
        }
        // After the fourth F7 the run has entered Koniec and ended, so the commands return to Idle
        // and selection mode comes back.
        QCOMPARE(Value("b"), 2);
        QCOMPARE(Commands(*Main), Idle);
        QVERIFY(Main->Menu().Edycja1->menuAction()->isEnabled());
        QVERIFY(Main->Tools()->isVisible());
        QCOMPARE(Main->Work().Editor.ToolMode, int32_t{tmSelect});
        QCOMPARE(Main->StatusText(), QString()); // a single step to Koniec ends quietly
    }

    // The store only marks what a run changes: the list must show it after each step and
    // before the dialog that ends a free run.
    void TheListShowsTheValuesWhereverTheRunStops() {
        // The third line divides by zero, so a free run of this chart must stop with an error
        // dialog.
        Open({{bkStart, " ", 2}, {bkProcess, "a=5|a=a+1|b=1/0", 3}, {bkEnd, " "}});
        auto* list = Main->Run()->findChild<LiveEditGrid*>("StringGrid1");
        QTest::keyClick(Main.get(), Qt::Key_F4);
        QTest::keyClick(Main.get(), Qt::Key_F7); // the move into the block
        // The first F7 only moved into the block; this one runs a=5, the next a=a+1, giving 5 then
        // 6.
        QTest::keyClick(Main.get(), Qt::Key_F7);
        QCOMPARE(list->CellText(0, 1), QStringLiteral("5"));
        QTest::keyClick(Main.get(), Qt::Key_F7);
        QCOMPARE(list->CellText(0, 1), QStringLiteral("6"));
        // F2 ends the stepped run before a free run starts from the beginning.
        QTest::keyClick(Main.get(), Qt::Key_F2);

        // No delay, so the run reaches the division before it hands over any message.
        Main->Choices().Change([](Options& o) { o.HighlightBlocks = false; });
        QString shownAtTheError;
        // Reads the list while the error dialog is open, so 6 proves the list was refreshed before
        // the dialog appeared.
        WhenDialogOpens([&](QWidget* dialog) {
            shownAtTheError = list->CellText(0, 1);
            CloseTheErrorDialog(dialog);
        });
        QTest::keyClick(Main.get(), Qt::Key_F9);
        QCOMPARE(shownAtTheError, QStringLiteral("6"));
    }

    // Each step draws anew only the blocks whose highlight changed; the screen must come out as
    // a whole redraw would draw it, connectors, grid dots and line marker included.
    void StepsRepaintWhatAWholeRedrawWouldDraw() {
        // A loop that runs i=i+1 and s=s+i three times, giving s = 1+2+3 = 6.
        Open({{bkStart, " ", 2},
              {bkProcess, "i=0|s=0", 3},
              {bkDecision, "i<3", 5, 4},
              {bkProcess, "i=i+1|s=s+i", 3},
              {bkEnd, " "}});
        // A grid step of 20 puts grid dots on screen, so partial repaints must keep them.
        Main->Work().View.GridStep = 20;
        Main->Redraw(rmNormal);
        QTest::keyClick(Main.get(), Qt::Key_F4);
        // Twenty is more steps than the loop needs; the break ends the loop once the run is over.
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(Main.get(), Qt::Key_F7);
            if (!Main->RunActive()) {
                break; // the step into Koniec ended the run, which is drawn whole
            }
            // The incremental result of the step is copied, then the screen is redrawn with
            // rmRunStep and must match pixel for pixel.
            const QImage stepped = Main->ScreenBitmap().copy();
            Main->Redraw(rmRunStep);
            QCOMPARE(stepped, Main->ScreenBitmap());
        }
        QCOMPARE(Value("s"), 6);
    }

    void EveryStepKeyMovesWhatTheScreenShows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");            // from no run to the run's end
        // F7 needs five presses to end the run, F8 three, as the row comments list.
        QTest::newRow("F7") << int(Qt::Key_F7) << 5; // Start's line, the move, a=1, b=2, Koniec
        QTest::newRow("F8") << int(Qt::Key_F8) << 3; // Start's line, a=1, b=2 up to Koniec
    }
    void EveryStepKeyMovesWhatTheScreenShows() {
        QFETCH(int, key);
        QFETCH(int, presses);
        Open({{bkStart, " ", 2}, {bkProcess, "a=1|b=2", 3}, {bkEnd, " "}});
        for (int press = 1; press <= presses; ++press) {
            const QImage before = Main->ScreenBitmap().copy();
            QTest::keyClick(Main.get(), Qt::Key(key));
            // Each press must change the screen; the press number names the failure.
            QVERIFY2(Main->ScreenBitmap() != before, qPrintable(QString::number(press)));
            if (press == 1) {
                QCOMPARE(Commands(*Main), Paused); // the first press started a run
            }
        }
        QCOMPARE(Value("b"), 2);
        QCOMPARE(Commands(*Main), Idle);
    }

    void TheToolsWindowComesBackWhenTheRunEnds_data() {
        WaysToGo({"resumed", "continued from a breakpoint", "refused at its start"});
    }
    // Three ways a run ends: resumed from a paused start, continued from a breakpoint, or refused
    // because the chart has no Koniec.
    void TheToolsWindowComesBackWhenTheRunEnds() {
        QFETCH(QString, how);
        if (how == "refused at its start") {
            // Without Koniec the run is refused with an error dialog before it pauses, so the
            // tools window must reappear without any step.
            Open({{bkStart, " ", 2}, {bkProcess, "a=1"}}); // no Koniec
            WhenDialogOpens(CloseTheErrorDialog);
            QTest::keyClick(Main.get(), Qt::Key_F9);
        } else {
            Open({{bkStart, " ", 2}, {bkProcess, "a=1", 3}, {bkEnd, " "}});
            if (how == "continued from a breakpoint") {
                // F5 on the selected block 2 sets the breakpoint at which F9 pauses the run.
                Main->Work().Editor.SelectedBlock = 2;
                QTest::keyClick(Main.get(), Qt::Key_F5);
                QTest::keyClick(Main.get(), Qt::Key_F9);
            } else {
                QTest::keyClick(Main.get(), Qt::Key_F4);
            }
            QCOMPARE(Commands(*Main), Paused);
            QVERIFY(!Main->Tools()->isVisible());
            // F11 resumes and runs to the end, where a=1.
            QTest::keyClick(Main.get(), Qt::Key_F11);
            QCOMPARE(Value("a"), 1);
        }
        QCOMPARE(Commands(*Main), Idle);
        QVERIFY(Main->Tools()->isVisible());
    }

    // The status bar says what the run does now, never what an earlier run or command did.
    void TheStatusSaysWhetherTheRunGoesOnOrWaits() {
        // The decision's condition is always true, so the loop never reaches Koniec and only a key
        // ends or pauses the run.
        Open({{bkStart, " ", 2},
              {bkProcess, "i=i+1", 3},
              {bkDecision, "0=0", 4, 2}, // for ever
              {bkEnd, " "}});
        // Turning highlighting off removes the step delay.
        Main->Item(Command::HighlightBlocks)->trigger(); // full speed
        // Starts or resumes the run and presses the second key while it goes on; answers what
        // the status said then.
        const auto keyDuringRun = [this](Qt::Key start, Qt::Key during) {
            QString said;
            // The timer fires 100 ms into the run, inside the event loop that the first key click
            // keeps running until the run waits or ends.
            QTimer::singleShot(100, Main.get(), [this, during, &said] {
                said = Main->StatusText();
                QTest::keyClick(Main.get(), during);
            });
            QTest::keyClick(Main.get(), start); // back when the run waits or has ended
            return said;
        };
        // Only the status after this run matters; what it said during the run is not checked.
        keyDuringRun(Qt::Key_F9, Qt::Key_F2);
        QCOMPARE(Main->StatusText(), QStringLiteral("Algorytm został wykonany."));

        // F12 pauses: the status read during the run says it is running, and afterwards that it is
        // paused.
        QCOMPARE(keyDuringRun(Qt::Key_F9, Qt::Key_F12), QStringLiteral("Wykonywanie..."));
        QCOMPARE(Main->StatusText(), QStringLiteral("Wstrzymano."));
        // Shift+F7 steps back; the next F7 shows the paused status again, not the step-back
        // message.
        QTest::keyClick(Main.get(), Qt::Key_F7, Qt::ShiftModifier);
        QVERIFY(Main->StatusText().startsWith("Cofnięto."));
        QTest::keyClick(Main.get(), Qt::Key_F7);
        QCOMPARE(Main->StatusText(), QStringLiteral("Wstrzymano."));

        // F11 resumes the paused run; F2 then ends it with the usual end message.
        QCOMPARE(keyDuringRun(Qt::Key_F11, Qt::Key_F2), QStringLiteral("Wykonywanie..."));
        QCOMPARE(Main->StatusText(), QStringLiteral("Algorytm został wykonany."));
    }

    void AnotherFlowchartEmptiesTheAnalysisWindow_data() { WaysToGo({"new", "opened", "closed"}); }
    void AnotherFlowchartEmptiesTheAnalysisWindow() {
        QFETCH(QString, how);
        // The run stops at the division with a in the list and the failed line in Label3.
        Open({{bkStart, " ", 2}, {bkProcess, "a=5|b=1/0", 3}, {bkEnd, " "}});
        const QString other = Dir.filePath("other.alg");
        // Data rows share Dir, and QFile::copy fails when the target exists.
        QFile::remove(other);
        QVERIFY(QFile::copy(Dir.filePath("run.alg"), other));
        WhenDialogOpens(CloseTheErrorDialog);
        QTest::keyClick(Main.get(), Qt::Key_F9); // ends at the division
        Trun& run = *Main->Run();
        auto* list = run.findChild<LiveEditGrid*>("StringGrid1");
        auto* line = run.findChild<QLabel*>("Label3");
        QCOMPARE(list->CellText(0, 0), QStringLiteral("a"));
        QCOMPARE(line->text(), QStringLiteral("b=1/0"));

        if (how == "new") {
            Main->Item(Command::New)->trigger();
        } else if (how == "opened") {
            Main->Commands().OpenDocumentFile(other.toStdString());
        } else {
            Main->Item(Command::Close)->trigger();
        }
        QCOMPARE(list->CellText(0, 0), QString());
        QCOMPARE(list->CellText(0, 1), QString());
        QCOMPARE(line->text(), QString());
        // After New or Open there is a chart to run, so the run button is enabled again; after
        // Close there is none.
        QCOMPARE(run.RxSpeedButton5->isEnabled(), how != "closed");
    }

    // With nothing to run the analysis window shows nothing and offers no run command.
    void WithNoDocumentTheAnalysisWindowOffersNothing() {
        // Opened with no file, so the analysis window has no document at all.
        Main = CreateWindows({});
        Trun& run = *Main->Run();
        QCOMPARE(run.findChild<QLabel*>("Label3")->text(), QString());
        for (QToolButton* button :
             {run.RxSpeedButton5, run.RxSpeedButton1, run.RxSpeedButton2, run.RxSpeedButton3,
              run.RxSpeedButton4, run.RxSpeedButton6, run.RxSpeedButton7}) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        }
        Main->Item(Command::New)->trigger();
        // A new document enables the free-run and step-run buttons.
        QVERIFY(run.RxSpeedButton5->isEnabled());
        QVERIFY(run.RxSpeedButton1->isEnabled());
    }

    // A free run without a step delay shows its steps once per frame; a dialog of the run must
    // still stand beside the block and line it belongs to.
    void ADialogShowsTheStepItBelongsTo() {
        Open({{bkStart, " ", 2},
              {bkProcess, "i=1|i=i+1", 3},
              {bkInputOutput, "write i", 4},
              {bkEnd, " "}});
        // Zero delay with highlighting on groups the steps into frames, so a step can be pending
        // when the dialog opens.
        Main->Run()->SetStepDelay(0);
        QVERIFY(Main->Choices().Current().HighlightBlocks);
        bool shownAsAWholeRedraw = false;
        WhenDialogOpens([this, &shownAsAWholeRedraw](QWidget* dialog) {
            const QImage shown = Main->ScreenBitmap().copy();
            // The screen shown at the dialog must equal a fresh rmRunStep redraw of the current
            // step; Button1 then closes the dialog so the run can finish.
            Main->Redraw(rmRunStep);
            shownAsAWholeRedraw = shown == Main->ScreenBitmap();
            dialog->findChild<QPushButton*>("Button1")->click();
        });
        Main->Item(Command::Run)->trigger();
        QVERIFY(shownAsAWholeRedraw);
        QCOMPARE(Value("i"), 2);
    }

    void FreeRunEndsWithTheMessage() {
        // A free run of 41+1 stores 42 and ends with the finish message.
        Open({{bkStart, " ", 2}, {bkProcess, "a=41+1", 3}, {bkEnd, " "}});
        QTest::keyClick(Main.get(), Qt::Key_F9);
        QCOMPARE(Value("a"), 42);
        QCOMPARE(Commands(*Main), Idle);
        QCOMPARE(Main->StatusText(), QStringLiteral("Algorytm został wykonany."));
    }

    void NextBlockRunsTheRestAndTheFirstLineOfTheNext() {
        Open({{bkStart, " ", 2},
              {bkProcess, "a=1|b=2|c=3", 3},
              {bkProcess, "d=4|e=5", 4},
              {bkEnd, " "}});
        // Starts a paused run; each NextBlock finishes the current block and runs only the first
        // line of the next.
        Main->Item(Command::RunStepByStep)->trigger();
        Main->Item(Command::NextBlock)->trigger();
        // From Start, the first NextBlock runs only a=1, so b still reads 0.
        QCOMPARE(Value("a"), 1);
        QCOMPARE(Value("b"), 0);
        Main->Item(Command::NextBlock)->trigger();
        // The second runs b=2 and c=3, then d=4 but not e=5; the run stays paused.
        QCOMPARE(Value("c"), 3);
        QCOMPARE(Value("d"), 4);
        QCOMPARE(Value("e"), 0);
        QCOMPARE(Commands(*Main), Paused);
    }

    void StopWhilePausedIsQuiet() {
        Open({{bkStart, " ", 2}, {bkProcess, "a=1", 3}, {bkEnd, " "}});
        // RxSpeedButton1 starts a paused run and RxSpeedButton7 stops it; stopping from a pause
        // leaves the status empty.
        Main->Run()->RxSpeedButton1->click();
        Main->Run()->RxSpeedButton7->click();
        QCOMPARE(Commands(*Main), Idle);
        QCOMPARE(Main->StatusText(), QString());
        QVERIFY(Main->Menu().Edycja1->menuAction()->isEnabled());
    }

    void StopDuringAFreeRunShowsTheMessage() {
        // The decision is always true and loops back through i=i+1, so only the F2 sent after 100
        // ms ends the run.
        Open({{bkStart, " ", 2},
              {bkProcess, "i=0", 3},
              {bkDecision, "0=0", 4, 5},
              {bkEnd, " "},
              {bkProcess, "i=i+1", 3}});
        Main->Item(Command::HighlightBlocks)->trigger(); // full speed
        QTimer::singleShot(100, Main.get(), [this] { QTest::keyClick(Main.get(), Qt::Key_F2); });
        Main->Item(Command::Run)->trigger(); // returns when the run has ended
        // i above 0 shows the loop ran before the stop; the end message is the same as for a run
        // that reaches Koniec.
        QVERIFY(Value("i") > 0);
        QCOMPARE(Commands(*Main), Idle);
        QCOMPARE(Main->StatusText(), QStringLiteral("Algorytm został wykonany."));
    }

    void AnErrorEndsTheRun_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("division by zero") << "a=1/0"
                                          << "Dzielenie przez zero.";
        // A Polish letter in a variable name must give the syntax error, not a run.
        QTest::newRow("a Polish letter in a name")
            << "żółw=5"
            << "Niedozwolona składnia. Nazwa zmiennej może zawierać tylko litery a–z, cyfry i "
               "znak „_”.";
    }
    void AnErrorEndsTheRun() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        // ChartBuilder takes a C string, so the line is held as UTF-8 while Open uses it.
        const QByteArray text = line.toUtf8();
        Open({{bkStart, " ", 2}, {bkProcess, text.constData(), 3}, {bkEnd, " "}});
        QString shown;
        WhenDialogOpens([&shown](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // Joins the box's object name, title, first button and text so one comparison checks
            // them all.
            shown = box->objectName() + "|" + box->windowTitle() + "|" +
                    box->buttons().first()->text() + "|" + box->text();
            box->buttons().first()->click();
        });
        Main->Run()->RxSpeedButton5->click();
        QCOMPARE(shown, QStringLiteral("dlg|Wystąpił błąd|&Zakończ|") + message);
        QCOMPARE(Commands(*Main), Idle);
        QVERIFY(Main->Menu().Edycja1->menuAction()->isEnabled());
    }

    void FileMenuAndClosingAreRefusedDuringARun() {
        Open({{bkStart, " ", 2}, {bkProcess, "a=1", 3}, {bkEnd, " "}});
        // A paused run is active, so the file menu, closing and New must all be refused.
        Main->Item(Command::RunStepByStep)->trigger();

        QStringList notices;
        const auto record = [&notices](QWidget* dialog) {
            notices << qobject_cast<QMessageBox*>(dialog)->text();
            // Return accepts the notice, letting the code that showed it continue.
            QTest::keyClick(dialog, Qt::Key_Return);
        };
        WhenDialogOpens(record);
        // Opening the file menu shows the notice instead, and the menu then closes.
        Main->Menu().Plik1->popup(QPoint(0, 0));
        QTRY_COMPARE(notices.size(), 1);
        QVERIFY(notices.last().startsWith(
            "Algorytm jest w trakcie wykonywania lub analizowania. Zakończ "
            "wykonywanie algorytmu (Klawisz F2), jeśli chcesz mieć dostęp"));
        QTRY_VERIFY(!Main->Menu().Plik1->isVisible());

        WhenDialogOpens(record);
        // close() answers false and the window stays; the status bar then repeats that the run
        // must end first.
        QVERIFY(!Main->close());
        QCOMPARE(notices.size(), 2);
        QVERIFY(notices.last().endsWith("jeśli chcesz zakończyć program (Klawisz F2)."));
        QVERIFY(Main->isVisible());
        QTRY_COMPARE(Main->StatusText(),
                     QStringLiteral("Jeśli chcesz przejść do trybu edycji musisz zakończyć "
                                    "wykonywanie lub analizowanie algorytmu (klawisz F2)"));
        // Ctrl+N is refused as well, so the count of documents stays at 1.
        QTest::keyClick(Main.get(), Qt::Key_N, Qt::ControlModifier); // New is refused as well
        QCOMPARE(Main->Documents().DocumentCount(), 1);
        // Ends the run before cleanup destroys the window.
        Main->Item(Command::StopRun)->trigger();
    }

    void HighlightOptionFollowsBothSwitches() {
        Open({{bkStart, " ", 2}, {bkEnd, " "}});
        // The menu item switches highlighting off in the options and in the run window alike;
        // RxSpeedButton9 switches it back on and checks the menu item.
        Main->Item(Command::HighlightBlocks)->trigger();
        QVERIFY(!Main->Choices().Current().HighlightBlocks);
        QVERIFY(!Main->Run()->HighlightOn());
        Main->Run()->findChild<QAbstractButton*>("RxSpeedButton9")->click();
        QVERIFY(Main->Choices().Current().HighlightBlocks);
        QVERIFY(Main->Item(Command::HighlightBlocks)->isChecked());
    }

    void InitialValueIsAskedUntilItIsANumber() {
        Open({{bkStart, " ", 2}, {bkEnd, " "}});
        int asked = 0;
        // Captured by reference, so the handler can register itself again when the first answer
        // "5x" is rejected and the dialog opens a second time.
        std::function<void(QWidget*)> answer = [&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            ++asked;
            edit->setText(asked == 1 ? "5x" : "-5");
            QTest::keyClick(edit, Qt::Key_Return);
            if (asked == 1) {
                WhenDialogOpens(answer);
            }
        };
        WhenDialogOpens(answer);
        Main->Item(Command::InitialValue)->trigger();
        // Two dialogs were answered; -5 is stored and shown in the menu item's text.
        QCOMPARE(asked, 2);
        QCOMPARE(Main->Choices().Current().InitialValue, -5);
        QCOMPARE(Main->Item(Command::InitialValue)->text(),
                 QStringLiteral("Wartość początkowa: -5"));
    }
};

// Creates the application, then runs initTestCase, each test with cleanup after it, and each data
// row.
QTEST_MAIN(RunTest)
#include "RunTest.moc"
