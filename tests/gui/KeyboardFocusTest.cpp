/*
 * Drives the main window with synthetic clicks and keys to check where keyboard input lands once a
 * block is selected. Arrows, clipboard keys, Tab, Delete and undo act on the drawing, while typed
 * characters end up in the block's text field in the tools window. Each test starts from the
 * document built by init: process block 1 holding "b=2" and decision block 2 holding "b>1",
 * unmodified, with the main window active. Press and Type send each event to whichever widget has
 * focus at that moment, so they follow the same routing a user's keystrokes would.
 */
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/EditCommands.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

// Where the keys go after a click on a block, and how the block's text field takes them.
class KeyboardFocusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // Maps chart units to drawing-area pixels through the current view, truncating toward zero. It
    // is recomputed on every call because a scroll or zoom changes the mapping.
    QPoint At(int x, int y) const {
        const PointF pixel = Main->Work().View.ToPixel(x, y);
        return QPoint(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    const Flowchart& Chart() const { return Main->Work().Chart(); }
    const TBlock& Block(int32_t number) const { return Chart()[number]; }
    // Clicks the block's centre using integer halves; for example, Left 100 and Width 81 give x =
    // 140.
    void ClickBlock(int32_t number) {
        const TBlock& b = Block(number);
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {},
                          At(b.Left + b.Width / 2, b.Top + b.Height / 2));
    }
    // A block of the tool's kind at (x, y), holding text.
    void Insert(QAction* tool, int x, int y, const char* text) {
        // The trigger arms the tool and the click places the block. The new block is the chart's
        // last, so Count() is its number. SetText must come after the click, or it would write
        // into the previous block.
        tool->trigger();
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(x, y));
        Main->Work().Document.SetText(Chart().Count(), text);
    }
    // As the user presses it: to whatever has the keyboard.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Falls back to the active window when nothing has focus. A failing QVERIFY here ends only
        // this helper, although the failure is still recorded.
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            target = QApplication::activeWindow();
        }
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }
    static void Type(const QString& text) {
        // Each character goes out as its own click with Key_unknown and the character as text.
        // Focus is read again for every character because the first one typed on the drawing moves
        // the keyboard into the field.
        for (const QChar character : text) {
            QWidget* target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    // Searches the tools window's children by object name; returns null if no child has that name.
    QPlainTextEdit* Field(const char* name) const {
        return Main->Tools()->findChild<QPlainTextEdit*>(QLatin1String(name));
    }
    // True only when the drawing area itself holds focus, not one of its children or another
    // window.
    bool DrawingHasKeys() const { return QApplication::focusWidget() == Main->DrawingArea(); }

private slots:
    // A fresh window and document for each test. The modified flag is cleared so tests on it start
    // clean. The wait for activation is needed because focusWidget stays null until the window is
    // active.
    void init() {
        Main = ShowMainWindow({}, QSize(1032, 700));
        QVERIFY(Main);
        Main->Commands().New();
        Insert(Main->Button(Command::ProcessTool), 100, 100, "b=2");
        Insert(Main->Button(Command::DecisionTool), 100, 250, "b>1");
        Main->Work().Document.SetModified(false);
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }
    // Clears the flag before destroying the window so the teardown finds a document that counts as
    // saved.
    void cleanup() {
        Main->Work().Document.SetModified(false);
        Main.reset();
    }

    // Each row pairs a block number with the object name of the field that shows its text: memo2
    // for the process block and Memo1 for the decision block.
    void AClickLeavesTheKeysOnTheDrawing_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("field");
        QTest::newRow("processing") << 1 << QStringLiteral("memo2");
        QTest::newRow("decision") << 2 << QStringLiteral("Memo1");
    }
    void AClickLeavesTheKeysOnTheDrawing() {
        QFETCH(int, block);
        QFETCH(QString, field);
        // Copied before anything changes, so the text restored by undo at the end can be compared
        // with it.
        const std::string text(Block(block).TextBytes());
        ClickBlock(block);
        QVERIFY(DrawingHasKeys());
        // The click loads the block's text into the field but leaves focus on the drawing.
        QCOMPARE(Field(field.toLatin1().constData())->toPlainText(), QString::fromStdString(text));

        const int32_t left = Block(block).Left;
        Press(Qt::Key_Right);
        QVERIFY(Block(block).Left > left); // the arrows move the block
        Press(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasFormat(QLatin1String(EditCommands::BlocksMimeType)));
        // Tab moves the selection to the other block. With two blocks, block % 2 + 1 maps 1 to 2
        // and 2 to 1.
        Press(Qt::Key_Tab);
        QVERIFY(DrawingHasKeys());
        QCOMPARE(Main->Work().Editor.SelectedBlock, block % 2 + 1);

        // Reselects the block because Tab moved the selection away.
        ClickBlock(block);
        // Delete removes the selected block and clears the selection to 0. A second Delete then
        // finds nothing to remove, and a single Ctrl+Z restores the block under its old number
        // with its text.
        Press(Qt::Key_Delete);
        QCOMPARE(Chart().Count(), 1); // the block went, its text is whole
        QCOMPARE(Main->Work().Editor.SelectedBlock, 0);
        Press(Qt::Key_Delete);
        QCOMPARE(Chart().Count(), 1); // nothing selected, nothing more goes
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Chart().Count(), 2);
        QCOMPARE(Block(block).TextBytes(), text);
    }

    // The history is: insert 1, text 1, insert 2, text 2, then two moves. The first two undos
    // return Top to 100, where the click placed it. The next two remove block 2's text and then
    // block 2 itself, leaving fewer than two blocks.
    void RepeatedUndoWalksBackTheWholeHistory() {
        ClickBlock(1);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        const int32_t top = Block(1).Top;
        QVERIFY(top > 100);
        Press(Qt::Key_Z, Qt::ControlModifier);
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Block(1).Top, 100);
        Press(Qt::Key_Z, Qt::ControlModifier); // the text set after the insertion
        Press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Chart().Count() < 2);
    }

    void TypingOnTheDrawingGoesIntoTheBlock() {
        // A character typed on the drawing is appended to the text ("b=2" becomes "b=20") and
        // carries the keyboard into the field.
        ClickBlock(1);
        Type(QStringLiteral("0"));
        QCOMPARE(Block(1).TextBytes(), "b=20");
        QTRY_COMPARE(QApplication::focusWidget(), Field("memo2"));
        Type(QStringLiteral("ź")); // and on, in the field
        // The test expects the typed letter to be stored as a single byte after "b=20".
        QCOMPARE(Block(1).TextBytes(), "b=20\x9F");
        // Escape hands the keyboard back to the drawing. QTRY polls because the focus change can
        // arrive through the event loop.
        Press(Qt::Key_Escape);
        QTRY_VERIFY(DrawingHasKeys());

        ClickBlock(2);
        Press(Qt::Key_Return); // Enter enters the field too, at the end of the text
        QTRY_COMPARE(QApplication::focusWidget(), Field("Memo1"));
        Type(QStringLiteral("0"));
        QCOMPARE(Block(2).TextBytes(), "b>10");
    }

    void TypingOnABlockWithoutTextChangesNothing() {
        // The tool places a Start block at (400, 100), which becomes block 3.
        Main->Button(Command::StartTool)->trigger(); // Start
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, {}, At(400, 100));
        ClickBlock(3);
        // Cleared after the insertion, so only the typing could set the flag again.
        Main->Work().Document.SetModified(false);
        Type(QStringLiteral("x"));
        QVERIFY(DrawingHasKeys());
        QVERIFY(!Main->Work().Document.Modified());
    }

    // The "1" typed on the drawing and the "2" typed in the field form one undo step, because one
    // Ctrl+Z returns the text to "b=2" and the field follows. The three later undos remove the
    // typing, block 2's text and block 2.
    void UndoAndRedoInTheFieldAreTheDocuments() {
        ClickBlock(1);
        Type(QStringLiteral("1"));
        QTRY_COMPARE(QApplication::focusWidget(), Field("memo2"));
        Type(QStringLiteral("2"));
        QCOMPARE(Block(1).TextBytes(), "b=212");
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Block(1).TextBytes(), "b=2");
        QCOMPARE(Field("memo2")->toPlainText(), QStringLiteral("b=2"));
        QVERIFY(Main->Item(Command::Redo)->isEnabled());
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Block(1).TextBytes(), "b=212");
        QCOMPARE(Field("memo2")->toPlainText(), QStringLiteral("b=212"));
        Press(Qt::Key_Z, Qt::ControlModifier);
        Press(Qt::Key_Z, Qt::ControlModifier); // on past the typing
        Press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Chart().Count() < 2);
    }

    void TheFieldTakesNoMoreThanTheBlockHolds() {
        // Selecting the block with short text leaves the remaining-characters label hidden.
        ClickBlock(1);
        QLabel* room = Main->Tools()->findChild<QLabel*>(QStringLiteral("RoomLeft2"));
        QVERIFY(room);
        QVERIFY(!room->isVisibleTo(Main->Tools()));
        // 'ą' is one byte in the file, as every letter is.
        const QString filler = QString(250, QChar(u'ą'));
        // Sets 250 bytes directly. Clicking block 2 and then block 1 reloads the field with the
        // new text, which brings the label into view showing 5 left.
        Main->Work().Document.SetText(1, std::string(250, '\xB9'));
        ClickBlock(2);
        ClickBlock(1);
        QCOMPARE(Field("memo2")->toPlainText(), filler);
        QVERIFY(room->isVisibleTo(Main->Tools()));
        QCOMPARE(room->text(), QStringLiteral("Pozostało znaków: 5"));
        // "1234567" is typed, but only "12345" fits: 250 + 5 = 255 bytes, and the label drops to
        // 0.
        Type(QStringLiteral("1"));
        QTRY_COMPARE(QApplication::focusWidget(), Field("memo2"));
        Type(QStringLiteral("234567"));
        QCOMPARE(Block(1).TextBytes().size(), 255u);
        QCOMPARE(Field("memo2")->toPlainText(), filler + QStringLiteral("12345"));
        QCOMPARE(room->text(), QStringLiteral("Pozostało znaków: 0"));

        // A paste that does not fit is refused whole, with a word why.
        Press(Qt::Key_Backspace);
        Press(Qt::Key_Backspace);
        // After two Backspaces the text is 253 bytes, so "abc" would make 256. It is rejected
        // whole and the field keeps "123".
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QString notice;
        // The handler keeps the message box's text and closes it with Return. It is armed before
        // the paste because the box is modal.
        WhenDialogOpens([&notice](QWidget* dialog) {
            notice = qobject_cast<QMessageBox*>(dialog)->text();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Press(Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(notice.contains(QStringLiteral("nie zmieści się")), qPrintable(notice));
        QCOMPARE(Field("memo2")->toPlainText(), filler + QStringLiteral("123"));
        // Puts the keyboard back into the field after the message box had taken it.
        Main->Tools()->EnterText(); // back from the notice
        QTRY_COMPARE(QApplication::focusWidget(), Field("memo2"));
        // Two characters bring the text to exactly 255 bytes and are accepted.
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Block(1).TextBytes().size(), 255u);
    }

    // Selecting blocks and Tab leave the document unmodified with no '*' in the title. A Down move
    // sets both, and undoing that only change clears both.
    void PlainClicksAndOutputDoNotAskToSave() {
        ClickBlock(1);
        ClickBlock(2);
        Press(Qt::Key_Tab);
        QVERIFY(!Main->Work().Document.Modified());
        QVERIFY(!Main->windowTitle().endsWith(QLatin1Char('*')));
        Press(Qt::Key_Down);
        QVERIFY(Main->Work().Document.Modified());
        QVERIFY(Main->windowTitle().endsWith(QLatin1Char('*')));
        Press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!Main->Work().Document.Modified());
        QVERIFY(!Main->windowTitle().endsWith(QLatin1Char('*')));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "KeyboardFocusTest.moc"
