#include "MainWindowDriver.h"
#include "app/HelpMode.h"
#include "app/PersistedSettings.h"
#include "app/RunBridge.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "interp/RunController.h"
#include "windows/Tcode.h"
#include "windows/TraceWindow.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"

#include <QDockWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>
#include <array>

// The side windows floating or docked at the main window's side, their sizes, and the drawing
// that moves a block out from under them.
class SideWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    static constexpr std::array<Command, 4> Toggles{Command::ToolsWindow, Command::AnalysisWindow,
                                                    Command::CodeWindow, Command::TraceWindow};

    SideWindow& WindowOf(Command toggle) {
        switch (toggle) {
        case Command::ToolsWindow:
            return *Main->Tools();
        case Command::AnalysisWindow:
            return *Main->Run();
        case Command::CodeWindow:
            return *Main->Code();
        default:
            return *Main->RunTrace();
        }
    }
    void Open(const char* example, QSize size = {1000, 700}) {
        Main =
            ShowMainWindow({QStringLiteral(TRELINDO_EXAMPLES "/") + QLatin1String(example)}, size);
        QVERIFY(Main);
        QCoreApplication::processEvents(); // the side windows are placed once it is laid out
    }
    void SetDocked(bool docked) {
        if (Main->Item(Command::DockWindows)->isChecked() != docked) {
            Main->Item(Command::DockWindows)->trigger();
        }
        QCOMPARE(Main->Item(Command::DockWindows)->isChecked(), docked);
    }
    // Every window shows as its toggle says.
    void VerifyToggles() {
        for (const Command toggle : Toggles) {
            SideWindow& window = WindowOf(toggle);
            QCOMPARE(window.isVisible(), Main->Item(toggle)->isChecked());
        }
    }
    // Where a widget of the window lies in it.
    static QRect PlaceIn(const QWidget& window, const QWidget& inside) {
        return {inside.mapTo(&window, QPoint()), inside.size()};
    }

