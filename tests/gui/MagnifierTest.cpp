#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "core/AlgFile.h"
#include "windows/Tlupa.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The bounding box of the green view rectangle in what the window shows.
QRect GreenFrame(QWidget* window) {
    const QImage image = window->grab().toImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 128, 0)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// One column of eight instructions, some fifteen times taller than wide.
QString SaveTallChart(const QTemporaryDir& dir) {
    Flowchart chart;
    for (int32_t i = 1; i <= 8; ++i) {
        TBlock& block = chart.Append();
        block.Kind = bkProcess;
        block.SetTextBytes("a=a+1");
        block.Top = i * 100;
        block.Next = i < 8 ? i + 1 : 0;
    }
    const QString path = dir.filePath(QStringLiteral("tall.alg"));
    return WriteAlgFile(path.toStdString(), chart) == AlgFileStatus::Ok ? path : QString();
}

} // namespace

class MagnifierTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;
    const QPoint PressPoint{300, 200};

    // Zoomed in so that the rectangle lies well inside the window, unclamped.
    void OpenZoomedIn() {
        ViewState& view = Main->Work().View;
        view.Scale = 400;
        view.OriginX = -view.ExtentMinX - view.ExtentWidth / 3;
        view.OriginY = -view.ExtentMinY - view.ExtentHeight / 3;
        Main->Redraw(rmNormal);
        QTest::mousePress(Main->DrawingArea(), Qt::RightButton, {}, PressPoint);
        QVERIFY(Main->Lupa()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(Main->Lupa()));
    }

    QPoint PointerInMagnifier() const {
        return Main->Lupa()->mapFromGlobal(Main->DrawingArea()->mapToGlobal(PressPoint));
    }

private slots:
    void init() {
        Main = ShowMainWindow({QStringLiteral(TRELINDO_EXAMPLES "/sortowanie.alg")}, {1000, 700});
        QVERIFY(Main);
    }
    void cleanup() { Main.reset(); }

    void OpensWithTheRectangleCentreUnderThePointer() {
        const ViewState& view = Main->Work().View;
        OpenZoomedIn();
        const int32_t originX = view.OriginX, originY = view.OriginY;
        const QRect frame = GreenFrame(Main->Lupa());
        QVERIFY(!frame.isEmpty());
        QVERIFY(Main->Lupa()->rect().adjusted(4, 4, -4, -4).contains(frame));
        const QPoint offset = frame.center() - PointerInMagnifier();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        QCOMPARE(view.OriginX, originX);
        QCOMPARE(view.OriginY, originY);
        // The fitted picture keeps the drawing's proportions: 200 wide or 150 tall.
        const QSize size = Main->Lupa()->size();
        QVERIFY(size.width() == 202 || size.height() == 152);
    }

    // Fitted into 200 by 150 alone, it would be a strip ten pixels wide.
    void ATallFlowchartGetsATallPictureShownWhole() {
        QTemporaryDir dir;
        const QString tall = SaveTallChart(dir);
        QVERIFY(!tall.isEmpty());
        Main = ShowMainWindow({tall}, {1000, 700});
        QVERIFY(Main);
        QTest::mousePress(Main->DrawingArea(), Qt::RightButton, {}, PressPoint);
        QVERIFY(QTest::qWaitForWindowExposed(Main->Lupa()));
        const QSize size = Main->Lupa()->size();
        QCOMPARE(size.height(), 452);
        QVERIFY2(size.width() >= 30, qPrintable(QString::number(size.width())));
        // The frame's bottom edge is drawn: the picture is not cut off below.
        const QImage shown = Main->Lupa()->grab().toImage();
        QCOMPARE(shown.pixelColor(size.width() / 2, size.height() - 2), QColor(Qt::black));
    }

    void MovingThePointerDragsTheView() {
        const ViewState& view = Main->Work().View;
        OpenZoomedIn();
        const int32_t originX = view.OriginX, originY = view.OriginY;
        const QRect before = GreenFrame(Main->Lupa());
        const QPoint step(-12, 7);
        QTest::mouseMove(Main->Lupa(), PointerInMagnifier() + step);
        // Magnifier pixels are as many drawing units as the drawing is larger than the picture.
        const double unitsPerPixel = view.ExtentWidth / (Main->Lupa()->width() - 2.0);
        QVERIFY(qAbs(view.OriginX - (originX - step.x() * unitsPerPixel)) <= 2 * unitsPerPixel);
        QVERIFY(qAbs(view.OriginY - (originY - step.y() * unitsPerPixel)) <= 2 * unitsPerPixel);
        const QRect after = GreenFrame(Main->Lupa());
        // Its corners are rounded on their own, so its size may change by a pixel.
        QVERIFY(qAbs(after.width() - before.width()) <= 1);
        QVERIFY(qAbs(after.height() - before.height()) <= 1);
        const QPoint moved = after.center() - before.center();
        QVERIFY2((moved - step).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
    }

    void AButtonClosesIt_data() {
        QTest::addColumn<bool>("press");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left press") << true << Qt::LeftButton;
        QTest::newRow("right release") << false << Qt::RightButton;
    }
    void AButtonClosesIt() {
        QFETCH(bool, press);
        QFETCH(Qt::MouseButton, button);
        const ViewState& view = Main->Work().View;
        OpenZoomedIn();
        const int32_t originX = view.OriginX, originY = view.OriginY;
        if (press) {
            QTest::mousePress(Main->Lupa(), button, {}, PointerInMagnifier());
        } else {
            QTest::mouseRelease(Main->Lupa(), button, {}, PointerInMagnifier());
        }
        QVERIFY(!Main->Lupa()->isVisible());
        QCOMPARE(view.OriginX, originX);
        QCOMPARE(view.OriginY, originY);
        // Closed, it no longer drives the view.
        QTest::mouseMove(Main->Lupa(), PointerInMagnifier() + QPoint(20, 20));
        QCOMPARE(view.OriginX, originX);
    }
};

QTEST_MAIN(MagnifierTest)
#include "MagnifierTest.moc"
