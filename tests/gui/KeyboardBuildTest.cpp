#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "windows/LinkDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// A flowchart built with the keyboard alone: the insertion keys, Enter to place the first block,
// typing, and links chosen by block number.
class KeyboardBuildTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // Whatever has the keyboard, which a user's key reaches; the main window while a closed
    // dialog gives the keyboard back.
    QWidget* KeyTarget() const {
        QWidget* focused = QApplication::focusWidget();
        QWidget* active = QApplication::activeWindow();
        return focused ? focused : active ? active : Main.get();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }
    void Type(const QString& text) const { QTest::keyClicks(KeyTarget(), text); }
    // A block of that kind after the selected one, with its text typed.
    void Insert(Qt::Key kindKey, const QStringList& lines = {}) const {
        Press(kindKey, Qt::ControlModifier);
        if (!lines.isEmpty()) { // the block's text field takes the keyboard
            QTRY_VERIFY(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()));
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                Press(Qt::Key_Return);
            }
            Type(lines[i]);
        }
    }
    // Ctrl+J, the number typed, Enter.
    void LinkTo(int32_t target) const {
        WhenDialogOpens([target](QWidget* dialog) {
            QVERIFY(qobject_cast<LinkDialog*>(dialog));
            QTest::keyClicks(QApplication::focusWidget(), QString::number(target));
            // The number is said as the block it stands for.
            const auto* described = dialog->findChild<QLabel*>("TargetText");
            QVERIFY(described);
            QVERIFY(described->text().startsWith(QStringLiteral("Blok %1, ").arg(target)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        Press(Qt::Key_J, Qt::ControlModifier);
        TakeKeyboardBack();
    }
    // As a window manager does when a dialog closes.
    void TakeKeyboardBack() const {
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }
    const TBlock& Block(int32_t number) const { return Main->Work().Chart()[number]; }

private slots:
    void init() {
        Main = ShowMainWindow({}, QSize(1032, 700));
        QVERIFY(Main);
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }
    void cleanup() { Main.reset(); }

    void SumOfOneToNBuiltWithKeysRuns() {
        Press(Qt::Key_N, Qt::ControlModifier);
        Main->DrawingArea()->setFocus();
        Press(Qt::Key_3, Qt::ControlModifier); // the Start tool, and Enter places it
        Press(Qt::Key_Return);
        QCOMPARE(Main->Work().Chart().Count(), 1);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 1);
        Insert(Qt::Key_7, {"read n"});     // 2
        Insert(Qt::Key_5, {"s=0", "i=1"}); // 3
        Insert(Qt::Key_6, {"i<=n"});       // 4: Next is its "Nie"
        Insert(Qt::Key_7, {"write s"});    // 5
        Insert(Qt::Key_4);                 // 6: Koniec
        // Koniec has no text to type: the keys go back to the drawing.
        QTRY_COMPARE(QApplication::focusWidget(), Main->DrawingArea());
        QCOMPARE(Main->Work().Editor.SelectedBlock, 6);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 5);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 4);
        Insert(Qt::Key_5, {"s=s+i", "i=i+1"}); // 7, beside: the decision's "Tak"
        LinkTo(4);                             // back to the test
        QCOMPARE(Block(4).Next, 5);
        QCOMPARE(Block(4).NextAlt, 7);
        QCOMPARE(Block(5).Next, 6);
        QCOMPARE(Block(7).Next, 4);

        // Unlinked by number too, and linked again.
        WhenDialogOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        Press(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        TakeKeyboardBack();
        QCOMPARE(Block(7).Next, 0);
        LinkTo(4);
        QCOMPARE(Block(7).Next, 4);

        QTemporaryDir dir;
        const QString file = dir.filePath("suma.alg");
        QVERIFY(!Main->Work().SaveAlgFile(file.toStdString()));
        QProcess run;
        run.start(QStringLiteral(TRELINDO_PROGRAM), {QStringLiteral("--run"), file});
        run.write("10\n");
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.readAllStandardError(), QByteArray());
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.readAllStandardOutput(), QByteArray("s=55\n"));
    }
};

QTEST_MAIN(KeyboardBuildTest)
#include "KeyboardBuildTest.moc"
