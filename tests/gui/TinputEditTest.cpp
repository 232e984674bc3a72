/*
 * Drives the input/output dialog through real runs and through direct AskOrShowValue calls. Run
 * builds a chart with a dim line and one read or write line, and connects a RunController to the
 * real dialog through DialogHost. Start scripts the answers and then runs the chart. Answer
 * answers each dialog or notice as it opens and registers itself again for the next opening. It
 * records into a shared Session what each opening showed, and after StartRun returns the session
 * is marked over. The direct calls check how a very long value is cut, which keys continue or
 * start a line, where the hint is placed, and how the dialog lays out when resized.
 */
#include "windows/TinputEdit.h"

#include "ChartBuilder.h"
#include "DialogDriver.h"
#include "core/Flowchart.h"
#include "interp/RunController.h"
#include "interp/VariableText.h"
#include "windows/Trun.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// The main window's side of a run, with the real input/output dialog.
class DialogHost final : public RunHost {
public:
    // Passes only AskOrShowValue on to the dialog; the other host calls do nothing, or keep the
    // error texts and the last status for the checks.
    explicit DialogHost(TinputEdit& dialog) : Dialog(dialog) {}

    void Redraw(RedrawMode) override {}
    void PumpMessages() override {}
    void ShowRunError(std::string_view message) override { Errors << QString::fromUtf8(message); }
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override {
        return Dialog.AskOrShowValue(name, text, mode, entry);
    }
    void ApplyRunCommands(const RunCommands&) override {}
    void SetEditingEnabled(bool) override {}
    void WaitStepDelay() override {}
    bool HighlightOn() override { return false; }
    void SetStatusText(std::string_view text) override { Status = QString::fromUtf8(text); }
    std::filesystem::path BackupPath() override { return {}; }
    void BackupFailed(const std::filesystem::path&) override {}

    // Every run error, in the order it was reported.
    QStringList Errors;
    // The last status text set; it stays empty when the run is ended early.
    QString Status;

private:
    TinputEdit& Dialog;
};

// Start -> dim t[3] -> one input/output line -> Koniec.
Flowchart Chart(std::string_view ioLine) {
    return ChartBuilder::Chain({{bkProcess, "dim t[3]"}, {bkInputOutput, std::string(ioLine)}});
}

// What the user answers each time a dialog opens, and what the dialogs showed.
struct Session {
    QStringList Answers; // typed into the memo, then "Dalej"; "!" presses "Zakończ" instead
    QStringList Labels;  // Label1 at each opening of the input/output dialog
    QStringList Memos;   // memo1's text at each opening
    QStringList Focus;   // the control with the focus at each opening
    QStringList Notices; // caption and text of each notice
    // Set once StartRun has returned, so a handler still registered then returns without touching
    // any dialog.
    bool Over = false;
};

// '\n' stands for Shift+Enter, which starts a new line.
void Type(QPlainTextEdit* memo, const QString& text) {
    // For example, "4 \n 2" splits into "4 " and " 2", typed with one Shift+Return between them.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        }
        QTest::keyClicks(memo, lines[i]);
    }
}

// After Dalej or a notice it calls itself again, so the next opening is handled too; after "!" it
// does not, because the run ends.
void Answer(const std::shared_ptr<Session>& session) {
    WhenDialogOpens([session](QWidget* dialog) {
        if (session->Over) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            session->Notices << box->windowTitle() + ": " + box->text();
            // The notice is closed with its first button; the dialog that opens again next is then
            // answered by the handler registered on the next line.
            box->buttons().constFirst()->click();
            Answer(session);
            return;
        }
        auto* memo = dialog->findChild<QPlainTextEdit*>("memo1");
        session->Labels << dialog->findChild<QLabel*>("Label1")->text();
        session->Memos << memo->toPlainText();
        // An empty name when nothing has the focus keeps one Focus entry for each opening.
        session->Focus << (dialog->focusWidget() ? dialog->focusWidget()->objectName() : "");
        // When the scripted answers run out, "!" ends the run, so a test is never left waiting on
        // the dialog.
        const QString answer = session->Answers.isEmpty() ? "!" : session->Answers.takeFirst();
        if (answer == "!") {
            dialog->findChild<QPushButton*>("Button2")->click();
            return;
        }
        // Selecting everything first makes the typing replace the text left from a refused answer,
        // such as "12a".
        memo->selectAll();
        Type(memo, answer);
        dialog->findChild<QPushButton*>("Button1")->click();
        Answer(session);
    });
}

