/*
 * Checks the settings that last from one start to the next. A SavedSettings value is written and
 * read back through PersistedSettings, and damaged entries in a hand-written file fall back to
 * their defaults one field at a time. The recent files, the zoom, the interface scale, projector
 * mode and the side-window places are checked by building windows with CreateWindows or
 * ShowMainWindow, using their menu items, closing the main window and loading the settings again.
 * Tests that pass a path use a file inside Dir, which cleanup removes after each test. Tests that
 * build PersistedSettings with no path rely on the order: save, build the windows, close, load.
 */
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/PersistedSettings.h"
#include "app/RecentFilesMenu.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "windows/Tcode.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

// Settings kept between starts, the recent files and the return to the defaults.
class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Path of the settings file for the tests that pass a path. It lies inside Dir, so it
    // disappears with the test object, and cleanup deletes it between test functions.
    QString File() const { return Dir.filePath(QStringLiteral("trelindo.conf")); }

    // TRELINDO_EXAMPLES is a string macro joined to "/" at compile time, so Example("suma.alg")
    // gives that folder followed by "/suma.alg".
    static QString Example(const char* name) {
        return QStringLiteral(TRELINDO_EXAMPLES "/") + QLatin1String(name);
    }

    // setCurrentIndex alone does not emit activated, the signal for a user's choice, so it is
    // emitted by hand for the window to react as if the user had picked the entry. If QVERIFY
    // fails, it returns only from this helper.
    static void ChooseZoom(Tmain& main, const QString& text) {
        QComboBox* list = main.Toolbar().ComboBox971;
        const int item = list->findText(text);
        QVERIFY(item >= 0);
        list->setCurrentIndex(item);
        emit list->activated(item);
    }

    // The zoom list, the scale in force, and the Start block wholly inside the work area.
    static void VerifyShownAt(Tmain& main, int percent) {
        // The combo text is the percent followed by a percent sign, so 150 gives "150%". The
        // view's Scale holds the same number as a percentage, 150.0, not as a factor.
        QCOMPARE(main.Toolbar().ComboBox971->currentText(), QString::number(percent) + "%");
        const ViewState& view = main.Work().View;
        QCOMPARE(view.Scale, double(percent));
        const Flowchart& chart = main.Work().Chart();
        // Blocks are indexed from 1 up to Count inclusive. Each Start block is mapped corner by
        // corner from chart units to pixels through the current view, so a zoom or scroll that
        // pushes it partly out of the drawing area fails with its pixel position in the message.
        for (int32_t i = 1; i <= chart.Count(); ++i) {
            const TBlock& b = chart[i];
            if (b.Kind == bkStart) {
                const PointF topLeft = view.ToPixel(b.Left, b.Top);
                const PointF bottomRight = view.ToPixel(b.Left + b.Width, b.Top + b.Height);
                const QRectF start(QPointF(topLeft.X, topLeft.Y),
                                   QPointF(bottomRight.X, bottomRight.Y));
                QVERIFY2(QRectF(main.DrawingArea()->rect()).contains(start),
                         qPrintable(
                             QStringLiteral("Start at %1, %2").arg(start.left()).arg(start.top())));
            }
        }
    }

