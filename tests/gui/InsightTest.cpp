#include "ChartBuilder.h"
#include "DialogDriver.h"
#include "app/InsightBridge.h"
#include "app/RunBridge.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "core/AlgFile.h"
#include "core/UserOptions.h"
#include "windows/BreakpointFields.h"
#include "windows/TraceWindow.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <variant>

// Breakpoints, going back, counts and the trace as a user reaches them: keys and menu items in
// the main window.
class InsightTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    std::unique_ptr<Tmain> Main;

    // i counts to 3 in block 4 and s sums it; block 5 writes s.
    void OpenLoop() {
        const Flowchart chart = ChartBuilder::List({{bkStart, " ", 2, 0},
                                                    {bkProcess, "i=0|s=0", 3, 0},
                                                    {bkDecision, "i<3", 5, 4},
                                                    {bkProcess, "i=i+1|s=s+i", 3, 0},
                                                    {bkInputOutput, "write s", 6, 0},
                                                    {bkEnd, " ", 0, 0}},
                                                   70);
        const QString file = Dir.filePath("petla.alg");
        QCOMPARE(WriteAlgFile(file.toStdString(), chart), AlgFileStatus::Ok);
        Main = CreateWindows({file});
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        // Steps shown one by one would wait the step delay each.
        Main->Choices().Change([](Options& o) { o.HighlightBlocks = false; });
    }

    RunController& Runner() { return Main->Running()->Controller(); }
    int32_t Value(const char* name) {
        const VariableStore& store = Runner().Store();
        return store.Element(store.FindVariable(name), 1, 1, 1);
    }
    // As the user presses it, into the main window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Main.get(), key, modifiers);
    }

