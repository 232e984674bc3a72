/*
 * Drives the main window through a document's whole life: the files given at start, New, Open,
 * Save As, switching, closing, the tabs, the start page, a pipe and closing the window. Each test
 * builds its own window with CreateWindows and checks the result through the title, the menu's
 * document entries, the tabs and the flowchart's block count. Any step that opens a question or a
 * file dialog is preceded by WhenDialogOpens, because the dialog runs its own event loop and the
 * triggering call returns only after the registered action has answered it. Example files are
 * copied into temporary folders before a test could save them.
 */
#include "DialogDriver.h"
#include "PipeFeeder.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "windows/Tcode.h"
#include "windows/Trun.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// The examples folder comes from a compile-time macro; tests read from it and, when saving may
// happen, work on copies.
const QString Examples = QStringLiteral(TRELINDO_EXAMPLES);

// One string per action of the Okna1 menu, marked "[x] " when checked, so a comparison shows both
// the order of the documents and which one is current, e.g. {"[ ] a.alg", "[x] b.alg"} for two
// documents with the second shown.
QStringList DocumentItems(const Tmain& main) {
    QStringList items;
    for (const QAction* item : main.Menu().Okna1->actions()) {
        items << (item->isChecked() ? "[x] " : "[ ] ") + item->text();
    }
    return items;
}

// Samples every second pixel of the top-left region, x up to 298 and y up to 398, and returns at
// the first one that is not pure white.
bool HasDrawing(const QImage& bitmap) {
    for (int y = 0; y < 400; y += 2) {
        for (int x = 0; x < 300; x += 2) {
            if (bitmap.pixel(x, y) != qRgb(255, 255, 255)) {
                return true;
            }
        }
    }
    return false;
}

