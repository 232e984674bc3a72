/*
 * Checks the tidy command and the text import command through the main window's actions, comparing
 * block positions before and after. Places snapshots every block's Left and Top in block order, so
 * whole layouts compare with one equality test. InsertText arms the dialog handler before
 * triggering the action because the import dialog is modal and the trigger returns only after the
 * handler has closed it. Each test gets a new window from init.
 */
#include "DialogDriver.h"
#include "MainWindowDriver.h"
#include "app/Tmain.h"
#include "windows/TextImportDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

// "Uporządkuj schemat" and "Wstaw z tekstu..." in the main window: one undo step each, the key,
// the dialog's errors, and where the inserted flowchart goes.
class LayoutCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;

    const Flowchart& Chart() const { return Main->Work().Chart(); }
    // Index i holds block i + 1, because blocks are numbered from 1.
    std::vector<std::pair<int32_t, int32_t>> Places() const {
        std::vector<std::pair<int32_t, int32_t>> places;
        for (int32_t block = 1; block <= Chart().Count(); ++block) {
            places.emplace_back(Chart()[block].Left, Chart()[block].Top);
        }
        return places;
    }
    // Types each text into the dialog in turn and presses "Wstaw"; the error shown after each
    // but the last is kept in errors.
    void InsertText(const QStringList& texts, QStringList& errors) {
        // The handler runs once the dialog shows. accept() on faulty text leaves the dialog
        // visible with its error label filled. After text that is accepted, the dialog is closed
        // and no error is added.
        WhenDialogOpens([&texts, &errors](QWidget* widget) {
            auto* dialog = qobject_cast<TextImportDialog*>(widget);
            QVERIFY(dialog);
            for (const QString& text : texts) {
                dialog->TextEdit->setPlainText(text);
                dialog->accept();
                if (dialog->isVisible()) {
                    errors << dialog->ErrorLabel->text();
                }
            }
        });
        // Returns only after the modal dialog has been handled.
        Main->Item(Command::InsertFromText)->trigger();
    }

private slots:
    void init() {
        Main = ShowMainWindow({}, QSize(1032, 700));
        QVERIFY(Main);
    }
    void cleanup() { Main.reset(); }

    void TidyingIsOneStepThatUndoTakesBack() {
        Main->Commands().OpenDocumentFile(TRELINDO_EXAMPLES "/najwieksza.alg");
        const auto drawn = Places();
        QCOMPARE(Main->Item(Command::TidyFlowchart)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        // The key itself is sent, to check that the shortcut fires and not only that it is
        // declared.
        QTest::keyClick(Main.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Places() != drawn);
        QCOMPARE(Main->Item(Command::Undo)->text(),
                 QStringLiteral("Cofnij: uporządkowanie schematu"));
        // One Undo restores every position, so tidying is recorded as a single step.
        Main->Item(Command::Undo)->trigger();
        QVERIFY(Places() == drawn);
    }

    void TextWithAnErrorKeepsTheDialogOpenUntilItIsRight() {
        Main->Commands().New();
        QStringList errors;
        InsertText({QStringLiteral("read n\ndopóki n>0\n    n=n-1\n"),
                    QStringLiteral("read n\ndopóki n>0:\n    write n\n    n=n-1\n")},
                   errors);
        QCOMPARE(errors, QStringList{QStringLiteral("Wiersz 2: Brak dwukropka na końcu wiersza.")});
        // Start, read n, a node, the test, write n, n=n-1, two nodes on the way back, Koniec
        QCOMPARE(Chart().Count(), 9);
        QCOMPARE(Chart()[1].Kind, bkStart);
        QCOMPARE(Main->Item(Command::Undo)->text(), QStringLiteral("Cofnij: wstawienie z tekstu"));
        // One Undo removes all nine inserted blocks.
        Main->Item(Command::Undo)->trigger();
        QCOMPARE(Chart().Count(), 0);
    }

    void TextGoesBesideAFlowchartAsAMarkedGroupThatTidiesAlone() {
        Main->Commands().OpenDocumentFile(TRELINDO_EXAMPLES "/suma.alg");
        const int32_t drawn = Chart().Count();
        int32_t right = 0;
        // The rightmost edge of the existing blocks; every inserted block must start beyond it.
        for (int32_t block = 1; block <= drawn; ++block) {
            right = std::max(right, Chart()[block].Left + Chart()[block].Width);
        }
        QStringList errors;
        InsertText({QStringLiteral("x=1\nwrite x\n")}, errors);
        QVERIFY(errors.isEmpty());
        // The two lines of text add four blocks, numbered after the existing ones.
        QCOMPARE(Chart().Count(), drawn + 4);
        QVERIFY(Main->Work().Editor.GroupActive);
        for (int32_t block = drawn + 1; block <= Chart().Count(); ++block) {
            QVERIFY(Chart()[block].Marked != 0);
            QVERIFY(Chart()[block].Left > right);
        }

        // Tidying now lays out the marked group alone, and the group's outline follows it.
        const auto before = Places();
        Main->Item(Command::TidyFlowchart)->trigger();
        // Blocks 1 to drawn keep their positions, so tidying touched only the marked group.
        for (int32_t block = 1; block <= drawn; ++block) {
            QVERIFY(Places()[static_cast<size_t>(block - 1)] ==
                    before[static_cast<size_t>(block - 1)]);
        }
        QVERIFY(Main->Work().Editor.GroupActive);
        // The group outline recomputed after tidying must still enclose every inserted block.
        const Rect outline = Main->Work().Editor.GroupRect;
        for (int32_t block = drawn + 1; block <= Chart().Count(); ++block) {
            const TBlock& b = Chart()[block];
            QVERIFY(b.Left >= outline.Left && b.Left + b.Width <= outline.Right);
            QVERIFY(b.Top >= outline.Top && b.Top + b.Height <= outline.Bottom);
        }
    }
};

QTEST_MAIN(LayoutCommandsTest)
#include "LayoutCommandsTest.moc"
