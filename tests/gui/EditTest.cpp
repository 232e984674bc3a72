#include "DialogDriver.h"
#include "app/EditorBridge.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>

class EditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // The pixel of the work area where drawing point (x, y) is shown.
    QPoint At(int x, int y) const {
        const PointF pixel = Main->Work().View.ToPixel(x, y);
        return QPoint(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(Main->DrawingArea(), Qt::LeftButton, keys, at);
    }
    const TBlock& Block(int32_t number) const { return Main->Work().Chart()[number]; }
    QPoint Centre(int32_t number) const {
        return At(Block(number).Left + Block(number).Width / 2,
                  Block(number).Top + Block(number).Height / 2);
    }
    template <typename T> T* ToolsChild(const char* name) const {
        return Main->Tools()->findChild<T*>(QLatin1String(name));
    }
    // Inserts a block of the tool's kind with its top-left corner at drawing point (x, y).
    void Insert(QAction* tool, int x, int y) {
        tool->trigger();
        Click(At(x, y));
    }

private slots:
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void init() {
        Main = CreateWindows({});
        Main->resize(1032, 700);
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        Main->Commands().New();
    }
    void cleanup() { Main.reset(); }

    void InsertTypeAndLink() {
        Main->Button(Command::ProcessTool)->trigger(); // processing block
        Click({100, 100});
        QCOMPARE(Main->Work().Chart().Count(), 1);
        QVERIFY(Main->Work().Document.Modified());
        QVERIFY(Main->Button(Command::SelectTool)->isChecked()); // back to select and move
        Main->Item(Command::DecisionTool)->trigger();
        Click({100, 300});
        QCOMPARE(Block(2).Kind, int32_t{bkDecision});

        Click(At(Block(1).Left + 5, Block(1).Top + 5));
        QCOMPARE(Main->Work().Editor.SelectedBlock, 1);
        auto* memo2 = Main->Tools()->findChild<QPlainTextEdit*>("memo2");
        QVERIFY(memo2);
        memo2->setPlainText("a=1\nb=22222222");
        QCOMPARE(Block(1).TextBytes(), "a=1\rb=22222222");
        QVERIFY(Block(1).Width > 50); // the block follows its text

        Click(At(Block(2).Left + Block(2).Width / 2, Block(2).Top + Block(2).Height / 2),
              Qt::ControlModifier);
        QCOMPARE(Block(1).Next, 2);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 2);
    }

    void DeleteKeyRemovesTheSelectedBlock() {
        Main->Button(Command::StartTool)->trigger();
        Click({100, 100});
        Click(At(Block(1).Left + 5, Block(1).Top + 5));
        Main->DrawingArea()->setFocus();
        QTest::keyClick(Main->DrawingArea(), Qt::Key_Delete);
        QCOMPARE(Main->Work().Chart().Count(), 0);
    }

    void TemplateBuildsACentredFlowchart() {
        Main->Item(Command::NewStartProcessEnd)->trigger();
        QCOMPARE(Main->Work().Chart().Count(), 3);
        QCOMPARE(Block(1).Next, 3);
        QCOMPARE(Block(3).Next, 2);
        for (int32_t i = 1; i <= 3; ++i) {
            QCOMPARE(Block(i).Left + Block(i).Width / 2, 1 + (Main->width() - 1) / 2);
        }
    }

    void EditingWaitsForTheRunToEnd() {
        Main->Item(Command::NewStartEnd)->trigger();
        Main->Item(Command::RunStepByStep)->trigger();
        QCOMPARE(Main->Work().Editor.ToolMode, int32_t{tmPan});
        const int32_t left = Block(1).Left;
        QTest::mousePress(Main->DrawingArea(), Qt::LeftButton, {},
                          At(Block(1).Left + 5, Block(1).Top + 5));
        QTest::mouseMove(Main->DrawingArea(), At(Block(1).Left + 40, Block(1).Top + 5));
        QTest::mouseRelease(Main->DrawingArea(), Qt::LeftButton, {},
                            At(Block(1).Left + 40, Block(1).Top + 5));
        QCOMPARE(Block(1).Left, left); // the pan tool moved the view, not the block
        Main->Item(Command::StopRun)->trigger();
        QCOMPARE(Main->Work().Editor.ToolMode, int32_t{tmSelect});
    }
    // A message box opened by the press takes the release that would load the clicked block
    // into the properties window; typing must still go into the block the window shows.
    void RefusedLinkShowsTheClickedBlock_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<bool>("decisionLinksBack");
        QTest::newRow("CTRL onto a decision that links back")
            << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("SHIFT from a processing block")
            << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    }
    void RefusedLinkShowsTheClickedBlock() {
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(bool, decisionLinksBack);
        Insert(Main->Button(Command::ProcessTool), 100, 100);
        Insert(Main->Button(Command::DecisionTool), 100, 300);
        if (decisionLinksBack) {
            Main->Work().Document.Link(2, BlockExit::Next, 1);
        }
        Click(Centre(1));
        ToolsChild<QPlainTextEdit>("memo2")->setPlainText("write s");
        QCOMPARE(Block(1).TextBytes(), "write s");

        QString refusal;
        WhenDialogOpens([&refusal](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            refusal = box ? box->text() : QString();
            if (box) {
                box->accept();
            }
        });
        // The release never reaches the work area: the message box had it.
        QTest::mousePress(Main->DrawingArea(), Qt::LeftButton, keys, Centre(2));
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(Main->Work().Editor.SelectedBlock, 2);

        QVERIFY(ToolsChild<QWidget>("Panel2")->isVisible());
        QVERIFY(!ToolsChild<QWidget>("Panel1")->isVisible());
        auto* condition = ToolsChild<QPlainTextEdit>("Memo1");
        QCOMPARE(condition->toPlainText(), QStringLiteral(" "));
        condition->setPlainText("a<b");
        QCOMPARE(Block(2).TextBytes(), "a<b");
        QCOMPARE(Block(1).TextBytes(), "write s");
    }

    // Whatever the window shows is what takes the typing, and nothing else.
    void PropertiesFollowTheSelection() {
        Insert(Main->Button(Command::ProcessTool), 100, 100);
        Click(Centre(1));
        QVERIFY(ToolsChild<QWidget>("Panel1")->isVisible());
        // Insertion selects nothing: the processing block's text must not stay open for edits.
        Insert(Main->Button(Command::StartTool), 300, 100);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 0);
        QVERIFY(!ToolsChild<QWidget>("Panel1")->isVisible());
        // A node has no text: nothing is offered for it.
        Insert(Main->Button(Command::NodeTool), 300, 300);
        Click(Centre(1));
        QVERIFY(ToolsChild<QWidget>("Panel1")->isVisible());
        Click(Centre(3));
        QCOMPARE(Main->Work().Editor.SelectedBlock, 3);
        QVERIFY(!ToolsChild<QWidget>("Panel1")->isVisible());
        QVERIFY(!ToolsChild<QWidget>("Panel2")->isVisible());
    }

    void AnotherDocumentClearsTheProperties() {
        Main->Item(Command::NewStartProcessEnd)->trigger();
        Click(Centre(3));
        QCOMPARE(Block(3).Kind, int32_t{bkProcess});
        QVERIFY(ToolsChild<QWidget>("Panel1")->isVisible());
        Main->Work().Document.SetModified(false); // no save question
        Main->Commands().OpenDocumentFile(TRELINDO_EXAMPLES "/suma.alg");
        QCOMPARE(Main->Work().Chart().Count(), 9);
        QVERIFY(!ToolsChild<QWidget>("Panel1")->isVisible());
        QVERIFY(!ToolsChild<QWidget>("Panel2")->isVisible());
        QVERIFY(ToolsChild<QLabel>("Label4")->isVisible());
    }

    // Snapping places and moves blocks; it must not decide which block is under the pointer.
    void GridDoesNotSwallowClicks() {
        Insert(Main->Button(Command::DecisionTool), 100, 100);
        Main->Work().Document.MoveTo(1, 133, 87);
        Main->Redraw(rmNormal);
        Main->Toolbar().RxPopupMenu2->actions().last()->trigger(); // "20"
        QCOMPARE(Main->Work().View.GridStep, 20);
        Click(At(136, 90));
        QCOMPARE(Main->Work().Editor.SelectedBlock, 1);
        // A move still keeps the block's offset from the grid.
        QTest::mousePress(Main->DrawingArea(), Qt::LeftButton, {}, At(136, 90));
        QTest::mouseMove(Main->DrawingArea(), At(161, 90));
        QTest::mouseRelease(Main->DrawingArea(), Qt::LeftButton, {}, At(161, 90));
        QCOMPARE(Block(1).Left % 20, 133 % 20);
    }

    void GridIsSeenOnTheScreenOnly() {
        const QRgb white = qRgb(255, 255, 255);
        // Drawing point (400, 400) is a grid point of every step below, far from any block.
        QCOMPARE(Main->ScreenBitmap().pixel(At(400, 400)), white);
        Main->Toolbar().RxPopupMenu2->actions().last()->trigger(); // "20"
        QVERIFY(Main->ScreenBitmap().pixel(At(400, 400)) != white);
        QCOMPARE(Main->ScreenBitmap().pixel(At(410, 400)), white);
        Main->Toolbar().RxPopupMenu2->actions().at(1)->trigger(); // "2": too dense to show
        QCOMPARE(Main->ScreenBitmap().pixel(At(400, 400)), white);
    }

    // The toolbar's run buttons are the menu's run items in another place.
    void ToolbarRunsTheFlowchart() {
        Main->Item(Command::NewStartEnd)->trigger();
        QVERIFY(Main->Button(Command::Run)->isEnabled());
        QVERIFY(Main->Button(Command::RunStepByStep)->isEnabled());
        Main->Button(Command::RunStepByStep)->trigger();
        QVERIFY(Main->RunActive());
        QCOMPARE(Main->Button(Command::RunStepByStep)->isEnabled(),
                 Main->Item(Command::RunStepByStep)->isEnabled());
        QCOMPARE(Main->Button(Command::Run)->isEnabled(), Main->Item(Command::Run)->isEnabled());
        Main->Item(Command::StopRun)->trigger();
        Main->Button(Command::Run)->trigger();
        QVERIFY(!Main->RunActive());
        QCOMPARE(Main->StatusText(), QStringLiteral("Algorytm został wykonany."));
    }
};

QTEST_MAIN(EditTest)
#include "EditTest.moc"