struct Run {
    // The chart is built in the initialiser list, before the members that refer to it; controller
    // comes last, after chart, options, host and view, which it takes.
    explicit Run(std::string_view ioLine) : chart(Chart(ioLine)) {
        // The view shows the controller's store and sends edits to the controller.
        view.SetStore(&controller.Store(), &controller);
    }

    // Answer is registered before StartRun, and the checks after Start rely on the run having
    // ended by the time StartRun returns.
    std::shared_ptr<Session> Start(const QStringList& answers) {
        auto session = std::make_shared<Session>();
        session->Answers = answers;
        Answer(session);
        controller.StartRun();
        session->Over = true;
        return session;
    }

    // The row text the variable list would show for the named variable, read from the controller's
    // store.
    QString Row(const char* name) {
        const VariableStore& store = controller.Store();
        return QString::fromStdString(VariableRowText(store, store.FindVariable(name)));
    }

    Flowchart chart;
    Options options;
    TinputEdit dialog{nullptr};
    Trun view{nullptr};
    DialogHost host{dialog};
    // Declared last, because it refers to every member above it; host in turn refers to dialog,
    // which is declared before it.
    RunController controller{chart, options, host, view};
};

// Expected status after a run that finished; the next string is the notice shown for a refused
// scalar.
const QString Done = QStringLiteral("Algorytm został wykonany.");
const QString Refused = QStringLiteral("Błąd: Wprowadzona wartość jest błędna.");

} // namespace

