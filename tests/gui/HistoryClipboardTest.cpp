/*
 * Exercises undo, redo and the block clipboard through the main window's menu items, toolbar
 * buttons and keys. init opens a fresh window with a new empty document before every test, and
 * cleanup destroys it. The helpers turn chart coordinates into drawing-area pixels with
 * View.ToPixel, so each click lands on the block it aims at. Insert triggers a tool and then
 * clicks to place a block, and Drag presses, moves and releases. Chart() always reads the current
 * document, so after New or Paste it shows the new document's blocks.
 */
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/EditCommands.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

// Undo and redo items, and blocks on the clipboard, in the main window.
class HistoryClipboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // ToPixel returns floating-point coordinates; the casts truncate them toward zero for QTest's
    // integer points.
    QPoint At(int x, int y) const {
        const PointF pixel = Main->Work().View.ToPixel(x, y);
        return QPoint(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    void Insert(QAction* tool, int x, int y) {
        tool->trigger();
        // The placing click: a block placed at (100,100) gets Left 100, as checked after an undo.
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(x, y));
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(Main->DrawingArea(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Main->DrawingArea(), to);
        QTest::mouseRelease(Main->DrawingArea(), Qt::LeftButton, {}, to);
    }
    // Reads through the work area on every call, so it follows whichever document is current.
    const Flowchart& Chart() const { return Main->Work().Chart(); }

private slots:
    void init() {
        Main = ShowMainWindow({}, QSize(1032, 700));
        QVERIFY(Main);
        // Each test starts from an empty document with an empty history.
        Main->Commands().New();
    }
    void cleanup() { Main.reset(); }

    void UndoItemsNameTheStepAndFollowTheHistory() {
        // With nothing to undo, the item shows only "Cofnij", without naming a step.
        QCOMPARE(Main->Item(Command::Undo)->text(), QStringLiteral("Cofnij"));
        QVERIFY(!Main->Item(Command::Undo)->isEnabled());
        QVERIFY(!Main->Item(Command::Redo)->isEnabled());
        QVERIFY(!Main->Button(Command::Undo)->isEnabled());

        Insert(Main->Button(Command::ProcessTool), 100, 100);
        QCOMPARE(Main->Item(Command::Undo)->text(), QStringLiteral("Cofnij: wstawienie bloku"));
        QVERIFY(Main->Item(Command::Undo)->isEnabled());
        QVERIFY(Main->Button(Command::Undo)->isEnabled());
        const TBlock& block = Chart()[1];
        // Pressed 5 pixels inside the block and dragged 100 across and 40 down, so Left goes from
        // 100 to 200; the redos later restore that 200.
        Drag(At(block.Left + 5, block.Top + 5), At(block.Left + 105, block.Top + 45));
        QCOMPARE(Main->Item(Command::Undo)->text(), QStringLiteral("Cofnij: przesunięcie bloku"));

        // The toolbar button and the menu item act on the same history.
        Main->Button(Command::Undo)->trigger();
        QCOMPARE(Chart()[1].Left, 100);
        QCOMPARE(Main->Item(Command::Redo)->text(), QStringLiteral("Ponów: przesunięcie bloku"));
        QVERIFY(Main->Item(Command::Redo)->isEnabled());
        Main->Item(Command::Undo)->trigger();
        // Undoing the insertion empties the chart and returns the document to unmodified.
        QCOMPARE(Chart().Count(), 0);
        QVERIFY(!Main->Item(Command::Undo)->isEnabled());
        QVERIFY(!Main->Work().Document.Modified());
        // Two redos replay the insertion and then the move; with nothing left ahead, Redo turns
        // disabled.
        Main->Item(Command::Redo)->trigger();
        Main->Item(Command::Redo)->trigger();
        QCOMPARE(Chart()[1].Left, 200);
        QVERIFY(!Main->Item(Command::Redo)->isEnabled());

        Main->Work().Document.SetModified(false); // no question on the way out
        Main->Commands().New();                   // another document has a history of its own
        QVERIFY(!Main->Item(Command::Undo)->isEnabled());
    }

    void ShortcutsReachTheItems() {
        QCOMPARE(Main->Item(Command::Undo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Main->Item(Command::Redo)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QCOMPARE(Main->Item(Command::SelectAll)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(Main->Item(Command::Duplicate)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        // Every toolbar button says its key, on hover and in the status bar.
        QCOMPARE(Main->Button(Command::Save)->toolTip(), QStringLiteral("Zapisz (Ctrl+S)"));
        QCOMPARE(Main->Button(Command::Run)->statusTip(), QStringLiteral("Uruchom algorytm (F9)"));
        QCOMPARE(Main->Button(Command::Undo)->toolTip(), QStringLiteral("Cofnij (Ctrl+Z)"));
        Insert(Main->Button(Command::ProcessTool), 100, 100);
        Insert(Main->Button(Command::DecisionTool), 100, 300);
        // Ctrl+A reaches the main window and selects every block as a group; Delete then removes
        // both, and Ctrl+Z brings both back.
        QTest::keyClick(Main.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(Main->Work().Editor.GroupActive);
        QTest::keyClick(Main.get(), Qt::Key_Delete);
        QCOMPARE(Chart().Count(), 0);
        QTest::keyClick(Main.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Chart().Count(), 2);
        // With the drawing focused, one Delete deletes one block.
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(600, 500)); // the group goes
        // (110,110) falls inside the block placed at (100,100), so only that block is selected and
        // the drawing takes focus.
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(110, 110));
        QVERIFY(Main->DrawingArea()->hasFocus());
        QTest::keyClick(Main->DrawingArea(), Qt::Key_Delete);
        QCOMPARE(Chart().Count(), 1);
    }

    void BlocksArePastedIntoAnotherDocument() {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("suma.alg"));
        // A copy in a temporary folder is opened, so saving it on New writes the copy and not the
        // example.
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), copy));
        Main = ShowMainWindow({copy}, QSize(1032, 700));
        QVERIFY(Main);
        // Taken by value, because Chart() will refer to the new document once it exists.
        const Flowchart original = Chart();
        QCOMPARE(original.Count(), 9);
        QCOMPARE(Main->Documents().DocumentCount(), 1);
        Main->Item(Command::SelectAll)->trigger();
        Main->Item(Command::Copy)->trigger();
        // One copy places several formats on the clipboard: the program's own block type, a
        // bitmap, EMF, and plain text with the blocks' text.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasFormat(QLatin1String(EditCommands::BlocksMimeType)));
        QVERIFY(data->hasImage());
        QVERIFY(data->hasFormat(QStringLiteral("image/x-emf")));
        QVERIFY(data->text().contains(QStringLiteral("read n")));

        // A changed document is kept (saved) when New makes a second one.
        Main->Work().Document.SetModified(true);
        // Return answers the question that New raises for the modified document; the first
        // document stays open, so the count becomes 2.
        WhenDialogOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        Main->Commands().New();
        QCOMPARE(Main->Documents().DocumentCount(), 2);
        QCOMPARE(Chart().Count(), 0);
        // The cursor is moved off the drawing, so the paste lands at an offset from the copied
        // place instead of at the cursor: a block copied at Left L is pasted at L+20.
        QCursor::setPos(Main->DrawingArea()->mapToGlobal(QPoint(-50, -50))); // off the drawing
        Main->Item(Command::Paste)->trigger();
        QCOMPARE(Chart().Count(), original.Count());
        for (int32_t i = 1; i <= original.Count(); ++i) {
            QCOMPARE(Chart()[i].Kind, original[i].Kind);
            QCOMPARE(Chart()[i].TextBytes(), original[i].TextBytes());
            // Pasted into an empty document, the blocks keep their numbers, so the links compare
            // equal one to one.
            QCOMPARE(Chart()[i].Next, original[i].Next);
            QCOMPARE(Chart()[i].NextAlt, original[i].NextAlt);
            QCOMPARE(Chart()[i].Left, original[i].Left + 20);
        }
        // The pasted blocks stay selected as a group.
        QVERIFY(Main->Work().Editor.GroupActive);
        QCOMPARE(Main->Item(Command::Undo)->text(), QStringLiteral("Cofnij: wklejenie"));
    }

    void CutKeepsWhatItRemoves() {
        Insert(Main->Button(Command::ProcessTool), 100, 100);
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(110, 110));
        // The block is deleted, yet the Paste below brings it back, so the delete kept it on the
        // clipboard.
        Main->Item(Command::Delete)->trigger();
        QCOMPARE(Chart().Count(), 0);
        Main->Item(Command::Paste)->trigger();
        QCOMPARE(Chart().Count(), 1);
        // Duplicate adds a second copy and records the step as "powielenie".
        Main->Item(Command::Duplicate)->trigger();
        QCOMPARE(Chart().Count(), 2);
        QCOMPARE(Main->Item(Command::Undo)->text(), QStringLiteral("Cofnij: powielenie"));
    }
};

QTEST_MAIN(HistoryClipboardTest)
#include "HistoryClipboardTest.moc"