// Typed as a user would: the dialog's own choice of a file may still be loading its folder.
void TypeFileName(QFileDialog* dialog, const QString& path) {
    // Found by object name; when the dialog has no child of that name the QVERIFY reports a
    // failure.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(path);
}

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test, on the application object that QTEST_MAIN created.
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // Two files are given but only the first is opened: the list holds a single checked entry, and
    // its nine blocks are the first file's.
    void StartedWithAnAlgorithmFileOpensIt() {
        const QString file = Examples + "/suma.alg";
        const auto main = CreateWindows({file, Examples + "/odliczanie.alg"});
        QCOMPARE(main->windowTitle(), "Trelindo - " + file);
        QCOMPARE(DocumentItems(*main), QStringList{"[x] " + file});
        QCOMPARE(main->Work().Chart().Count(), 9);
        QVERIFY(!main->Work().Document.Modified());
        QVERIFY(main->Panel1()->isVisibleTo(main.get()));
        QVERIFY(main->Item(Command::Save)->isEnabled());
        QVERIFY(HasDrawing(main->ScreenBitmap()));
    }

    // The current folder is changed only around CreateWindows and put back at once, so later tests
    // resolve paths as before; the title then shows that the name was not made absolute.
    void ARelativeNameIsKeptAsGiven() {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(Examples);
        const auto main = CreateWindows({"odliczanie.alg"});
        QDir::setCurrent(previous);
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo - odliczanie.alg"));
    }

    // The text file holds no algorithm, so starting with it shows a notice and leaves the window
    // without a document.
    void StartedWithAnotherFileShowsTheNoticeAndOpensNothing() {
        QTemporaryDir dir;
        QFile text(dir.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("hello");
        text.close();
        QString notice;
        // Captured by reference: the action runs inside the message box's loop during
        // CreateWindows, so the notice is filled before that call returns.
        WhenDialogOpens([&notice](QWidget* dialog) {
            notice = dialog->windowTitle() + ": " + qobject_cast<QMessageBox*>(dialog)->text();
            dialog->close();
        });
        const auto main = CreateWindows({text.fileName()});
        QCOMPARE(
            notice,
            QStringLiteral(
                "Błąd pliku: Wybrany plik nie zawiera algorytmu.\nPlik nie został utworzony za "
                "pomocą tego programu. "));
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo"));
        QVERIFY(!main->Documents().IsOpen());
    }

    // The menu item and the toolbar button do the same; the first, unchanged placeholder is closed
    // by the second New, so only the newest name, numbered 2, is listed.
    void NewNamesTheFirstPlaceholder() {
        const auto main = CreateWindows({});
        main->Item(Command::New)->trigger();
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo - Nowy algorytm1"));
        QCOMPARE(DocumentItems(*main), QStringList{"[x] Nowy algorytm1"});
        QVERIFY(main->Menu().Uruchom1->menuAction()->isEnabled());
        main->Button(Command::New)->trigger();
        QCOMPARE(DocumentItems(*main), QStringList{"[x] Nowy algorytm2"});
    }

    void OpenSwitchAndClose() {
        const auto main = CreateWindows({});
        main->show();
        QTemporaryDir dir; // saving goes here, never into the examples
        const QString sum = dir.filePath("suma.alg");
        const QString countdown = dir.filePath("odliczanie.alg");
        QVERIFY(QFile::copy(Examples + "/suma.alg", sum));
        QVERIFY(QFile::copy(Examples + "/odliczanie.alg", countdown));

        // Checks the open dialog's object name and filters, then chooses the copy by typing its
        // path.
        WhenDialogOpens([sum](QWidget* dialog) {
            auto* od1 = qobject_cast<QFileDialog*>(dialog);
            QCOMPARE(od1->objectName(), QStringLiteral("od1"));
            QCOMPARE(od1->nameFilters(),
                     (QStringList{"Pliki z algorytmem (*.alg)", "Wszystkie pliki (*)"}));
            TypeFileName(od1, sum);
            static_cast<QDialog*>(od1)->accept(); // the file dialog checks the choice
        });
        main->Item(Command::Open)->trigger();
        QCOMPARE(DocumentItems(*main), QStringList{"[x] " + sum});

        // A changed flowchart saved first keeps its entry; the opened file gets a new one.
        main->Work().Document.SetModified(true);
        // Alt+N answers the save question without saving; the dropped document leaves no entry, so
        // only the opened file is listed.
        WhenDialogOpens(
            [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier); });
        main->Commands().OpenDocumentFile(countdown.toStdString());
        QCOMPARE(DocumentItems(*main), QStringList{"[x] " + countdown});

        main->Commands().New();
        main->Commands().OpenDocumentFile(
            sum.toStdString()); // takes over the unchanged placeholder
        // Marked changed so that New asks; Return picks the default button and the saved file
        // keeps its entry beside the new placeholder.
        main->Work().Document.SetModified(true);
        WhenDialogOpens(
            [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }); // Tak: save
        main->Commands().New();
        QCOMPARE(DocumentItems(*main), (QStringList{"[ ] " + sum, "[x] Nowy algorytm1"}));

        main->Menu().Okna1->actions().first()->trigger(); // unchanged placeholder: switching closes
                                                          // it
        QCOMPARE(DocumentItems(*main), QStringList{"[x] " + sum});
        // Nine blocks show that the flowchart of the saved file, not the placeholder's, is in the
        // window again.
        QCOMPARE(main->Work().Chart().Count(), 9);

        // Both extra windows are shown first so that Close can be seen hiding them.
        main->Run()->show();
        main->Code()->show();
        main->Item(Command::Close)->trigger();
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo"));
        QVERIFY(DocumentItems(*main).isEmpty());
        QVERIFY(!main->Run()->isVisible());
        QVERIFY(!main->Code()->isVisible());
        QVERIFY(!main->Item(Command::Save)->isEnabled());
        QVERIFY(!main->Menu().Okna1->menuAction()->isEnabled());
    }

    // The tabs are the document list: they follow New, Open, Close and the modified state, and
    // a click, a drag or a close box acts on the list.
    void TabsFollowTheDocumentList() {
        const auto main = CreateWindows({});
        main->show();
        auto* tabs = main->findChild<QTabBar*>(QStringLiteral("DocumentTabs"));
        QVERIFY(tabs);
        // Reads the tabs like DocumentItems reads the menu, with "[x] " for the current tab, so
        // both lists compare the same way.
        const auto tabTexts = [tabs] {
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i) {
                texts << (i == tabs->currentIndex() ? "[x] " : "[ ] ") + tabs->tabText(i);
            }
            return texts;
        };
        // With no document there are no tabs and the bar stays hidden.
        QVERIFY(!tabs->isVisible());
        QTemporaryDir dir;
        const QString sum = dir.filePath("suma.alg");
        const QString countdown = dir.filePath("odliczanie.alg");
        QVERIFY(QFile::copy(Examples + "/suma.alg", sum));
        QVERIFY(QFile::copy(Examples + "/odliczanie.alg", countdown));

        main->Commands().OpenDocumentFile(sum.toStdString());
        QVERIFY(tabs->isVisible());
        // A tab shows only the file name; the full path is in its tooltip.
        QCOMPARE(tabTexts(), QStringList{"[x] suma.alg"});
        QCOMPARE(tabs->tabToolTip(0), sum);
        main->Work().Document.SetModified(true);
        // Return saves the changed document, which then keeps its tab when the next file opens.
        WhenDialogOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        main->Commands().OpenDocumentFile(countdown.toStdString());
        QCOMPARE(tabTexts(), (QStringList{"[ ] suma.alg", "[x] odliczanie.alg"}));

        // Selecting all and duplicating changes the document, which adds "*" to its tab and to the
        // title.
        main->Item(Command::SelectAll)->trigger();
        main->Item(Command::Duplicate)->trigger();
        QCOMPARE(tabTexts(), (QStringList{"[ ] suma.alg", "[x] odliczanie.alg*"}));
        QVERIFY(main->windowTitle().endsWith('*'));

        // Changes dropped, the document left keeps its tab.
        WhenDialogOpens(
            [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier); });
        // Choosing a tab switches documents, which asks about the unsaved changes first; the
        // answer registered above drops them.
        tabs->setCurrentIndex(0);
        QCOMPARE(tabTexts(), (QStringList{"[x] suma.alg", "[ ] odliczanie.alg"}));
        QCOMPARE(main->Work().Chart().Count(), 9);

        // Dragging a tab reorders the document list itself, so the menu's order follows.
        tabs->moveTab(0, 1);
        QCOMPARE(DocumentItems(*main), (QStringList{"[ ] " + countdown, "[x] " + sum}));
        QCOMPARE(tabTexts(), (QStringList{"[ ] odliczanie.alg", "[x] suma.alg"}));

        // The close box of the first tab, now the unchanged countdown, closes it with no question.
        auto* closeBox = tabs->tabButton(0, QTabBar::RightSide);
        QVERIFY(closeBox);
        QTest::mouseClick(closeBox, Qt::LeftButton);
        QCOMPARE(DocumentItems(*main), QStringList{"[x] " + sum});
        QCOMPARE(tabTexts(), QStringList{"[x] suma.alg"});

        main->Item(Command::Close)->trigger();
        QCOMPARE(tabs->count(), 0);
        QVERIFY(!tabs->isVisible());
    }

    // With no document, the drawing area offers a new flowchart, a file, the recent files and
    // the examples; the help covers it and gives it back.
    void StartPageOffersTheFirstStep() {
        const auto main = CreateWindows({});
        main->show();
        auto* start = main->findChild<QWidget*>(QStringLiteral("StartPage"));
        QVERIFY(start);
        QVERIFY(start->isVisible());
        // Returns the first visible push button with exactly that caption, or null; hidden buttons
        // are skipped so only what the page offers counts.
        const auto button = [start](const QString& caption) -> QPushButton* {
            for (QPushButton* b : start->findChildren<QPushButton*>()) {
                if (b->text() == caption && b->isVisible()) {
                    return b;
                }
            }
            return nullptr;
        };
        QVERIFY(button("Sortowanie bąbelkowe"));
        QVERIFY(button("Suma liczb od 1 do n"));

        QTest::mouseClick(button("Nowy schemat"), Qt::LeftButton);
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo - Nowy algorytm1"));
        QVERIFY(!start->isVisible());
        main->Item(Command::Close)->trigger();
        QVERIFY(start->isVisible());

        // An example is a new flowchart to start from: nothing to save, no file to overwrite.
        QTest::mouseClick(button("Sortowanie bąbelkowe"), Qt::LeftButton);
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo - Nowy algorytm1"));
        QCOMPARE(main->Work().Chart().Count(), 15);
        QVERIFY(!main->Work().Document.Modified());
        main->Item(Command::Close)->trigger();

        QTemporaryDir dir;
        const QString sum = dir.filePath("suma.alg");
        QVERIFY(QFile::copy(Examples + "/suma.alg", sum));
        main->Commands().OpenDocumentFile(sum.toStdString());
        main->Item(Command::Close)->trigger();
        QVERIFY(start->isVisible());
        // The recent-file button is captioned with the file name and carries the full path as its
        // tooltip.
        QPushButton* recent = button("suma.alg");
        QVERIFY(recent);
        QCOMPARE(recent->toolTip(), sum);
        QTest::mouseClick(recent, Qt::LeftButton);
        QCOMPARE(main->Documents().CurrentName(), sum.toStdString());
        main->Item(Command::Close)->trigger();

        // The help covers the start page and closing it shows the page again.
        main->OpenHelp();
        QVERIFY(!start->isVisible());
        main->CloseHelp();
        QVERIFY(start->isVisible());
    }

    // A pipe gives its content once: the window shows the flowchart from the reading that
    // checked it. Here a second reading would get no algorithm.
    void APipeChosenToOpenIsReadOnce() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("potok.alg");
        // mkfifo returns 0 on success; the pipe lives in the temporary folder and goes with it.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QFile example(Examples + "/suma.alg");
        QVERIFY(example.open(QIODevice::ReadOnly));
        // Kept alive for the whole test, so the pipe has a writer while the window opens it.
        const PipeFeeder feeder(pipe.toStdString(), example.readAll().toStdString(), "hello");
        const auto main = CreateWindows({});
        WhenDialogOpens([pipe](QWidget* dialog) {
            TypeFileName(qobject_cast<QFileDialog*>(dialog), pipe);
            static_cast<QDialog*>(dialog)->accept();
        });
        main->Item(Command::Open)->trigger();
        QCOMPARE(DocumentItems(*main), QStringList{"[x] " + pipe});
        QCOMPARE(main->Work().Chart().Count(), 9);
    }

    // The name is typed without an extension; the saved file and the title both get ".alg".
    void SaveAsTypedWithoutExtension() {
        QTemporaryDir dir;
        const auto main = CreateWindows({});
        main->Commands().New();
        WhenDialogOpens([&dir](QWidget* dialog) {
            auto* sd1 = qobject_cast<QFileDialog*>(dialog);
            QCOMPARE(sd1->objectName(), QStringLiteral("sd1"));
            QCOMPARE(sd1->acceptMode(), QFileDialog::AcceptSave);
            TypeFileName(sd1, dir.filePath("plan"));
            static_cast<QDialog*>(sd1)->accept();
        });
        main->Item(Command::SaveAs)->trigger();
        QCOMPARE(main->windowTitle(), "Trelindo - " + dir.filePath("plan.alg"));
        QVERIFY(QFile::exists(dir.filePath("plan.alg")));
    }

    void ClosingTheWindowAsksAndAnulujKeepsItOpen() {
        const auto main = CreateWindows({});
        main->show();
        main->Commands().New();
        main->Work().Document.SetModified(true);
        // Escape cancels the save question, so close() returns false and the window stays shown.
        WhenDialogOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QVERIFY(!main->close());
        QVERIFY(main->isVisible());
        // Alt+N drops the changes, after which close() succeeds.
        WhenDialogOpens(
            [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier); });
        QVERIFY(main->close());
    }
};

// Creates the application and runs the private slots in their declared order, with initTestCase
// first.
QTEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