private slots:
    void init() { PersistedSettings().Save(SavedSettings{}); }
    void cleanup() { Main.reset(); }

    // What each window shows, whether it shows and where it floated survive docking and
    // floating again.
    void DockingKeepsTheWindowsAsTheyWere_data() {
        QTest::addColumn<QList<bool>>("shown"); // in the order of Toggles
        QTest::newRow("as at start") << QList<bool>{true, false, false, false};
        QTest::newRow("all shown") << QList<bool>{true, true, true, true};
        QTest::newRow("all hidden") << QList<bool>{false, false, false, false};
        QTest::newRow("code and trace") << QList<bool>{false, false, true, true};
    }
    void DockingKeepsTheWindowsAsTheyWere() {
        QFETCH(QList<bool>, shown);
        Open("suma.alg");
        for (const int tab : {1, 2}) { // the block after Start, which has a text
            QTest::keyClick(Main->DrawingArea(), Qt::Key_Tab);
            QCOMPARE(Main->Work().Editor.SelectedBlock, tab);
        }
        Main->Run()->SetStepDelay(55);
        std::array<QPoint, Toggles.size()> places;
        for (size_t i = 0; i < Toggles.size(); ++i) {
            SideWindow& window = WindowOf(Toggles[i]);
            window.setVisible(shown[i]);
            window.PlaceAt(QPoint(20 + 40 * int(i), 30 + 20 * int(i))); // as the user left it
            places[i] = window.frameGeometry().topLeft();
        }
        const QString toolsText = Main->Tools()->findChild<QPlainTextEdit*>("memo2")->toPlainText();
        QVERIFY(!toolsText.isEmpty());
        const QString code = Main->Code()->Code();

        SetDocked(true);
        for (size_t i = 0; i < Toggles.size(); ++i) {
            SideWindow& window = WindowOf(Toggles[i]);
            QVERIFY(window.Dock());
            QCOMPARE(window.Dock()->widget(), &window);
            QCOMPARE(window.Dock()->windowTitle(), window.windowTitle());
            QCOMPARE(window.Dock()->isVisible(), shown[i]);
            QCOMPARE(window.isVisible(), shown[i]);
        }
        VerifyToggles();
        QCOMPARE(Main->Tools()->findChild<QPlainTextEdit*>("memo2")->toPlainText(), toolsText);
        QCOMPARE(Main->Code()->Code(), code);
        QCOMPARE(Main->Run()->StepDelay(), 55);

        SetDocked(false);
        for (size_t i = 0; i < Toggles.size(); ++i) {
            SideWindow& window = WindowOf(Toggles[i]);
            QVERIFY(!window.Dock());
            QVERIFY(window.isWindow());
            QCOMPARE(window.isVisible(), shown[i]);
            QCOMPARE(window.frameGeometry().topLeft(), places[i]);
        }
        VerifyToggles();
        QCOMPARE(Main->Tools()->findChild<QPlainTextEdit*>("memo2")->toPlainText(), toolsText);
    }

    // Docked, a window's menu item, its key and its dock's close box show and hide the dock as
    // they show and hide the floating window.
    void TogglesFollowTheDocks() {
        Open("suma.alg");
        SetDocked(true);
        for (const Command toggle : Toggles) {
            QAction* item = Main->Item(toggle);
            if (!item->isChecked()) {
                item->trigger();
            }
            SideWindow& window = WindowOf(toggle);
            QVERIFY2(window.Dock()->isVisible(), qPrintable(window.windowTitle()));
            QVERIFY(window.Dock()->close());
            QVERIFY(!window.Dock()->isVisible());
            QVERIFY2(!item->isChecked(), qPrintable(window.windowTitle()));
            if (QAction* button = Main->Button(toggle)) {
                QVERIFY(!button->isChecked());
            }
            QTest::keySequence(Main.get(), item->shortcut());
            QVERIFY2(window.Dock()->isVisible(), qPrintable(window.windowTitle()));
            QVERIFY(item->isChecked());
        }
    }

    // The docks go with the side windows while the help shows, and "Narzędzia" while a run
    // goes; both come back.
    void HelpAndRunHideTheDocks() {
        Open("suma.alg");
        SetDocked(true);
        Main->Item(Command::AnalysisWindow)->trigger();
        QDockWidget* tools = Main->Tools()->Dock();
        QDockWidget* run = Main->Run()->Dock();
        QVERIFY(tools->isVisible() && run->isVisible());
        Main->OpenHelp();
        QVERIFY(!tools->isVisible() && !run->isVisible());
        Main->CloseHelp();
        QVERIFY(tools->isVisible() && run->isVisible());
        Main->Item(Command::RunStepByStep)->trigger();
        QVERIFY(Main->RunActive());
        QVERIFY(!tools->isVisible());
        Main->Item(Command::StopRun)->trigger();
        QVERIFY(!Main->RunActive());
        QVERIFY(tools->isVisible());
    }

    // Docking and where the docks were are remembered from one start to the next.
    void DockingIsRemembered() {
        Open("suma.alg");
        SetDocked(true);
        Main->Item(Command::AnalysisWindow)->trigger();
        QVERIFY(Main->close());
        const SavedSettings saved = PersistedSettings().Load();
        QVERIFY(saved.DockWindows);
        QVERIFY(!saved.DockLayout.isEmpty());

        Open("suma.alg");
        QVERIFY(Main->Item(Command::DockWindows)->isChecked());
        QVERIFY(Main->Tools()->Dock() && Main->Tools()->Dock()->isVisible());
        QVERIFY(Main->Run()->Dock() && Main->Run()->Dock()->isVisible());
        // The defaults float the windows again.
        Main->Item(Command::RestoreDefaults)->trigger();
        QVERIFY(!Main->Item(Command::DockWindows)->isChecked());
        QVERIFY(!Main->Tools()->Dock());
        QVERIFY(Main->Tools()->isWindow() && Main->Tools()->isVisible());
    }

    // Each window starts at its first size, can be made larger and smaller down to its least,
    // and the part that holds its contents follows.
    void WindowsResizeAndTheirContentsFollow_data() {
        QTest::addColumn<int>("window"); // index into Toggles
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QSize>("first");
        QTest::newRow("Narzędzia") << 0 << "memo2" << QSize(241, 265);
        QTest::newRow("Analiza programu") << 1 << "StringGrid1" << QSize(200, 406);
        QTest::newRow("Kod źródłowy") << 2 << "RxRichEdit1" << QSize(348, 240);
        QTest::newRow("Przebieg") << 3 << "TraceTable" << QSize(560, 340);
    }
    void WindowsResizeAndTheirContentsFollow() {
        QFETCH(int, window);
        QFETCH(QString, contents);
        QFETCH(QSize, first);
        Open("suma.alg");
        SideWindow& side = WindowOf(Toggles[window]);
        side.show();
        QCOMPARE(side.height(), first.height());
        QVERIFY(side.width() >= first.width()); // the caption may widen it
        QVERIFY(side.minimumWidth() <= first.width() && side.minimumHeight() <= first.height());
        QVERIFY(side.minimumWidth() >= 200 && side.minimumHeight() >= 150);
        auto* inside = side.findChild<QWidget*>(contents);
        QVERIFY(inside);
        const QSize before = inside->size();
        side.resize(side.size() + QSize(120, 90));
        QCOMPARE(inside->size(), before + QSize(120, 90));
        QVERIFY(side.rect().contains(PlaceIn(side, *inside)));
        side.resize(side.minimumSize());
        QVERIFY(side.rect().contains(PlaceIn(side, *inside)));
        QVERIFY(inside->height() > 30);
    }

    // Tab walks to blocks out of sight or under a floating window, and so does a run block by
    // block: the drawing moves so that each block shows whole, and no window covers it.
    void TheBlockInFocusShowsClearOfTheWindows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("running");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("Następny blok") << int(Qt::Key_F8) << true;
    }
    void TheBlockInFocusShowsClearOfTheWindows() {
        QFETCH(int, key);
        QFETCH(bool, running);
        Open("sortowanie.alg", {640, 480});
        Main->Item(Command::AnalysisWindow)->trigger();
        if (running) {
            Main->Item(Command::RunStepByStep)->trigger();
        }
        WorkArea* area = Main->DrawingArea();
        const Flowchart& chart = Main->Work().Chart();
        for (int32_t i = 1; i <= chart.Count(); ++i) {
            QTest::keyClick(area, Qt::Key(key));
            const int32_t block = running ? Main->Running()->Controller().State().CurrentBlock
                                          : Main->Work().Editor.SelectedBlock;
            const TBlock& b = chart[block];
            const ViewState& view = Main->Work().View;
            const PointF topLeft = view.ToPixel(b.Left, b.Top);
            const PointF bottomRight = view.ToPixel(b.Left + b.Width, b.Top + b.Height);
            const QRect shown =
                QRectF(QPointF(topLeft.X, topLeft.Y), QPointF(bottomRight.X, bottomRight.Y))
                    .toAlignedRect();
            QVERIFY2(area->rect().contains(shown), qPrintable(QString::number(block)));
            for (const SideWindow* side :
                 {static_cast<SideWindow*>(Main->Tools()), static_cast<SideWindow*>(Main->Run())}) {
                const QRect frame = side->frameGeometry();
                const QRect covering(area->mapFromGlobal(frame.topLeft()), frame.size());
                QVERIFY2(!side->isVisible() || !covering.intersects(shown),
                         qPrintable(QString::number(block)));
            }
        }
    }
};

QTEST_MAIN(SideWindowsTest)
#include "SideWindowsTest.moc"
