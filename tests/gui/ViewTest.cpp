/*
 * Opens the main window on an example chart at 1000×700 and checks what the view shows: the zoom
 * list and its "Dopasuj" item, the drawing options in the menu, projector mode, toolbar icons at
 * several pixel ratios, the grid menu, and resizing. Each test gets its own window, because init
 * builds one before every test function and cleanup destroys it after, so no test sees another's
 * zoom, options or fonts. The tests change the window through its widgets and actions, then read
 * the live ViewState and the screen bitmap.
 */
#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "app/ToolbarIcons.h"
#include "app/WorkArea.h"
#include "windows/Tcode.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTextEdit>
#include <QtTest>

class ViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

private slots:
    // The window is reloaded here rather than once per class, so a scale or option left set by one
    // test cannot leak into the next.
    void init() {
        Main = ShowMainWindow({QStringLiteral(TRELINDO_EXAMPLES "/sortowanie.alg")}, {1000, 700});
        QVERIFY(Main);
    }
    void cleanup() { Main.reset(); }

    void ChoosingAScaleCentresTheDrawing() {
        QComboBox* list = Main->Toolbar().ComboBox971;
        const ViewState& view = Main->Work().View;
        list->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which is the signal the window reacts to, so
        // the test emits it by hand as a user's choice would.
        emit list->activated(2); // "50%"
        QCOMPARE(view.Scale, 50.0);
        const int areaWidth = Main->DrawingArea()->width();
        const double left = view.ToPixel(view.ExtentMinX, 0).X;
        const double right = view.ToPixel(view.ExtentMinX + view.ExtentWidth, 0).X;
        // The midpoint of the drawing's left and right edges in pixels must be within one pixel of
        // the area's middle. For an area 800 wide, that midpoint must lie between 399 and 401.
        QVERIFY(qAbs((left + right) / 2 - areaWidth / 2) <= 1);
    }

    void FitShowsTheWholeDrawing() {
        QComboBox* list = Main->Toolbar().ComboBox971;
        const ViewState& view = Main->Work().View;
        list->setCurrentIndex(0);
        emit list->activated(0); // "Dopasuj"
        QCOMPARE(list->currentText(), QStringLiteral("Dopasuj"));
        // The check relies on the example chart not fitting the drawing area at 100%, so fitting
        // must shrink it.
        QVERIFY(view.Scale < 100.0);
        const PointF bottomRight =
            view.ToPixel(view.ExtentMinX + view.ExtentWidth, view.ExtentMinY + view.ExtentHeight);
        QVERIFY(bottomRight.X <= Main->DrawingArea()->width());
        QVERIFY(bottomRight.Y <= Main->DrawingArea()->height());
        // Ten units from the corner, give or take the rounding of the origin.
        QVERIFY(qAbs(view.ToPixel(view.ExtentMinX, view.ExtentMinY).X - 10 * view.Scale / 100) <=
                0.5);
    }

    // Each drawing option redraws at once, and switched off again gives the drawing back.
    void DrawingOptionsComeFromTheMenu() {
        // Pairs each menu command with a pointer to the Options flag it should set, so one loop
        // can read either flag through .* on the current options.
        const struct {
            Command id;
            bool Options::*option;
        } items[] = {
            {Command::OrthogonalLinks, &Options::OrthogonalLinks},
            {Command::ShowBlockNumbers, &Options::ShowBlockNumbers},
        };
        // The bitmap is taken once, so the second item is also compared with the untouched drawing
        // and any trace left by the first item fails the test.
        const QImage before = Main->ScreenBitmap();
        for (const auto& item : items) {
            QAction* check = Main->Item(item.id);
            QVERIFY(check->isCheckable() && !check->isChecked());
            check->trigger();
            QVERIFY(Main->Choices().Current().*item.option);
            QVERIFY(Main->ScreenBitmap() != before);
            check->trigger();
            QVERIFY(!(Main->Choices().Current().*item.option));
            QCOMPARE(Main->ScreenBitmap(), before);
        }
    }

    // On the screen alone: everything half as large again while the zoom list still names the
    // chosen zoom, the side windows' fonts alike; switched off, all is as it was.
    void ProjectorModeEnlargesTheScreenAndTheSideWindows() {
        QAction* item = Main->Item(Command::Projector);
        QVERIFY(item->isCheckable() && !item->isChecked());
        const ViewState& view = Main->Work().View;
        const QImage before = Main->ScreenBitmap();
        const int toolsFont = Main->Tools()->font().pixelSize();
        // The code window's font is read through QFontInfo because QFont::pixelSize returns -1 for
        // a font whose size was given in points.
        const auto codeFontNow = [this] {
            return QFontInfo(Main->Code()->findChild<QTextEdit*>()->font()).pixelSize();
        };
        const int codeFont = codeFontNow();
        item->trigger();
        QVERIFY(Main->Choices().Current().Projector);
        // The scale is 1.5 times the chosen one while the list still shows "100%", so the
        // enlargement never appears as a list choice.
        QCOMPARE(view.Scale, 150.0);
        QCOMPARE(Main->Toolbar().ComboBox971->currentText(), QStringLiteral("100%"));
        QCOMPARE(Main->Tools()->font().pixelSize(), qRound(toolsFont * 1.5));
        QVERIFY(codeFontNow() > codeFont);
        QVERIFY(Main->ScreenBitmap() != before);
        QComboBox* list = Main->Toolbar().ComboBox971;
        const int half = list->findText(QStringLiteral("50%"));
        list->setCurrentIndex(half);
        emit list->activated(half);
        // Choosing 50% under projector mode gives 50 × 1.5 = 75.
        QCOMPARE(view.Scale, 75.0);
        QCOMPARE(list->currentText(), QStringLiteral("50%"));
        // Going back to 100% before switching projector mode off lets the final scale and bitmap
        // be compared with the starting ones.
        emit list->activated(list->findText(QStringLiteral("100%")));
        item->trigger();
        QCOMPARE(view.Scale, 100.0);
        QCOMPARE(Main->Tools()->font().pixelSize(), toolsFont);
        QCOMPARE(codeFontNow(), codeFont);
        QCOMPARE(Main->ScreenBitmap(), before);
    }

    // Every interface scale gets pictures drawn for its own pixels, never a blurred copy.
    void ToolbarIconsAreDrawnAtEveryScale() {
        const QIcon icon = MakeToolbarIcon(ToolbarIcon::Decision);
        for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
            // Asks for 24×24 logical pixels at each device pixel ratio, so the image must have 24
            // × ratio physical pixels; at 1.25 that is 30×30.
            const QImage drawn = icon.pixmap(QSize(24, 24), ratio).toImage();
            QCOMPARE(drawn.size(), QSize(qRound(24 * ratio), qRound(24 * ratio)));
            // The diamond's outline crosses the middle row near the left edge at every size.
            const int middle = drawn.height() / 2;
            int inked = 0;
            // Only the left third of the middle row is scanned; at ratio 1.5 that is row 18,
            // columns 0 to 11.
            for (int x = 0; x < drawn.width() / 3; ++x) {
                inked += qAlpha(drawn.pixel(x, middle)) > 128 ? 1 : 0;
            }
            QVERIFY2(inked > 0, qPrintable(QString::number(ratio)));
        }
    }

    void GridStepsComeFromTheMenu() {
        QMenu* grid = Main->Toolbar().RxPopupMenu2;
        // Triggers every action whose text matches exactly; with no match nothing happens, and the
        // compare that follows fails.
        const auto choose = [grid](const QString& caption) {
            for (QAction* item : grid->actions()) {
                if (item->text() == caption) {
                    item->trigger();
                }
            }
        };
        choose("20");
        QCOMPARE(Main->Work().View.GridStep, 20);
        choose("Brak");
        // "Brak" leaves a grid step of 1.
        QCOMPARE(Main->Work().View.GridStep, 1);
        QVERIFY(grid->actions().first()->isChecked());
        QVERIFY(!grid->actions().last()->isChecked());
    }

    void ResizingKeepsZoomAndOrigin() {
        // The view is set directly, not through the list, so the test shows that a resize keeps
        // whatever scale and origin it finds.
        Main->Work().View.Scale = 75;
        Main->Work().View.OriginX = -33;
        Main->resize(900, 650);
        // The wait lets the resize and layout events be delivered before the view is read.
        QTest::qWait(20);
        QCOMPARE(Main->Work().View.Scale, 75.0);
        QCOMPARE(Main->Work().View.OriginX, -33);
    }
};

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(ViewTest)
#include "ViewTest.moc"
