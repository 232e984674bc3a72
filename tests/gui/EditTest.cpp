#include "DialogDriver.h"
#include "app/EditorBridge.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QtTest>

class EditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    // The pixel of the work area where drawing point (x, y) is shown.
    QPoint At(int x, int y) const {
        const PointF pixel = Main->Document.View.ToPixel(x, y);
        return QPoint(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(Main->DrawingArea, Qt::LeftButton, keys, at);
    }
    const TBlock& Block(int32_t number) const { return Main->Document.Chart[number]; }

private slots:
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void init() {
        Main = CreateWindows({});
        Main->resize(1032, 700);
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        Main->Commands.New();
    }
    void cleanup() { Main.reset(); }

    void InsertTypeAndLink() {
        Main->Toolbar->ToolButton5->trigger(); // processing block
        Click({100, 100});
        QCOMPARE(Main->Document.Chart.BlockCount, 1);
        QVERIFY(Main->Document.Modified);
        QVERIFY(Main->Toolbar->ToolButton4->isChecked()); // back to select and move
        Main->Menu->Blokwarunkowy1->trigger();
        Click({100, 300});
        QCOMPARE(Block(2).Kind, int32_t{bkDecision});

        Click(At(Block(1).Left + 5, Block(1).Top + 5));
        QCOMPARE(Main->Document.Editor.SelectedBlock, 1);
        auto* memo2 = Main->Tools->findChild<QPlainTextEdit*>("memo2");
        QVERIFY(memo2);
        memo2->setPlainText("a=1\nb=22222222");
        QCOMPARE(Block(1).TextBytes(), "a=1\rb=22222222");
        QVERIFY(Block(1).Width > 50); // the block follows its text

        Click(At(Block(2).Left + Block(2).Width / 2, Block(2).Top + Block(2).Height / 2),
              Qt::ControlModifier);
        QCOMPARE(Block(1).Next, 2);
        QCOMPARE(Main->Document.Editor.SelectedBlock, 2);
    }

    void DeleteKeyRemovesTheSelectedBlock() {
        Main->Toolbar->ToolButton1->trigger();
        Click({100, 100});
        Click(At(Block(1).Left + 5, Block(1).Top + 5));
        Main->DrawingArea->setFocus();
        QTest::keyClick(Main->DrawingArea, Qt::Key_Delete);
        QCOMPARE(Main->Document.Chart.BlockCount, 0);
    }

    void TemplateBuildsACentredFlowchart() {
        Main->Menu->StartKoniec2->trigger();
        QCOMPARE(Main->Document.Chart.BlockCount, 3);
        QCOMPARE(Block(1).Next, 3);
        QCOMPARE(Block(3).Next, 2);
        for (int32_t i = 1; i <= 3; ++i) {
            QCOMPARE(Block(i).Left + Block(i).Width / 2, 1 + (Main->width() - 1) / 2);
        }
    }

    void EditingWaitsForTheRunToEnd() {
        Main->Menu->StartKoniec1->trigger();
        Main->Menu->Uruchomalgorytmiwstrzymaj1->trigger();
        QCOMPARE(Main->Document.Editor.ToolMode, int32_t{tmPan});
        const int32_t left = Block(1).Left;
        QTest::mousePress(Main->DrawingArea, Qt::LeftButton, {},
                          At(Block(1).Left + 5, Block(1).Top + 5));
        QTest::mouseMove(Main->DrawingArea, At(Block(1).Left + 40, Block(1).Top + 5));
        QTest::mouseRelease(Main->DrawingArea, Qt::LeftButton, {},
                            At(Block(1).Left + 40, Block(1).Top + 5));
        QCOMPARE(Block(1).Left, left); // the pan tool moved the view, not the block
        Main->Menu->Zakoczwykonywaniealgorytmu1->trigger();
        QCOMPARE(Main->Document.Editor.ToolMode, int32_t{tmSelect});
    }
};

QTEST_MAIN(EditTest)
#include "EditTest.moc"