private slots:
    void initTestCase() {
        // QTEST_MAIN makes a QApplication here, so the cast succeeds. The configuration is applied
        // once, before the first test function.
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    // Runs after every test function, so a file written by one test is never read by the next.
    // Settings stored at the location PersistedSettings uses without a path are not touched here.
    void cleanup() { QFile::remove(File()); }

    // Every field is moved off its default, including a negative initial value, a window place
    // with a negative x and a dock layout holding a zero byte and a 0xff byte. A round trip that
    // dropped or altered any one of them breaks the equality below.
    void WrittenSettingsComeBack() {
        SavedSettings changed;
        changed.Opts.InitialValue = -7;
        changed.Opts.DynamicArrays = false;
        changed.Opts.HighlightBlocks = false;
        changed.Opts.ShowNodes = false;
        changed.StepDelay = 55;
        changed.GridStep = 20;
        changed.ZoomPercent = 50;
        changed.InterfaceScale = 150;
        changed.Run = WindowPlace{QPoint(300, 40), true};
        changed.Code = WindowPlace{QPoint(-20, 70), false};
        changed.CodeChoice = CodeLanguage::Pascal;
        changed.DockWindows = true;
        // The length 8 is given because the data starts with a zero byte; read as a plain C string
        // it would be empty. The eight bytes are the zero, 0xff, a space and the five letters.
        changed.DockLayout = QByteArray("\0\xff docks", 8);
        PersistedSettings(File()).Save(changed);
        QVERIFY(PersistedSettings(File()).Load() == changed);
        // A file that does not exist loads as a default-constructed SavedSettings rather than
        // failing.
        QVERIFY(PersistedSettings(Dir.filePath(QStringLiteral("none.conf"))).Load() ==
                SavedSettings{});
    }

    // The file mixes a number too large, values of the wrong type, numbers the loader does not
    // accept, unknown names and a line of control bytes. The bad entries must take their defaults,
    // while the good entries next to them, highlightBlocks=false and zoom=50, are kept.
    void DamagedValuesGiveTheirDefaults() {
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[options]\ninitialValue=99999999999\ndynamicArrays=maybe\n"
            "highlightBlocks=false\n[run]\nstepDelay=-3\n[view]\ngridStep=11\nzoom=50\n"
            "[interface]\nscale=175\n"
            "[analysisWindow]\nx=12\ny=abc\n[code]\nlanguage=cobol\n[windows]\ndocked=maybe\n"
            "\x01\x02 garbage line\n");
        file.close();
        const SavedSettings loaded = PersistedSettings(File()).Load();
        const SavedSettings defaults;
        QCOMPARE(loaded.Opts.InitialValue, defaults.Opts.InitialValue);
        QCOMPARE(loaded.Opts.DynamicArrays, defaults.Opts.DynamicArrays);
        QCOMPARE(loaded.Opts.HighlightBlocks, false); // a good value beside bad ones stays
        QCOMPARE(loaded.StepDelay, defaults.StepDelay);
        QCOMPARE(loaded.GridStep, defaults.GridStep);
        QCOMPARE(loaded.ZoomPercent, 50);
        QCOMPARE(loaded.InterfaceScale, defaults.InterfaceScale);
        // The [analysisWindow] section has a readable x but y=abc, and Run stays empty: a place is
        // not kept half read.
        QVERIFY(!loaded.Run);
        QCOMPARE(loaded.CodeChoice, defaults.CodeChoice);
        QCOMPARE(loaded.DockWindows, defaults.DockWindows);
    }

    // The list is saved through one PersistedSettings object and read through a fresh one, so it
    // must reach the file, with the order of the paths kept.
    void RecentListIsKept() {
        PersistedSettings settings(File());
        settings.SaveRecent({"/a.alg", "/b.alg"});
        QCOMPARE(PersistedSettings(File()).LoadRecent(),
                 (std::vector<std::string>{"/a.alg", "/b.alg"}));
    }

    // The window with the settings of the user's own folder, which the test run empties.
    void OpenedFilesAreListedNewestFirstAndMissingOnesCannotBeChosen() {
        QTemporaryDir files;
        const QString first = files.filePath(QStringLiteral("pierwszy.alg"));
        const QString second = files.filePath(QStringLiteral("drugi.alg"));
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), first));
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), second));
        // The first file comes in as a command-line parameter and the second through the Open
        // command. The newest one opened is listed first.
        auto main = CreateWindows({first});
        main->Commands().OpenDocumentFile(second.toStdString());
        QCOMPARE(main->RecentMenu().Files().Paths(),
                 (std::vector<std::string>{second.toStdString(), first.toStdString()}));
        // The first file is deleted after it was listed. The menu is rebuilt on aboutToShow,
        // emitted here by hand, and the missing file's entry is disabled there rather than
        // removed.
        QFile::remove(first);
        QMenu* menu = main->Menu().Ostatnio1;
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        // The text of an entry may carry something before the path, hence endsWith. The clear
        // command is taken as the menu's last action.
        QVERIFY(items.size() >= 4);
        QVERIFY(items[0]->text().endsWith(second));
        QVERIFY(items[0]->isEnabled());
        QVERIFY2(!items[1]->isEnabled(), "the file is gone");
        items.last()->trigger(); // "Wyczyść listę"
        QVERIFY(main->RecentMenu().Files().Paths().empty());
    }

    // The code window is made when first opened; a session that never opened it keeps what the
    // last one remembered, and the window made later starts from it.
    void UnopenedCodeWindowKeepsItsPlaceAndLanguage() {
        // A hidden code-window place and Pascal are saved, then a session is opened and closed
        // without ever showing the code window. Closing must write these values back unchanged,
        // not the window's defaults.
        SavedSettings remembered;
        remembered.Code = WindowPlace{QPoint(40, 50), false};
        remembered.CodeChoice = CodeLanguage::Pascal;
        PersistedSettings().Save(remembered);
        QVERIFY(CreateWindows({})->close());
        const SavedSettings kept = PersistedSettings().Load();
        QVERIFY(kept.Code == remembered.Code);
        QCOMPARE(kept.CodeChoice, CodeLanguage::Pascal);

        // The Windows menu is enabled by hand so that its item can be triggered with no document
        // open. Triggering it makes the code window from the remembered place and language.
        const auto main = CreateWindows({});
        main->Menu().Okna->SetEnabled(true);
        main->Item(Command::CodeWindow)->trigger();
        QVERIFY(main->Code()->isVisible());
        QCOMPARE(main->Code()->Language(), CodeLanguage::Pascal);
        QCOMPARE(main->Code()->frameGeometry().topLeft(), QPoint(40, 50));
        QVERIFY(main->close());
        // The same point comes back, now marked as shown, because the window was open when the
        // session closed.
        QVERIFY(PersistedSettings().Load().Code == (WindowPlace{QPoint(40, 50), true}));
    }

    // However a flowchart comes into the window, it starts at the remembered zoom, from its
    // top-left corner, so that Start shows.
    void RememberedZoomShowsEveryFlowchart_data() {
        // The rows cover the command-line parameter, Open with nothing before it, Open after
        // another file, and a new flowchart. An empty "opened" means no Open call is made.
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("opened");
        const QString tall = Example("sortowanie.alg");
        QTest::newRow("named on the command line") << QStringList{tall} << QString();
        QTest::newRow("opened in the window") << QStringList() << tall;
        QTest::newRow("opened after another") << QStringList{Example("suma.alg")} << tall;
        QTest::newRow("a new one") << QStringList() << QString();
    }
    void RememberedZoomShowsEveryFlowchart() {
        QFETCH(QStringList, parameters);
        QFETCH(QString, opened);
        SavedSettings remembered;
        // Saving 150 percent first means every row must show the remembered zoom rather than the
        // default 100.
        remembered.ZoomPercent = 150;
        PersistedSettings().Save(remembered);
        const auto main = ShowMainWindow(parameters, {1000, 700});
        QVERIFY(main);
        // Open runs when a file is named. New runs only when there is neither a parameter nor a
        // file, so the command-line row checks the document opened at start.
        if (!opened.isEmpty()) {
            main->Commands().OpenDocumentFile(opened.toStdString());
        } else if (parameters.isEmpty()) {
            main->Commands().New();
        }
        VerifyShownAt(*main, 150);
    }

    // The zoom chosen while working goes on to the next flowchart and into the settings.
    void ChosenZoomIsKept() {
        // Choosing 75% and then opening another example checks that the choice survives the Open.
        // Closing writes it to the settings, so the loaded ZoomPercent is 75.
        const auto main = ShowMainWindow({Example("suma.alg")}, {1000, 700});
        QVERIFY(main);
        ChooseZoom(*main, QStringLiteral("75%"));
        main->Commands().OpenDocumentFile(Example("sortowanie.alg").toStdString());
        VerifyShownAt(*main, 75);
        QVERIFY(main->close());
        QCOMPARE(PersistedSettings().Load().ZoomPercent, 75);
    }

    // A new interface size waits for the next start, as the notice says; it is remembered, and
    // a start with projector mode remembered shows the drawing enlarged from the first.
    void InterfaceSizeAndProjectorModeAreKept() {
        // Only projector mode is saved. At start the view scale is 150.0 while the 100
        // interface-scale item stays checked, so projector mode enlarges the drawing alone.
        SavedSettings remembered;
        remembered.Opts.Projector = true;
        PersistedSettings().Save(remembered);
        {
            const auto main = ShowMainWindow({Example("suma.alg")}, {1000, 700});
            QVERIFY(main);
            QCOMPARE(main->Work().View.Scale, 150.0);
            QVERIFY(main->Item(Command::Projector)->isChecked());
            QVERIFY(main->Item(Command::InterfaceScale100)->isChecked());
            QString notice;
            // Catches the message box raised by the scale change, keeps its text and closes it
            // with Escape so that trigger can return. The text is then checked for a fixed phrase.
            WhenDialogOpens([&notice](QWidget* dialog) {
                notice = qobject_cast<QMessageBox*>(dialog)->text();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            main->Item(Command::InterfaceScale150)->trigger();
            QVERIFY(notice.contains(QStringLiteral("następnego uruchomienia")));
            // The new item is checked at once, although the size applies only after a restart;
            // closing saves 150.
            QVERIFY(main->Item(Command::InterfaceScale150)->isChecked());
            QVERIFY(!main->Item(Command::InterfaceScale100)->isChecked());
            QVERIFY(main->close());
        }
        QCOMPARE(PersistedSettings().Load().InterfaceScale, 150);
        QVERIFY(PersistedSettings().Load().Opts.Projector);
    }

    void ToolsWindowComesBackWhereItWasLeft_data() {
        QTest::addColumn<QStringList>("parameters");
        QTest::newRow("without a file") << QStringList();
        QTest::newRow("with a file") << QStringList{Example("suma.alg")};
    }
    void ToolsWindowComesBackWhereItWasLeft() {
        QFETCH(QStringList, parameters);
        const QPoint place(230, 140);
        // Default settings are saved first, so a place left by an earlier test cannot count.
        PersistedSettings().Save(SavedSettings{});
        {
            const auto main = ShowMainWindow({Example("suma.alg")}, {1000, 700});
            QVERIFY(main);
            QCoreApplication::processEvents(); // the window is placed once laid out
            // The window must not already start at the target point; otherwise the later match
            // would not prove that the place was saved.
            QVERIFY(main->Tools()->frameGeometry().topLeft() != place);
            main->Tools()->move(place);
            QVERIFY(main->close());
        }
        // The second session starts with or without a file. Without one, New is called before the
        // tools window is checked, and it must come back at the moved point either way.
        const auto main = ShowMainWindow(parameters, {1000, 700});
        QVERIFY(main);
        QCoreApplication::processEvents();
        if (parameters.isEmpty()) {
            main->Commands().New();
        }
        QVERIFY(main->Tools()->isVisible());
        QCOMPARE(main->Tools()->frameGeometry().topLeft(), place);
    }

    // Both option items start checked, so triggering them turns them off. Restoring the defaults
    // must check them again, bring the delay from 70 back to 20 and the grid step from 20 back to
    // 1.
    void DefaultsComeBackAtTheUsersWish() {
        auto main = CreateWindows({});
        main->Item(Command::HighlightBlocks)->trigger();
        main->Item(Command::DynamicArrays)->trigger();
        main->Run()->SetStepDelay(70);
        main->Toolbar().RxPopupMenu2->actions().last()->trigger(); // "20"
        QCOMPARE(main->Work().View.GridStep, 20);
        main->Item(Command::RestoreDefaults)->trigger();
        QVERIFY(main->Choices().Current() == Options{});
        QVERIFY(main->Item(Command::HighlightBlocks)->isChecked());
        QVERIFY(main->Item(Command::DynamicArrays)->isChecked());
        QCOMPARE(main->Run()->StepDelay(), 20);
        QCOMPARE(main->Work().View.GridStep, 1);
    }
};

// Creates the QApplication and runs each private slot as a test, feeding every _data function's
// rows to its test. The included .moc supplies the code for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
