/*
 * Builds flowcharts the way a user would: Ctrl with a digit inserts a block, typing goes straight
 * into the text field that gets the keyboard, and links are dragged from a block's exit handle
 * with the mouse. Each test gets a fresh, shown and active window with a new document from init,
 * and cleanup destroys it, so no state passes between tests. Drawing points become pixels through
 * the view before any mouse event, and keys go to whatever widget has the keyboard, as a user's
 * keys would.
 */
#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "editor/ExitHandleHits.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

// Building a flowchart with few actions: the insertion keys after a selected block, typing at
// once, and links dragged from the exit handles with the mouse.
class DragLinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // Converts a drawing point to a widget pixel and truncates, e.g. 120.7 becomes 120.
    QPoint At(Point p) const {
        const PointF pixel = Main->Work().View.ToPixel(p.X, p.Y);
        return QPoint(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    const Flowchart& Chart() const { return Main->Work().Chart(); }
    const TBlock& Block(int32_t number) const { return Chart()[number]; }
    // Integer halves, so a block 61 wide has its middle 30 units from its left edge.
    Point Middle(int32_t number) const {
        return {Block(number).Left + Block(number).Width / 2,
                Block(number).Top + Block(number).Height / 2};
    }
    // Whatever has the keyboard, which a user's key reaches.
    static QWidget* KeyTarget() {
        QWidget* focused = QApplication::focusWidget();
        // With no focused widget the key goes to the active window instead.
        return focused ? focused : QApplication::activeWindow();
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }
    static void Type(const QString& text) { QTest::keyClicks(KeyTarget(), text); }
    QPlainTextEdit* Field(const char* name) const {
        return Main->Tools()->findChild<QPlainTextEdit*>(QLatin1String(name));
    }
    // Start where the pointer clicks, with Ctrl+3, then selected.
    void PlaceStart() {
        // The pointer click at (300, 40) places the start block; the second click at its middle
        // selects it, which the insertion keys need to put the next block under it.
        Press(Qt::Key_3, Qt::ControlModifier);
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At({300, 40}));
        QCOMPARE(Chart().Count(), 1);
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(Middle(1)));
        QCOMPARE(Main->Work().Editor.SelectedBlock, 1);
    }
    // A press on the handle of block's exit, dragged to `to` and let go there.
    void DragLink(int32_t block, Point to) {
        // Takes the block's first exit handle, so the block must have at least one.
        const Point handle = ExitHandlesOf(Block(block)).front().Centre;
        WorkArea* area = Main->DrawingArea();
        // The pointer first rests 200 units to the right, then enters the block, so the move onto
        // it shows that block's handles; the check confirms this before the press.
        QTest::mouseMove(area, At({Middle(block).X + 200, Middle(block).Y}));
        QTest::mouseMove(area, At(Middle(block)));
        QCOMPARE(OverlayOf(Main->Work().Editor, Chart(), Main->Work().View).HandlesBlock, block);
        QTest::mousePress(area, Qt::LeftButton, {}, At(handle));
        QTest::mouseMove(area, At(to));
        // Checked while the button is still down: the press on the handle must have started a link
        // drag, not a move.
        QVERIFY(OverlayOf(Main->Work().Editor, Chart(), Main->Work().View).LinkDragged);
        QTest::mouseRelease(area, Qt::LeftButton, {}, At(to));
    }

private slots:
    void init() {
        // The window must be active before any key is sent, or the keys would be lost.
        Main = ShowMainWindow({}, QSize(1032, 700));
        QVERIFY(Main);
        Main->Commands().New();
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }
    void cleanup() { Main.reset(); }

    // Each key puts its block under the last one and opens its text; the next key works from
    // the text field.
    void InsertionKeysBuildAChainWhileTyping() {
        PlaceStart();
        Press(Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(Chart().Count(), 2);
        // QTRY_COMPARE waits, since the text field may take the keyboard only after the event loop
        // has run.
        QTRY_COMPARE(QApplication::focusWidget(), Field("memo2"));
        Type(QStringLiteral("read n"));
        Press(Qt::Key_6, Qt::ControlModifier);
        QCOMPARE(Chart().Count(), 3);
        QTRY_COMPARE(QApplication::focusWidget(), Field("Memo1"));
        Type(QStringLiteral("n>0"));
        QVERIFY(Block(2).TextBytes().find("read n") != std::string_view::npos);
        QCOMPARE(Block(1).Next, 2);
        QCOMPARE(Block(2).Next, 3);
        QCOMPARE(Middle(2).X, Middle(1).X);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 3);
        QCOMPARE(Main->Work().Editor.ToolMode, int32_t{tmSelect});

        // Each undo step reverses one action, so two steps leave just the start and the first
        // inserted block, with no link left.
        Press(Qt::Key_Z, Qt::ControlModifier); // the condition's typing
        Press(Qt::Key_Z, Qt::ControlModifier); // the decision, with its link, at once
        QCOMPARE(Chart().Count(), 2);
        QCOMPARE(Block(2).Next, 0);
    }

    void DraggedLinkJoinsTwoBlocks() {
        PlaceStart();
        Press(Qt::Key_5, Qt::ControlModifier);
        Press(Qt::Key_Escape);
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At({100, 300}));
        QCOMPARE(Chart().Count(), 2);
        // Block 1's Next is set to 0, no link, so the check after the drag can only pass through
        // the dragged link.
        Main->Work().Document.Link(1, BlockExit::Next, 0);
        DragLink(1, Middle(2));
        QCOMPARE(Block(1).Next, 2);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 2);
    }

    void LinkDroppedOnEmptySpaceOffersTheBlocks() {
        PlaceStart();
        DragLink(1, {500, 300});
        // Dropping a link on empty space opens this popup of block kinds to insert.
        auto* popup = Main->findChild<QMenu*>(QStringLiteral("LinkedInsertPopup"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QAction* process = nullptr;
        for (QAction* action : popup->actions()) {
            if (action->text() == QStringLiteral("Przetwarzanie &danych")) {
                process = action;
            }
        }
        QVERIFY(process);
        // Triggering the action does not close the menu, so it is hidden by hand.
        process->trigger();
        popup->hide();
        QCOMPARE(Chart().Count(), 2);
        QCOMPARE(Block(1).Next, 2);
        QCOMPARE(Block(2).Kind, int32_t{bkProcess});
        // The new block is centred on the drop point, within one unit for the rounding of the
        // pixel conversion.
        QVERIFY(std::abs(Middle(2).X - 500) <= 1);
        QVERIFY(std::abs(Middle(2).Y - 300) <= 1);
        QTRY_COMPARE(QApplication::focusWidget(), Field("memo2"));
    }
};

// Creates the application and runs init, each test and cleanup in turn.
QTEST_MAIN(DragLinkTest)
#include "DragLinkTest.moc"