class TinputEditTest : public QObject {
    Q_OBJECT

private slots:
    // Columns: the chart's line, the scripted answers, the variable's final row text, the memo
    // text at each opening, the notices, the final status and the run errors.
    void ReadStoresWhatIsTyped_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("memos");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("errors");
        const QStringList none;
        // Spaces and a line break between digits still give 42.
        QTest::newRow("digits on two lines")
            << "read x" << QStringList{"4 \n 2"} << "42" << QStringList{""} << none << Done << none;
        // An empty answer stores 0.
        QTest::newRow("nothing") << "read x" << QStringList{""} << "0" << QStringList{""} << none
                                 << Done << none;
        // The refused "12a" stays in the memo at the second opening, so the next answer replaces
        // it.
        QTest::newRow("refused, kept, corrected")
            << "read x" << QStringList{"12a", "-12"} << "-12" << QStringList{"", "12a"}
            << QStringList{Refused} << Done << none;
        QTest::newRow("whole array") << "read t" << QStringList{"(1,2,3)"} << "(1,2,3)"
                                     << QStringList{""} << none << Done << none;
        // A single number for an array fills its first element and leaves the others at 0.
        QTest::newRow("number for an array")
            << "read t" << QStringList{"5"} << "(5,0,0)" << QStringList{""} << none << Done << none;
        // "!" presses Button2 at the first opening: nothing is stored and the status stays empty.
        QTest::newRow("Zakończ") << "read x" << QStringList{"!"} << "0" << QStringList{""} << none
                                 << "" << none;
        QTest::newRow("Zakończ after a refusal")
            << "read x" << QStringList{"+1", "!"} << "0" << QStringList{"", "+1"}
            << QStringList{Refused} << "" << none;
        // The bad list ends the run at once; whatever is typed next would be too late.
        QTest::newRow("refused array ends the run")
            << "read t" << QStringList{"(1,2", "(4,5,6)"} << "(0,0,0)" << QStringList{""}
            << QStringList{"Błąd: Wprowadzona tablica jest błędna.\nSpróbuj dodać nawiasy na "
                           "początku i "
                           "końcu dla każdego wymiaru tablicy."}
            << "" << QStringList{"Nieprawidłowa ilość nawiasów."};
    }

    void ReadStoresWhatIsTyped() {
        QFETCH(QString, line);
        QFETCH(QStringList, answers);
        QFETCH(QString, row);
        QFETCH(QStringList, memos);
        QFETCH(QStringList, notices);
        QFETCH(QString, status);
        QFETCH(QStringList, errors);
        Run run(line.toStdString());
        const auto session = run.Start(answers);
        // Drops the five characters of "read " to get the variable's name, for example "x" from
        // "read x".
        const QString target = line.mid(5);
        QCOMPARE(run.Row(target.toLatin1().constData()), row);
        QCOMPARE(session->Memos, memos);
        // One label and one focus entry per opening; a read shows the name followed by "=?".
        QCOMPARE(session->Labels, QStringList(memos.size(), target + "=?"));
        // Each opening of a read must put the focus in the memo.
        QCOMPARE(session->Focus, QStringList(memos.size(), "memo1"));
        QCOMPARE(session->Notices, notices);
        QCOMPARE(run.host.Status, status);
        QCOMPARE(run.host.Errors, errors);
        QVERIFY(!run.controller.RunActive());
    }

    // A large array's text would hold the window for minutes; its beginning is shown instead.
    void AVeryLongValueIsShownInPartWithANotice() {
        TinputEdit dialog{nullptr};
        std::string text = "(";
        // Builds "(1234567,1234567,…" of at least 300000 characters, then closes it with "8)".
        while (text.size() < 300000) {
            text += "1234567,";
        }
        text += "8)";
        QString memo;
        WhenDialogOpens([&](QWidget* shown) {
            memo = shown->findChild<QPlainTextEdit*>("memo1")->toPlainText();
            shown->findChild<QPushButton*>("Button1")->click();
        });
        // Show mode with no entry; Button1 returns ioDone.
        QCOMPARE(dialog.AskOrShowValue("t", text, IoMode::Show, nullptr), ioDone);
        QVERIFY(memo.startsWith(QStringLiteral("(1234567,1234567,")));
        // The end of the text shown reports the full length of the value.
        QVERIFY(memo.endsWith(
            QStringLiteral("… (pokazano początek; wartość ma %1 znaków)").arg(text.size())));
        // Only about the first 100000 characters reach the memo.
        QVERIFY(memo.size() < 100100);
    }

    // A write shows "t=" with a read-only memo and the focus on Button1, so Return goes on at
    // once.
    void WriteShowsTheValueWithEnterContinuing() {
        Run run("write t");
        QString label, memo;
        bool readOnly = false;
        QWidget* focus = nullptr;
        QWidget* dalej = nullptr;
        WhenDialogOpens([&](QWidget* dialog) {
            label = dialog->findChild<QLabel*>("Label1")->text();
            memo = dialog->findChild<QPlainTextEdit*>("memo1")->toPlainText();
            readOnly = dialog->findChild<QPlainTextEdit*>("memo1")->isReadOnly();
            focus = dialog->focusWidget();
            dalej = dialog->findChild<QPushButton*>("Button1");
            QTest::keyClick(focus, Qt::Key_Return);
        });
        run.controller.StartRun();
        QCOMPARE(label, QStringLiteral("t="));
        QCOMPARE(memo, QStringLiteral("(0,0,0)"));
        QVERIFY(readOnly);
        QCOMPARE(focus, dalej);
        QCOMPARE(run.host.Status, Done);
    }

    // Four keys that must go on; each is pressed after Shift+Enter has already been used to start
    // lines.
    void EnterContinuesWhereShiftEnterStartsALine_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::newRow("Enter") << int{Qt::Key_Return} << Qt::KeyboardModifiers();
        QTest::newRow("Enter of the keypad")
            << int{Qt::Key_Enter} << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Ctrl+Enter")
            << int{Qt::Key_Return} << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Enter of the keypad")
            << int{Qt::Key_Enter} << (Qt::ControlModifier | Qt::KeypadModifier);
    }
    void EnterContinuesWhereShiftEnterStartsALine() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, keys);
        Run run("read x");
        QString typed;
        WhenDialogOpens([&](QWidget* dialog) {
            auto* memo = dialog->findChild<QPlainTextEdit*>("memo1");
            QTest::keyClicks(memo, "4");
            // Shift+Return and Shift+keypad Enter each insert a line break, so the memo holds
            // "4\n2\n" before the key under test.
            QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(memo, "2");
            QTest::keyClick(memo, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
            typed = memo->toPlainText();
            QTest::keyClick(memo, static_cast<Qt::Key>(key), keys);
            if (dialog->isVisible()) { // the keys did not go on: end rather than wait
                // Button2 ends the run if the key did not close the dialog; the checks after it
                // then fail instead of hanging.
                dialog->findChild<QPushButton*>("Button2")->click();
            }
        });
        run.controller.StartRun();
        QCOMPARE(typed, QStringLiteral("4\n2\n"));
        // The lines are joined when read, so "4\n2\n" is stored as 42.
        QCOMPARE(run.Row("x"), QStringLiteral("42"));
        QCOMPARE(run.host.Status, Done);
    }

    // Asking shows the keys under the field, whole and clear of the field and the buttons, also
    // in the smallest dialog; a shown value has no lines to start, so no hint.
    void HintUnderTheFieldFitsWhileAsking_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<bool>("hinted");
        // Columns: the mode as an int, whether the dialog is shrunk to its minimum size, and
        // whether the hint should be visible.
        QTest::newRow("ask") << int(IoMode::Ask) << false << true;
        QTest::newRow("ask, smallest") << int(IoMode::Ask) << true << true;
        QTest::newRow("show") << int(IoMode::Show) << false << false;
    }
    void HintUnderTheFieldFitsWhileAsking() {
        QFETCH(int, mode);
        QFETCH(bool, smallest);
        QFETCH(bool, hinted);
        TinputEdit dialog(nullptr);
        const auto* hint = dialog.findChild<QLabel*>("KeysHint");
        QVERIFY(hint);
        QRect field, shown, bar;
        bool visible = false;
        QSize needed;
        WhenDialogOpens([&](QWidget*) {
            if (smallest) {
                // Shrinks the open dialog to its minimum size before measuring, so the checks
                // below also cover the tightest layout.
                dialog.resize(dialog.minimumSize());
            }
            field = dialog.findChild<QFrame*>("Shape1")->geometry();
            bar = dialog.findChild<QFrame*>("Panel1")->geometry();
            visible = hint->isVisible();
            shown = hint->geometry();
            needed = hint->sizeHint();
            // Rejecting closes the dialog, and AskOrShowValue returns ioEnded.
            dialog.reject();
        });
        ValueEntry* noEntry = nullptr;
        QCOMPARE(dialog.AskOrShowValue("a", "", static_cast<IoMode>(mode), noEntry), ioEnded);
        QCOMPARE(visible, hinted);
        if (!hinted) {
            return;
        }
        QVERIFY(hint->text().contains(QStringLiteral("Shift+Enter")));
        // The hint's geometry must be at least its size hint, or its text would be cut.
        QVERIFY2(shown.width() >= needed.width() && shown.height() >= needed.height(),
                 "the hint is cut");
        QVERIFY(shown.left() >= 0 && shown.right() < dialog.width());
        // The hint lies wholly below the field frame Shape1 and above the button bar Panel1.
        QVERIFY(shown.top() > field.bottom());
        QVERIFY(shown.bottom() < bar.top());
    }

    void ResizeKeepsTheButtonsCentredAndTheSizeStays() {
        TinputEdit dialog(nullptr);
        const auto* panel2 = dialog.findChild<QWidget*>("Panel2");
        const auto* memo = dialog.findChild<QPlainTextEdit*>("memo1");
        QRect buttons, bar, text;
        QSize shown;
        WhenDialogOpens([&](QWidget*) {
            dialog.resize(250, 150);
            buttons = panel2->geometry();
            bar = panel2->parentWidget()->geometry();
            text = memo->geometry();
            dialog.reject();
        });
        QCOMPARE(dialog.AskOrShowValue("a", "7", IoMode::Show, nullptr), ioEnded);
        // Panel2 is centred: a 250-pixel width spans x 0 to 249, whose centre QRect reports as
        // 124.
        QCOMPARE(buttons.center().x(), 124);
        // The bar is 35 pixels high at the bottom: 115 + 35 = 150.
        QCOMPARE(bar, QRect(0, 115, 250, 35));
        // The memo fills from x 7 to 243 and y 24 to 110, leaving 6 pixels at the right and 4
        // above the bar.
        QCOMPARE(text, QRect(7, 24, 237, 87));
        WhenDialogOpens([&](QWidget*) {
            shown = dialog.size();
            dialog.accept();
        });
        QCOMPARE(dialog.AskOrShowValue("a", "7", IoMode::Show, nullptr), ioDone);
        // Opening the dialog again keeps the size it was given at the earlier opening.
        QCOMPARE(shown, QSize(250, 150));
    }
};

QTEST_MAIN(TinputEditTest)
#include "TinputEditTest.moc"
