#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QtTest>

class ViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

private slots:
    void init() {
        Main = ShowMainWindow({QStringLiteral(TRELINDO_EXAMPLES "/sortowanie.alg")}, {1000, 700});
        QVERIFY(Main);
    }
    void cleanup() { Main.reset(); }

    void ChoosingAScaleCentresTheDrawing() {
        QComboBox* list = Main->Toolbar().ComboBox971;
        const ViewState& view = Main->Work().View;
        list->setCurrentIndex(2);
        emit list->activated(2); // "50%"
        QCOMPARE(view.Scale, 50.0);
        const int areaWidth = Main->DrawingArea()->width();
        const double left = view.ToPixel(view.ExtentMinX, 0).X;
        const double right = view.ToPixel(view.ExtentMinX + view.ExtentWidth, 0).X;
        QVERIFY(qAbs((left + right) / 2 - areaWidth / 2) <= 1);
    }

    void FitShowsTheWholeDrawing() {
        QComboBox* list = Main->Toolbar().ComboBox971;
        const ViewState& view = Main->Work().View;
        list->setCurrentIndex(0);
        emit list->activated(0); // "Dopasuj"
        QCOMPARE(list->currentText(), QStringLiteral("Dopasuj"));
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
        const struct {
            Command id;
            bool Options::*option;
        } items[] = {
            {Command::OrthogonalLinks, &Options::OrthogonalLinks},
            {Command::ShowBlockNumbers, &Options::ShowBlockNumbers},
        };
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

    void GridStepsComeFromTheMenu() {
        QMenu* grid = Main->Toolbar().RxPopupMenu2;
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
        QCOMPARE(Main->Work().View.GridStep, 1);
        QVERIFY(grid->actions().first()->isChecked());
        QVERIFY(!grid->actions().last()->isChecked());
    }

    void ResizingKeepsZoomAndOrigin() {
        Main->Work().View.Scale = 75;
        Main->Work().View.OriginX = -33;
        Main->resize(900, 650);
        QTest::qWait(20);
        QCOMPARE(Main->Work().View.Scale, 75.0);
        QCOMPARE(Main->Work().View.OriginX, -33);
    }
};

QTEST_MAIN(ViewTest)
#include "ViewTest.moc"
