/*
 * Checks how the program looks and behaves right after it starts, and a few helpers used at start.
 * Each test builds its own main window with CreateWindows, with or without a file named as a
 * parameter, and inspects menu items, side windows, the help page or the title. Menu items are
 * looked up by object name or through the Command values, and side windows through Tmain's
 * accessors. initTestCase configures the application once, so every later test runs under that
 * style and setup. Two free functions, KeepOnScreen and InternalErrorText, are checked directly
 * with fixed inputs.
 */
#include "app/Startup.h"

#include "app/DeferredIconsStyle.h"
#include "app/Tmain.h"
#include "app/TrelindoApplication.h"
#include "app/WorkArea.h"
#include "windows/HelpPanel.h"
#include "windows/Tcode.h"
#include "windows/TinputEdit.h"
#include "windows/Tlupa.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"
#include "windows/WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // QTEST_MAIN makes a QApplication here, so the cast succeeds. The setup runs once, before the
    // first test function.
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // The extension buttons' icon, fetched when first drawn, is the style's own.
    void ExtensionButtonIconIsTheStylesOwn() {
        // The cast must succeed, so the application style is a DeferredIconsStyle. Its icons for
        // both extension buttons must match its base style's in their sizes and in the pixels
        // drawn at 16 by 16.
        const auto* style = qobject_cast<DeferredIconsStyle*>(QApplication::style());
        QVERIFY(style);
        for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                                   QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon icon = style->standardIcon(which, nullptr, nullptr);
            const QIcon own = style->baseStyle()->standardIcon(which);
            QVERIFY(!own.isNull());
            QCOMPARE(icon.availableSizes(), own.availableSizes());
            QCOMPARE(icon.pixmap(QSize(16, 16)).toImage(), own.pixmap(QSize(16, 16)).toImage());
        }
    }

    // With no parameters the title is the bare program name, the toolbar is disabled, the zoom
    // reads 100% and no command-line file is recorded.
    void WithoutParametersNoDocumentIsOpen() {
        const auto main = CreateWindows({});
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));

        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo"));
        QVERIFY(!main->Panel1()->isVisible());
        QVERIFY(main->Panel2()->isVisible());
        QVERIFY(!main->Toolbar().ToolBar1->isEnabled());
        QVERIFY(!main->Tools()->isVisible());
        QCOMPARE(main->Toolbar().ComboBox971->currentText(), QStringLiteral("100%"));
        QVERIFY(main->CommandLineFile().isEmpty());

        // Items that need a document are looked up by object name and must exist and be disabled.
        // A failure carries the item's name in its message.
        for (const char* name : {"Zapisz1", "Zapiszjako1", "Zamknij1", "Uruchom1", "Okna1",
                                 "Edycja1", "Okna2", "Eksportuj1", "Eksportujdopliku1",
                                 "Ustawieniadrukarki1", "Drukuj1", "Podgladwydruku1", "Wytnij1"}) {
            QAction* item = main->findChild<QAction*>(name);
            QVERIFY2(item, name);
            QVERIFY2(!item->isEnabled(), name);
        }
        // Items that work without a document must be enabled from the start.
        for (const char* name :
             {"Nowy1", "Otwrz1", "Koniec1", "Zmienne1", "Pomoc1", "Wartopocztkowa1"}) {
            QAction* item = main->findChild<QAction*>(name);
            QVERIFY2(item, name);
            QVERIFY2(item->isEnabled(), name);
        }
        // Both option toggles start checked, and the initial-value item shows 0 in its text.
        QVERIFY(main->Item(Command::DynamicArrays)->isChecked());
        QVERIFY(main->Item(Command::HighlightBlocks)->isChecked());
        QCOMPARE(main->Item(Command::InitialValue)->text(),
                 QStringLiteral("Wartość początkowa: 0"));
    }

    // Each side window starts hidden with a fixed caption and size; the table pairs them.
    void SideWindowsHaveTheirCaptionsAndSizes() {
        const auto main = CreateWindows({});
        const struct {
            QWidget* window;
            const char* caption;
            QSize size;
        } windows[] = {
            {main->Tools(), "Narzędzia", {241, 265}}, // the block, then its breakpoint
            {main->Code(), "Kod źródłowy", {348, 240}},
            {main->Run(), "Analiza programu", {225, 406}}, // wide enough for its caption
            {main->Lupa(), "lupa", {200, 152}},
            {main->InputEdit(), "Wejście/Wyjście", {304, 193}},
        };
        for (const auto& w : windows) {
            // fromUtf8 is used because the captions hold non-ASCII letters in the UTF-8 source.
            QCOMPARE(w.window->windowTitle(), QString::fromUtf8(w.caption));
            QCOMPARE(w.window->size(), w.size);
            QVERIFY(!w.window->isVisible());
        }
        // The lupa window must both stay on top and have no frame.
        QVERIFY(main->Lupa()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(main->Lupa()->windowFlags() & Qt::FramelessWindowHint);
    }

    // Placed as the main window shows: the tools bottom left above the status bar, the analysis
    // window top right, the code window beside it; all of them wholly on the screen.
    void SideWindowsLieOnTheScreen() {
        // The main window covers the whole available area of the primary screen. A new document is
        // made before it shows, and the analysis and code windows are shown by hand.
        const auto main = CreateWindows({});
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        main->setGeometry(area);
        main->Commands().New();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->Run()->show();
        main->Code()->show();
        QTest::qWait(20); // the tools window is placed once the main window is laid out
        for (const QWidget* window :
             {static_cast<QWidget*>(main->Tools()), static_cast<QWidget*>(main->Run()),
              static_cast<QWidget*>(main->Code())}) {
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->windowTitle()));
        }
        // In global coordinates, the tools window must end above the status bar's top edge and
        // start 3 pixels in from the area's left. The analysis window must end 3 pixels in from
        // the right, and the code window must not overlap it.
        const int statusTop = main->StatusBar1()->mapToGlobal(QPoint(0, 0)).y();
        QVERIFY(main->Tools()->frameGeometry().bottom() < statusTop);
        QCOMPARE(main->Tools()->frameGeometry().left(), area.left() + 3);
        QCOMPARE(main->Run()->frameGeometry().right(), area.right() - 3);
        QVERIFY(!main->Code()->frameGeometry().intersects(main->Run()->frameGeometry()));
    }

    // On a 1024 by 768 screen, a frame at y 700 and 220 high would end at 920, so it moves up to
    // 768 - 220 = 548 and keeps its x. A frame at x 900 and 210 wide moves to 1024 - 210 = 814.
    // Negative corners clamp to 0, and a frame larger than the screen is pinned at the top-left.
    void KeepOnScreenMovesAsLittleAsNeeded_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("inside stays") << QRect(10, 20, 200, 100) << QPoint(10, 20);
        QTest::newRow("below the bottom") << QRect(4, 700, 250, 220) << QPoint(4, 548);
        QTest::newRow("past the right") << QRect(900, 68, 210, 430) << QPoint(814, 68);
        QTest::newRow("above and left") << QRect(-30, -5, 100, 100) << QPoint(0, 0);
        QTest::newRow("larger than the screen keeps its corner")
            << QRect(50, 50, 1200, 900) << QPoint(0, 0);
    }
    void KeepOnScreenMovesAsLittleAsNeeded() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        // KeepOnScreen returns only the new top-left corner; the frame's size is left to the
        // caller.
        QCOMPARE(KeepOnScreen(frame, QRect(0, 0, 1024, 768)), placed);
    }

    // Ctrl+1 reaches the pan tool only once the edit menu is enabled, so the spy counts 0 and then
    // 1.
    void ShortcutsInADisabledMenuDoNothing() {
        const auto main = CreateWindows({});
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QSignalSpy pan(main->Item(Command::PanTool), &QAction::triggered);
        QTest::keyClick(main.get(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(pan.count(), 0);

        main->Menu().Edycja->SetEnabled(true);
        QTest::keyClick(main.get(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(pan.count(), 1);
        main->Menu().Uruchom->SetEnabled(true);
        QVERIFY2(!main->Item(Command::Pause)->isEnabled(),
                 "an item keeps its own state when its menu returns");
    }

    // The Windows menu is enabled by hand, since it is disabled with no document. A side window's
    // menu item and toolbar button must follow it: showing it checks both, its close box unchecks
    // both, and the button checks the item.
    void WindowTogglesFollowVisibility() {
        const auto main = CreateWindows({});
        main->Menu().Okna->SetEnabled(true);
        main->Item(Command::AnalysisWindow)->trigger();
        QVERIFY(main->Run()->isVisible());
        QVERIFY(main->Button(Command::AnalysisWindow)->isChecked());
        QVERIFY(main->Item(Command::AnalysisWindow)->isChecked());

        main->Run()->close(); // the close box
        QVERIFY(!main->Button(Command::AnalysisWindow)->isChecked());
        QVERIFY(!main->Item(Command::AnalysisWindow)->isChecked());

        main->Button(Command::CodeWindow)->trigger();
        QVERIFY(main->Code()->isVisible());
        QVERIFY(main->Item(Command::CodeWindow)->isChecked());
    }

    // Each trigger flips ShowNodes in the current choices, starting from true.
    void NodesButtonShowsAndHidesHelperNodes() {
        const auto main = CreateWindows({QStringLiteral(TRELINDO_EXAMPLES "/suma.alg")});
        QVERIFY(main->Choices().Current().ShowNodes);
        main->Item(Command::ShowNodes)->trigger();
        QVERIFY(!main->Choices().Current().ShowNodes);
        main->Item(Command::ShowNodes)->trigger();
        QVERIFY(main->Choices().Current().ShowNodes);
    }

    void HelpTakesTheWindowAndGivesItBack() {
        const auto main = CreateWindows({QStringLiteral(TRELINDO_EXAMPLES "/suma.alg")});
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // Showing the analysis window and hiding the tools before opening the help means closing
        // it must restore this exact mix, not show every window.
        main->Run()->show();
        main->Tools()->hide();
        const QString caption = main->windowTitle();

        main->Item(Command::Help)->trigger();
        QVERIFY(main->HelpShown());
        QCOMPARE(main->windowTitle(), QStringLiteral("Pomoc dla programu Trelindo"));
        QVERIFY(!main->Run()->isVisible());
        QVERIFY(!main->Panel1()->isVisible());
        QVERIFY(!main->StatusBar1()->isVisible());
        QVERIFY(main->Help()->Document()->toPlainText().contains("Definiowanie zmiennych"));
        QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(main->Documents().DocumentCount(), 1); // the menu's shortcuts rest meanwhile

        // What changes behind the help is drawn when it closes.
        main->resize(main->width() - 40, main->height() - 40);
        // The main window is resized and redrawn while the help covers it, then the help is closed
        // with Return.
        main->Redraw(rmNormal);
        QTest::keyClick(main->Help()->Document(), Qt::Key_Return);
        QVERIFY(!main->HelpShown());
        // copy() takes the pixels as they are now, so the next Redraw cannot change what is
        // compared. Equal images mean the close left nothing stale.
        const QImage shown = main->ScreenBitmap().copy();
        main->Redraw(rmNormal);
        QCOMPARE(main->ScreenBitmap(), shown);
        QCOMPARE(main->windowTitle(), caption);
        QVERIFY(main->Run()->isVisible());
        QVERIFY(!main->Tools()->isVisible());
        QVERIFY(main->Panel1()->isVisible());

        main->Item(Command::Help)->trigger();
        // The first close only closes the help and returns false, leaving the main window open.
        QVERIFY(!main->close()); // closing the window closes the help first
        QVERIFY(!main->HelpShown());
    }

    // Without a document, closing the help brings back the same panels and the bare title that
    // were shown before it.
    void HelpWithoutADocumentReturnsToTheBackdrop() {
        const auto main = CreateWindows({});
        main->show();
        main->Item(Command::Help)->trigger();
        QVERIFY(main->Panel2()->isVisible());
        main->CloseHelp();
        QVERIFY(!main->Panel1()->isVisible());
        QVERIFY(main->Panel2()->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo"));
    }

    void F1OnTheDrawingOpensTheHelp_data() {
        QTest::addColumn<QStringList>("parameters");
        QTest::newRow("no document") << QStringList();
        QTest::newRow("a document") << QStringList{QStringLiteral(TRELINDO_EXAMPLES "/suma.alg")};
    }
    void F1OnTheDrawingOpensTheHelp() {
        QFETCH(QStringList, parameters);
        const auto main = CreateWindows(parameters);
        main->show();
        // The test waits for the window to be active and gives the drawing area focus, so the F1
        // key event goes to that widget in both rows.
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->DrawingArea()->setFocus();
        QTest::keyClick(main->DrawingArea(), Qt::Key_F1);
        QVERIFY(main->HelpShown());
    }

    // Past the language, the help covers what the program does today.
    void HelpCoversTheWholeProgram() {
        // Only level-2 headings are gathered, walking the help document block by block. The list
        // must match exactly and in order, so a section added or renamed in the help changes this
        // list.
        const auto main = CreateWindows({});
        main->OpenHelp();
        QStringList headings;
        for (QTextBlock block = main->Help()->Document()->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.blockFormat().headingLevel() == 2) {
                headings << block.text();
            }
        }
        const QStringList expected{"Wstęp",
                                   "Połączenia pomiędzy blokami",
                                   "1. Definiowanie zmiennych",
                                   "2. Bloki przetwarzania danych",
                                   "3. Bloki warunkowe",
                                   "4. Bloki wejścia / wyjścia",
                                   "Uruchamianie",
                                   "Cofanie zmian i schowek",
                                   "Punkty przerwania",
                                   "Krok wstecz",
                                   "Liczniki wykonań",
                                   "Przebieg",
                                   "Kod źródłowy",
                                   "Drukowanie i eksport",
                                   "Zadania",
                                   "Opcje i ustawienia",
                                   "Klawisze"};
        QCOMPARE(headings, expected);
    }

    void InternalErrorNamesTheBackupOnlyAfterARun() {
        // With no backup path and no contact, the text is the fixed sentence ending in a carriage
        // return. With both, the backup path and then the contact follow on further lines, each
        // joined with \r.
        QCOMPARE(InternalErrorText({}, {}), QStringLiteral("Wystąpił wewnętrzny błąd.\r"));
        QCOMPARE(InternalErrorText("/opt/trelindo/~kopia.alg", "szkola@example.org"),
                 QStringLiteral("Wystąpił wewnętrzny błąd.\rKopia programu jest zapisana w pliku:\r"
                                "/opt/trelindo/~kopia.alg\rAutor szkola@example.org"));
    }

    // Both files are created empty. The first parameter is kept when it exists; when it is
    // missing, the second is not taken in its place and the result is empty.
    void OnlyAnExistingFirstParameterIsKept() {
        QTemporaryDir dir;
        const QString first = dir.filePath("a.alg");
        const QString second = dir.filePath("b.alg");
        for (const QString& name : {first, second}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(CreateWindows({first, second})->CommandLineFile(), first);
        QCOMPARE(CreateWindows({dir.filePath("missing.alg"), second})->CommandLineFile(),
                 QString());
    }
};

// Creates the QApplication and runs each private slot as a test, feeding the _data function's rows
// to F1OnTheDrawingOpensTheHelp and KeepOnScreenMovesAsLittleAsNeeded.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
