/*
 * Sets up the application with a dark palette and opens the main window on the example suma.alg.
 * It then checks that the menu bar, the side windows and a notice dialog are drawn dark, while the
 * flowchart's drawing stays white.
 */
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "windows/ExerciseWindow.h"
#include "windows/MessageDialogs.h"
#include "windows/Tcode.h"
#include "windows/TinputEdit.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QMenuBar>
#include <QtTest>

// A desktop with a dark scheme: the menus, the side windows and the dialogs take it, the
// drawing keeps its white paper.
class DarkSchemeTest : public QObject {
    Q_OBJECT

    static bool Dark(const QWidget& widget) {
        // Dark means a background with lightness below 100 and a foreground above 180. The palette
        // below gives backgrounds of 53 or 35 against text of 230.
        const QPalette& p = widget.palette();
        return p.color(widget.backgroundRole()).lightness() < 100 &&
               p.color(widget.foregroundRole()).lightness() > 180;
    }

private slots:
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        // The palette is built from one colour; then the base colour and the three text colours
        // are set apart from it.
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }

    void WindowsTakeTheSchemeAndThePaperStaysWhite() {
        const auto main =
            ShowMainWindow({QStringLiteral(TRELINDO_EXAMPLES "/suma.alg")}, {1000, 700});
        QVERIFY(main);
        const std::pair<const char*, QWidget*> windows[] = {
            {"menu bar", main->menuBar()}, {"tools", main->Tools()},
            {"analysis", main->Run()},     {"code", main->Code()},
            {"input", main->InputEdit()},  {"exercise", main->Exercise()},
        };
        for (const auto& [name, window] : windows) {
            QVERIFY2(Dark(*window), name);
        }
        bool noticeDark = false;
        // The handler is set before the notice is shown. It records whether the dialog is dark and
        // closes it with Escape.
        WhenDialogOpens([&noticeDark](QWidget* dialog) {
            noticeDark = Dark(*dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        MessageDialogs::ShowNotice(QStringLiteral("Próba"), QStringLiteral("Tekst."));
        QVERIFY(noticeDark);
        // Pixel (1,1) of the drawing must stay white under the dark scheme.
        QCOMPARE(main->ScreenBitmap().pixelColor(1, 1), QColor(Qt::white));
    }
};

QTEST_MAIN(DarkSchemeTest)
#include "DarkSchemeTest.moc"
