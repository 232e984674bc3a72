/*
 * Sends wheel events and key clicks to the drawing area of the main window, opened on an example
 * chart, and checks how the view and the editor respond. Small helpers turn drawing coordinates
 * into pixels and build wheel events, which arrive synchronously, so each check can read the
 * ViewState right after the call. The tests cover panning with a wheel or touchpad, Ctrl+wheel
 * zoom and the extra item it puts in the zoom list, the keys for selecting and moving blocks,
 * cancelling a drag, and what still works during a step-by-step run. Each test starts at 100% on a
 * freshly loaded window.
 */
#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QtTest>

class WheelKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // Returns the live view, so tests may write Scale or OriginX directly before sending an event.
    ViewState& View() const { return Main->Work().View; }
    // Blocks are numbered from 1 to Chart().Count(), as the loops and the Tab checks here assume.
    const TBlock& Block(int32_t number) const { return Main->Work().Chart()[number]; }
    QPoint At(int x, int y) const {
        const PointF pixel = View().ToPixel(x, y);
        // The pixel is truncated toward zero, not rounded, so 12.9 becomes 12.
        return QPoint(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    void Wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers keys = {}, QPoint pixels = {}) {
        WorkArea* area = Main->DrawingArea();
        // The arguments are position, global position, pixel delta, angle delta, buttons,
        // modifiers, phase and inverted; sendEvent delivers the event at once, before it returns.
        QWheelEvent event(at, area->mapToGlobal(at), pixels, angle, Qt::NoButton, keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &event);
    }
    // 120 is one notch of angle delta, and Ctrl turns the wheel into zoom; positive notches zoom
    // in.
    void ZoomWheel(int notches) { Wheel({300, 200}, {0, 120 * notches}, Qt::ControlModifier); }

private slots:
    void init() {
        Main = ShowMainWindow({QStringLiteral(TRELINDO_EXAMPLES "/sortowanie.alg")}, {1000, 700});
        QVERIFY(Main);
        // Every row and expected number below assumes this starting scale.
        QCOMPARE(View().Scale, 100.0);
    }
    void cleanup() { Main.reset(); }

    void WheelScrollsTheView_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<QPoint>("moved");
        const Qt::KeyboardModifiers none;
        QTest::newRow("down a notch")
            << 100.0 << QPoint(0, -120) << QPoint() << none << QPoint(0, -40);
        QTest::newRow("up at 200 %")
            << 200.0 << QPoint(0, 120) << QPoint() << none << QPoint(0, 20);
        QTest::newRow("Shift: sideways")
            << 100.0 << QPoint(0, -120) << QPoint() << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QPoint(-40, 0);
        // When a pixel delta is given it wins over the angle: (6,−9) at 50% gives (12,−18), while
        // the angle (24,−36) would give (16,−24).
        QTest::newRow("touchpad: both axes in pixels")
            << 50.0 << QPoint(24, -36) << QPoint(6, -9) << none << QPoint(12, -18);
    }
    void WheelScrollsTheView() {
        QFETCH(double, scale);
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixels);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(QPoint, moved);
        View().Scale = scale;
        const QPoint origin(View().OriginX, View().OriginY);
        Wheel({300, 200}, angle, keys, pixels);
        QCOMPARE(QPoint(View().OriginX, View().OriginY) - origin, moved);
        // Scrolling must never change the zoom.
        QCOMPARE(View().Scale, scale);
    }

    // Four pixels at 400 % are one unit: the single pixels add up.
    void TouchpadPixelsAddUp() {
        View().Scale = 400;
        const int originY = View().OriginY;
        for (int i = 0; i < 8; ++i) {
            // Eight events of one pixel each must add up to 2 units, not round to 0 one by one.
            Wheel({300, 200}, {0, 8}, {}, {0, 1});
        }
        QCOMPARE(View().OriginY - originY, 2);
    }

    void CtrlWheelZoomsAboutThePointer() {
        QComboBox* list = Main->Toolbar().ComboBox971;
        const int listed = list->count();
        // Each turn keeps the point under the pointer, give or take the rounding of the origin
        // and of the point itself.
        Point under = View().ToDrawing(300, 200, 0);
        const auto expect = [&](double scale, const QString& shown) {
            QCOMPARE(View().Scale, scale);
            QCOMPARE(list->currentText(), shown);
            const Point now = View().ToDrawing(300, 200, 0);
            QVERIFY2(qAbs(now.X - under.X) <= 2 && qAbs(now.Y - under.Y) <= 2,
                     qPrintable(QStringLiteral("%1,%2 for %3,%4")
                                    .arg(now.X)
                                    .arg(now.Y)
                                    .arg(under.X)
                                    .arg(under.Y)));
            under = now;
        };
        // Zoom goes in 10% steps that compound, 100 to 110 to 121; the list grows by one item for
        // a scale it lacks, and that item is replaced rather than added to.
        ZoomWheel(1);
        expect(110, QStringLiteral("110%"));
        QCOMPARE(list->count(), listed + 1); // one item for the scale the list lacks
        ZoomWheel(1);
        expect(121, QStringLiteral("121%"));
        QCOMPARE(list->count(), listed + 1);
        ZoomWheel(-2);
        expect(100, QStringLiteral("100%"));
        // Back at a listed scale, the extra item is gone.
        QCOMPARE(list->count(), listed);
        ZoomWheel(-3);
        expect(75, QStringLiteral("75%"));
        QCOMPARE(list->currentIndex(), 3);
        // Forty notches from 75% would go far past 400%, so this checks that zoom stops there.
        for (int i = 0; i < 40; ++i) {
            ZoomWheel(1);
        }
        QCOMPARE(View().Scale, 400.0);
        QCOMPARE(list->currentText(), QStringLiteral("400%"));
    }

    void ChoosingFromTheListDropsTheExtraScale() {
        QComboBox* list = Main->Toolbar().ComboBox971;
        const int listed = list->count();
        // One notch adds the extra 110% item, and choosing from the list must remove it.
        ZoomWheel(1);
        list->setCurrentIndex(2);
        emit list->activated(2); // "50%"
        QCOMPARE(View().Scale, 50.0);
        QCOMPARE(list->count(), listed);
    }

    void KeysOnTheWorkArea() {
        WorkArea* area = Main->DrawingArea();
        Workspace& document = Main->Work();
        const int32_t count = document.Chart().Count();
        // Focus is set first so that the key clicks reach the area's own handling.
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(document.Editor.SelectedBlock, 1);
        QCOMPARE(Main->focusWidget(), area); // Tab stays in the drawing
        QTest::keyClick(area, Qt::Key_Backtab, Qt::ShiftModifier);
        // Shift+Tab from block 1 wraps round to the last block.
        QCOMPARE(document.Editor.SelectedBlock, count);

        const int32_t left = Block(count).Left;
        QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);
        // Shift+Right moves the selected block 10 units and records one undo step named
        // "przesunięcie bloku", which Undo then reverses.
        QCOMPARE(Block(count).Left, left + 10);
        QCOMPARE(QString::fromStdString(document.Document.UndoName()),
                 QStringLiteral("przesunięcie bloku"));
        Main->Item(Command::Undo)->trigger();
        QCOMPARE(Block(count).Left, left);

        Main->Tools()->hide();
        // Return on a selected block shows the tools window again; Escape then clears the
        // selection to 0.
        QTest::keyClick(area, Qt::Key_Return);
        QVERIFY(Main->Tools()->isVisible());
        QTest::keyClick(area, Qt::Key_Escape);
        QCOMPARE(document.Editor.SelectedBlock, 0);
    }

    void KeysReachTheDrawingWhenNothingHasFocus() {
        if (QWidget* focused = Main->focusWidget()) {
            focused->clearFocus();
        }
        QVERIFY(!Main->focusWidget());
        // With no widget focused, a key sent to the main window must still select a block and must
        // not give anything focus.
        QTest::keyClick(Main.get(), Qt::Key_Tab);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 1);
        QVERIFY(!Main->focusWidget());
    }

    // The release that ends the drag must not catch blocks with a band or move the block.
    void EscapeCallsOffADrag() {
        WorkArea* area = Main->DrawingArea();
        const TBlock before = Block(2);
        const QPoint from = At(before.Left + before.Width / 2, before.Top + before.Height / 2);
        const QPoint to = from + QPoint(150, 120);
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        QVERIFY(Main->Work().Editor.Dragging);
        QTest::keyClick(area, Qt::Key_Escape);
        // The release comes after Escape at the dragged-to point, so it must neither drop the
        // block there nor end a band selection.
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
        QCOMPARE(Block(2).Left, before.Left);
        QCOMPARE(Block(2).Top, before.Top);
        const EditorState& editor = Main->Work().Editor;
        QCOMPARE(editor.SelectedBlock, 0);
        QVERIFY(!editor.GroupActive);
        QVERIFY(editor.MouseState == MouseHold::None);
        // Blocks are numbered from 1, so every block's mark is checked.
        for (int32_t i = 1; i <= Main->Work().Chart().Count(); ++i) {
            QCOMPARE(Block(i).Marked, uint8_t{0});
        }
    }

    void DuringARunTheWheelPansAndKeysWait() {
        Main->Item(Command::RunStepByStep)->trigger();
        QVERIFY(Main->RunActive());
        const int originY = View().OriginY;
        // During a run the wheel still pans by the usual 40 units, but Tab selects nothing.
        Wheel({300, 200}, {0, -120});
        QCOMPARE(View().OriginY, originY - 40);
        QTest::keyClick(Main->DrawingArea(), Qt::Key_Tab);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 0);
        Main->Item(Command::StopRun)->trigger();
    }
};

QTEST_MAIN(WheelKeysTest)
#include "WheelKeysTest.moc"