private slots:
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    void cleanup() { Main.reset(); }

    void F5SetsABreakpointThatARunStopsAtAndStepsBackUndo() {
        OpenLoop();
        Main->Work().Editor.SelectedBlock = 4;
        Key(Qt::Key_F5);
        QVERIFY(Main->RunInsight()->Marks().Stops->contains(4));

        Key(Qt::Key_F9);
        QVERIFY2(Runner().RunActive(), qPrintable(Main->StatusText()));
        QCOMPARE(Runner().State().CurrentBlock, 4);
        QCOMPARE(Runner().State().CurrentLine, 0);
        QCOMPARE(Main->StatusText(),
                 QStringLiteral("Zatrzymano przed blokiem 4 (punkt przerwania)."));
        QVERIFY(Main->Item(Command::StepBack)->isEnabled());

        Key(Qt::Key_F11); // round two: i=1, s=1 stand, the run stops before block 4 again
        QCOMPARE(Value("i"), 1);
        Key(Qt::Key_F8, Qt::ShiftModifier); // back to the start of the decision
        QCOMPARE(Runner().State().CurrentBlock, 3);
        QCOMPARE(Runner().State().CurrentLine, 0);
        for (int i = 0; i < 3; ++i) { // the move back to the decision, s=s+i, i=i+1
            Key(Qt::Key_F7, Qt::ShiftModifier);
        }
        QCOMPARE(Runner().State().CurrentBlock, 4);
        QCOMPARE(Value("i"), 0);
        QCOMPARE(Value("s"), 0);
        QCOMPARE(Runner().BlockCounts()[4], 1);

        Key(Qt::Key_L, Qt::ControlModifier);
        TraceWindow* trace = Main->RunTrace();
        QVERIFY(trace->isVisible());
        QCOMPARE(trace->Table()->model()->rowCount(), 3); // i=0, s=0, i<3
        Key(Qt::Key_F2);
        QVERIFY(!Runner().RunActive());

        Key(Qt::Key_F5); // off again
        QVERIFY(!Main->RunInsight()->Marks().Stops->contains(4));
    }

    void TheBreakpointFieldsSetAConditionForTheSelectedBlock() {
        OpenLoop();
        BreakpointFields* fields = Main->Tools()->Breakpoint();
        QVERIFY(!fields->isEnabled());         // no block selected
        Main->Work().Editor.SelectedBlock = 4; // as a click on it would, then its properties
        Main->Tools()->ShowBlockProperties(bkProcess, "i=i+1\rs=s+i", 1);
        QVERIFY(fields->isEnabled());
        QVERIFY(!fields->OnBox()->isChecked());
        QTest::keyClicks(fields->ConditionField(), "i");
        QTest::sendKeyEvent(QTest::Click, fields->ConditionField(), Qt::Key_Equal,
                            QStringLiteral("="), Qt::NoModifier);
        QTest::keyClicks(fields->ConditionField(), "2");
        QVERIFY(fields->OnBox()->isChecked());
        Key(Qt::Key_F9);
        QCOMPARE(Value("i"), 2);
        Key(Qt::Key_F2);
    }

    // Counts stand above their blocks; the opened drawing leaves room for the topmost one below
    // the toolbar.
    void TheCountOverTheTopBlockIsNotCutByTheToolbar() {
        OpenLoop();
        Main->Item(Command::WriteWithoutStopping)->trigger();
        Main->Item(Command::ShowCounts)->trigger();
        Key(Qt::Key_F9);
        QVERIFY(!Runner().RunActive());
        const ViewState& view = Main->Work().View;
        int counts = 0;
        for (const PictureOp& op : Main->LastPicture().Ops) {
            const auto* text = std::get_if<TextOp>(&op);
            if (text && text->Text.ends_with('\xD7')) { // "×" in Windows-1250
                ++counts;
                QVERIFY(view.ToPixel(text->TopLeft.X, text->TopLeft.Y).Y >= 0);
            }
        }
        QCOMPARE(counts, 6);
    }

    void WritingWithoutStoppingFillsTheOutputLogAndCountsEndTheStatus() {
        OpenLoop();
        Main->Item(Command::WriteWithoutStopping)->trigger();
        Main->Item(Command::ShowCounts)->trigger();
        Key(Qt::Key_F9); // a write dialog would wait here for ever
        QVERIFY(!Runner().RunActive());
        QCOMPARE(Main->StatusText(),
                 QStringLiteral("Algorytm został wykonany. Wykonano 13 instrukcji."));
        QVERIFY(Main->RunTrace()->isVisible()); // the write opened it
        QCOMPARE(Main->RunTrace()->OutputText()->toPlainText(), QStringLiteral("s=6"));
        QCOMPARE(Main->RunTrace()->Table()->model()->rowCount(), 13);
    }

    // A spreadsheet opens the saved trace as UTF-8 only when the byte-order mark says so.
    void TheTraceIsSavedWithTheUtf8ByteOrderMark() {
        OpenLoop();
        Main->Item(Command::WriteWithoutStopping)->trigger();
        Key(Qt::Key_F9); // its write opens the trace
        const QString typed = Dir.filePath("przebieg");
        WhenDialogOpens([typed](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(Main->RunTrace()->findChild<QPushButton*>("SaveTraceButton"),
                          Qt::LeftButton);
        QFile file(typed + ".csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(
            QByteArray("\xEF\xBB\xBFkrok,blok,instrukcja,zmiany,wejście/wyjście\r\n")));
    }

    // Written without stopping, the output would go unseen while "Przebieg" is closed.
    void TheFirstWriteOfARunShowsTheOutputUnlessTheUserClosedIt() {
        OpenLoop();
        Main->Item(Command::WriteWithoutStopping)->trigger();
        TraceWindow* trace = Main->RunTrace();
        auto* tabs = trace->findChild<QTabWidget*>();
        QVERIFY(!trace->isVisible());
        Key(Qt::Key_F9);
        QVERIFY(trace->isVisible());
        QCOMPARE(tabs->currentWidget(), trace->OutputText());

        tabs->setCurrentIndex(0);
        Key(Qt::Key_L, Qt::ControlModifier); // closed after the run: the next run opens it
        Key(Qt::Key_F9);
        QVERIFY(trace->isVisible());
        QCOMPARE(tabs->currentWidget(), trace->OutputText());

        Key(Qt::Key_F4);
        Key(Qt::Key_L, Qt::ControlModifier); // closed during the run, before its write
        QVERIFY(!trace->isVisible());
        Key(Qt::Key_F11);
        QVERIFY(!Runner().RunActive());
        QVERIFY(!trace->isVisible());
    }
};

QTEST_MAIN(InsightTest)
#include "InsightTest.moc"
