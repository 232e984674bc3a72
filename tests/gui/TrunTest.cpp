/*
 * Tests the run analysis window Trun over a real VariableStore that Window fills with four
 * variables. Edits typed into the cell editors reach the store through StoreEdits. Changes made
 * with WriteElement or by a growing ReadElement are only marked, and they appear when ShowRunFrame
 * is called; PacedUpdate can hold frames that come too soon. Window's helpers click cells by their
 * centre, find the open editor and check that a cell's text fits its column. LoggedWarnings
 * collects Qt warnings so that editing can be checked to log none.
 */
#include "windows/Trun.h"

#include "interp/UserValueEdits.h"
#include "interp/VariableStore.h"
#include "windows/ArrayView.h"
#include "windows/LayerSpinBox.h"
#include "windows/LiveEditGrid.h"
#include "windows/PacedUpdate.h"
#include "windows/WindowColours.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <limits>

namespace {

// Collects the warnings Qt logs while it lives, but for the offscreen platform's own.
class LoggedWarnings {
public:
    // The handler is a lambda without captures, so it converts to a plain QtMessageHandler; that
    // is why the list and the previous handler are kept in statics. Only one instance should be
    // alive at a time.
    LoggedWarnings() {
        Messages().clear();
        Previous() = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                // Warnings starting with "This plugin does not support" are the offscreen
                // platform's own and are left out; every message still goes on to the previous
                // handler.
                if (type == QtWarningMsg && !message.startsWith("This plugin does not support")) {
                    Messages().append(message);
                }
                if (Previous()) {
                    Previous()(type, context, message);
                }
            });
    }
    // Puts back the handler that was installed before this object was built.
    ~LoggedWarnings() { qInstallMessageHandler(Previous()); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    static QtMessageHandler& Previous() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
};

class RecordedErrors final : public ErrorReporter {
public:
    // Keeps every run error the store reports, in order.
    void ReportRunError(std::string_view message) override { Messages.emplace_back(message); }
    std::vector<std::string> Messages;
};

// The run side's part in an edit, without a run: the value goes into the store shown.
class StoreEdits final : public UserValueEdits {
public:
    explicit StoreEdits(VariableStore& store) : Store(store) {}
    // The variable index counts from 1 in declaration order (a 1, t 2, m 3, k 4), and x, y, z
    // count from 1 as well.
    void SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) override {
        Store.SetElementDirect(index, x, y, z, value);
    }

private:
    VariableStore& Store;
};

// The analysis window over a store holding, in rows 0 to 3: a = 5; t[3] = 4,0,7; m[2,3] with
// m[1,2] = -3; k[2,2,2] with k[x,y,2] = 10x + y.
struct Window {
    Window() {
        // The store is given to the window before it is filled; ResetVariableList then builds the
        // rows from the filled store.
        run.SetStore(&store, &edits);
        store.DeclareScalar("a");
        store.DeclareArray("t", 3, 1, 1);
        store.DeclareArray("m", 2, 3, 1);
        store.DeclareArray("k", 2, 2, 2);
        // Variable index is list row + 1, so index 1 is a; m[1,2] = -3 is written as (3, 1, 2, 1).
        store.SetElementDirect(1, 1, 1, 1, 5);
        store.SetElementDirect(2, 1, 1, 1, 4);
        store.SetElementDirect(2, 3, 1, 1, 7);
        store.SetElementDirect(3, 1, 2, 1, -3);
        for (int32_t x = 1; x <= 2; ++x) {
            for (int32_t y = 1; y <= 2; ++y) {
                // For example k[2,1,2] = 21 and k[2,2,2] = 22; layer 1 of k stays all zero.
                store.SetElementDirect(4, x, y, 2, 10 * x + y);
            }
        }
        run.ResetVariableList();
        run.show();
    }

    // Only in the active window does moving the focus close a cell editor, as it does for the user.
    void Activate() {
        // processEvents lets the activation arrive before isActiveWindow is checked.
        run.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(run.isActiveWindow());
    }

    LiveEditGrid* List() const { return run.findChild<LiveEditGrid*>("StringGrid1"); }
    ArrayView* Panel() const { return run.findChild<ArrayView*>("Panel1"); }
    QString Cell(int row, int column) const { return List()->CellText(row, column); }

    static void Click(LiveEditGrid* grid, int row, int column, bool twice = false) {
        // Clicks the centre of the cell on the viewport; with twice, a double click follows the
        // single click.
        const QPoint centre = grid->visualRect(grid->model()->index(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        if (twice) {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        }
    }
    // A view lays out its columns, then its scroll bars, each a posted step after a column width
    // changed.
    static void LayOut() {
        // Three rounds of event handling: one for the column layout and the following ones for the
        // scroll bars.
        for (int step = 0; step < 3; ++step) {
            QCoreApplication::processEvents();
        }
    }
    // The cell editor of the grid's current cell, null when none is open.
    static QLineEdit* Editor(LiveEditGrid* grid) {
        // indexWidget returns the editor placed on the current cell, and the cast leaves null for
        // anything that is not a QLineEdit.
        return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    }
    // Whether the cell's whole text fits between the margins the style keeps beside it, so it is
    // drawn without an ellipsis.
    static bool Readable(const LiveEditGrid* grid, int row, int column) {
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid);
        const QString text = grid->CellText(row, column);
        // The room is the cell width less the focus margin on both sides and 2 more pixels.
        const int room =
            grid->visualRect(grid->model()->index(row, column)).width() - 2 * margin - 2;
        // The text must fit by both floating-point and whole-pixel measurement, so neither
        // rounding can leave it cut.
        return QFontMetricsF(grid->font()).horizontalAdvance(text) <= room &&
               grid->fontMetrics().horizontalAdvance(text) <= room;
    }

    Options options;
    RecordedErrors errors;
    Trun run{nullptr};
    // Built after options and errors, which it takes; run is built before it, but SetStore is only
    // called in the constructor body, when every member exists.
    VariableStore store{options, errors};
    StoreEdits edits{store};
};

} // namespace

class TrunTest : public QObject {
    Q_OBJECT

private slots:
    // The list never has fewer than 20 rows; with 25 variables it has 25.
    void ListHasAtLeastTwentyRows_data() {
        QTest::addColumn<int>("variables");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0 << 20;
        QTest::newRow("3") << 3 << 20;
        QTest::newRow("25") << 25 << 25;
    }

    void ListHasAtLeastTwentyRows() {
        QFETCH(int, variables);
        QFETCH(int, rows);
        Window w;
        // Starts from an empty store; the new scalars v1 to vN all hold 0.
        w.store.Clear();
        for (int i = 1; i <= variables; ++i) {
            w.store.DeclareScalar("v" + std::to_string(i));
        }
        w.run.ResetVariableList();
        QCOMPARE(w.List()->rowCount(), rows);
        for (int row = 0; row < rows; ++row) {
            // Rows past the last variable have empty name and value cells.
            QCOMPARE(w.Cell(row, 0), row < variables ? QStringLiteral("v%1").arg(row + 1) : "");
            QCOMPARE(w.Cell(row, 1), row < variables ? "0" : "");
        }
    }

    void RowShowsValueListOrSizes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("scalar") << 0 << "a"
                                << "5";
        QTest::newRow("one dimension") << 1 << "t"
                                       << "(4,0,7)";
        // An array with more than one dimension shows "Tablica" and its sizes x,y,z instead of its
        // values; a one-dimensional array shows its values in brackets.
        QTest::newRow("two dimensions") << 2 << "m"
                                        << "Tablica 2,3,1";
        QTest::newRow("three dimensions") << 3 << "k"
                                          << "Tablica 2,2,2";
    }

    void RowShowsValueListOrSizes() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, text);
        Window w;
        QCOMPARE(w.Cell(row, 0), name);
        QCOMPARE(w.Cell(row, 1), text);
    }

    // The store only marks what a run changes; the window shows it at its next frame, however
    // often messages are handled before.
    void ChangesOfARunShowAtTheNextFrame() {
        Window w;
        // Opens the array view of m (list row 2).
        Window::Click(w.List(), 2, 0, true); // the array view of m
        LiveEditGrid* grid = w.Panel()->StringGrid2;
        // These writes only mark the changes; nothing is redrawn yet.
        w.store.WriteElement("t", 2, 1, 1, 9);
        w.store.WriteElement("a", 1, 1, 1, -1);
        w.store.WriteElement("m", 2, 3, 1, 77);
        // Handling events alone shows nothing new; the cells keep their old texts.
        QCoreApplication::processEvents();
        QCOMPARE(w.Cell(0, 1), QStringLiteral("5"));
        QCOMPARE(w.Cell(1, 1), QStringLiteral("(4,0,7)"));
        // In the array grid, row y - 1 and column x - 1 show m[x,y], so (2, 1) shows m[2,3].
        QCOMPARE(grid->CellText(2, 1), QStringLiteral("0"));
        w.run.ShowRunFrame();
        QCOMPARE(w.Cell(0, 1), QStringLiteral("-1"));
        QCOMPARE(w.Cell(1, 1), QStringLiteral("(4,9,7)"));
        QCOMPARE(grid->CellText(2, 1), QStringLiteral("77"));

        // A growth closes the array view, whose grid no longer fits, at the frame too.
        QVERIFY(w.store.ReadElement("t", 4, 1, 1).Status == VariableStore::Access::Ok);
        QCoreApplication::processEvents();
        QVERIFY(w.Panel()->isVisible());
        w.run.ShowRunFrame();
        // The frame after the growth closes the open view and shows t by its sizes.
        QVERIFY(!w.Panel()->isVisible());
        QCOMPARE(w.Cell(1, 1), QStringLiteral("Tablica 4,1,1"));
    }

    // An update asked for again within its period is held, and shown once the period is over
    // or pacing ends.
    void PacedUpdateHoldsWhatComesTooSoon() {
        int shown = 0;
        // A 60-second period, so nothing held is released on its own during the test.
        PacedUpdate slow(60000, [&shown] { ++shown; });
        slow.SetPacing(true);
        // The first Allow of a period passes; later ones in the same period are refused, and only
        // the last of them is kept to be shown.
        QVERIFY(slow.Allow());
        QVERIFY(!slow.Allow());
        QVERIFY(!slow.Allow());
        QCOMPARE(shown, 0);
        slow.SetPacing(false);
        // Turning pacing off shows the held update once, even though it was asked for twice.
        QCOMPARE(shown, 1);
        // Without pacing, every Allow passes.
        QVERIFY(slow.Allow()); // without pacing, always
        QVERIFY(slow.Allow());

        PacedUpdate quick(20, [&shown] { ++shown; });
        quick.SetPacing(true);
        QVERIFY(quick.Allow());
        QVERIFY(!quick.Allow());
        // With a 20 ms period the held update shows by itself once the period is over; QTRY waits
        // up to 2 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(shown, 2, 2000);
    }

    // Values changed during a free run reach the list, and the column fits them once the run
    // stops.
    void DuringAFreeRunTheListKeepsUpAndFitsWhenTheRunStops() {
        Window w;
        LiveEditGrid* list = w.List();
        w.run.PaceUpdates(true);
        for (int32_t x = 1; x <= 3; ++x) {
            // The least int32 gives the widest element text, "-2147483648", in each of t's three
            // elements.
            w.store.WriteElement("t", x, 1, 1, std::numeric_limits<int32_t>::min());
            w.store.WriteElement("a", 1, 1, 1, x);
            w.run.ShowRunFrame();
        }
        // Frames close together may be held, but the last value, 3, must arrive.
        QTRY_COMPARE_WITH_TIMEOUT(w.Cell(0, 1), QStringLiteral("3"), 2000);
        QCOMPARE(w.Cell(1, 1), QStringLiteral("(-2147483648,-2147483648,-2147483648)"));
        w.run.PaceUpdates(false);
        // When pacing ends, the value column is widened to fit the long text.
        QVERIFY(Window::Readable(list, 1, 1));
    }

    void GrowthAfterAWriteKeepsTheSizes() {
        // The row text of the write is built later; it must not cover the growth's text.
        Window w;
        w.store.WriteElement("a", 1, 1, 1, 6);
        // Reading a[3] turns a into a three-element array after 6 was written into it.
        QVERIFY(w.store.ReadElement("a", 3, 1, 1).Status == VariableStore::Access::Ok);
        w.run.ShowRunFrame();
        // The frame that brings a growth shows the sizes, not the row text built for the earlier
        // write.
        QCOMPARE(w.Cell(0, 1), QStringLiteral("Tablica 3,1,1"));
        w.store.WriteElement("a", 2, 1, 1, 9);
        w.run.ShowRunFrame();
        // A later frame shows the values again: 6 from before the growth, 9 just written and 0 for
        // the new element.
        QCOMPARE(w.Cell(0, 1), QStringLiteral("(6,9,0)"));
    }

    void DoubleClickOpensTheArrayView() {
        Window w;
        Window::Click(w.List(), 2, 0, true);
        ArrayView* panel = w.Panel();
        QVERIFY(panel->isVisible());
        // ShownArray gives the variable index of the view shown, here 3 for m, and 0 when no view
        // is open.
        QCOMPARE(w.run.ShownArray(), 3);
        QCOMPARE(panel->findChild<QLabel*>("Label4")->text(), QStringLiteral("Zmienna: m 2,3,1"));
        // m[2,3] gives 2 columns and 3 rows.
        QCOMPARE(panel->StringGrid2->columnCount(), 2);
        QCOMPARE(panel->StringGrid2->rowCount(), 3);
        QCOMPARE(panel->StringGrid2->CellText(1, 0), QStringLiteral("-3"));
        QCOMPARE(panel->StringGrid2->CellText(2, 1), QStringLiteral("0"));
        // The layer field's tooltip gives the array's third size; for m it is 1, so stepping up
        // stays at 1.
        QCOMPARE(panel->SpinEdit2->toolTip(), QStringLiteral("Rozmiar Z=1"));
        panel->SpinEdit2->stepUp();
        QCOMPARE(panel->SpinEdit2->value(), 1);
        // Opening the view puts the focus on its BitBtn1, which closes it.
        QCOMPARE(w.run.focusWidget(), panel->BitBtn1);

        panel->BitBtn1->click();
        QVERIFY(!panel->isVisible());
        QCOMPARE(w.run.ShownArray(), 0);
    }

    void EnterOnARowWithoutVariableOpensNothing() {
        Window w;
        // Row 6 is beyond the four variables.
        Window::Click(w.List(), 6, 0);
        QTest::keyClick(w.List(), Qt::Key_Return);
        QVERIFY(!w.Panel()->isVisible());
        QCOMPARE(w.run.ShownArray(), 0);
    }

    void EnterOpensTheArrayViewUnlessAValueWasTyped_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("cell");
        // Columns: the column clicked, the keys typed into its editor, whether Enter opens the
        // view, and the value cell afterwards; column 0 opens no editor.
        QTest::newRow("no editor") << 0 << "" << true << "5";
        QTest::newRow("editor untouched") << 1 << "" << true << "5";
        // Backspace brings the text back to "5", so the value is counted as untouched and Enter
        // opens the view of a.
        QTest::newRow("typed back to the same text") << 1 << "7\b5" << true << "5";
        QTest::newRow("typed") << 1 << "7" << false << "7";
        // "q" is refused, so 7 stays stored and shown.
        QTest::newRow("typed a refused text") << 1 << "7q" << false << "7";
    }

    void EnterOpensTheArrayViewUnlessAValueWasTyped() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QFETCH(QString, cell);
        Window w;
        w.Activate();
        // Built after Activate, so only warnings from the clicks and keys below are counted.
        LoggedWarnings warnings;
        Window::Click(w.List(), 0, column);
        QLineEdit* editor = Window::Editor(w.List());
        QCOMPARE(editor != nullptr, column == 1);
        if (editor) {
            editor->selectAll();
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
        } else {
            QTest::keyClick(w.List(), Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        QCOMPARE(w.Panel()->isVisible(), opens);
        QCOMPARE(w.run.ShownArray(), opens ? 1 : 0);
        // Whichever way the row was left, no editor stays open.
        QVERIFY(!Window::Editor(w.List()));
        QCOMPARE(w.Cell(0, 1), cell);
        // Element(1, 1, 1, 1) is a, so the store must hold the number the cell shows.
        QCOMPARE(w.store.Element(1, 1, 1, 1), cell.toInt());
        QCOMPARE(LoggedWarnings::Messages(), QStringList());
    }

    void ArrayColumnsWidenToTheirWidestValue_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("wider");
        // One or two digits, even with a minus sign, fit the default 25 pixels; three digits or
        // more widen the column.
        QTest::newRow("one digit") << 7 << false;
        QTest::newRow("two digits, negative") << -99 << false;
        QTest::newRow("three digits") << 100 << true;
        QTest::newRow("five digits") << 12345 << true;
        QTest::newRow("least integer") << std::numeric_limits<int32_t>::min() << true;
    }

    void ArrayColumnsWidenToTheirWidestValue() {
        QFETCH(int, value);
        QFETCH(bool, wider);
        Window w;
        // m[2,3] takes the value once the view is open, k[1,2,2] before; only their columns widen.
        w.store.SetElementDirect(4, 1, 2, 2, value);
        Window::Click(w.List(), 2, 0, true);
        LiveEditGrid* grid = w.Panel()->StringGrid2;
        QCOMPARE(grid->columnWidth(1), 25);
        w.store.WriteElement("m", 2, 3, 1, value);
        w.run.ShowRunFrame();
        QCOMPARE(grid->CellText(2, 1), QString::number(value));
        QVERIFY(Window::Readable(grid, 2, 1));
        QCOMPARE(grid->columnWidth(1) > 25, wider);
        // Only the column that holds the wide value widens; the others stay at 25.
        QCOMPARE(grid->columnWidth(0), 25);

        w.Panel()->BitBtn1->click();
        Window::Click(w.List(), 3, 0, true);
        // k's view opens on layer 1, where column 0 holds no wide value.
        QCOMPARE(grid->columnWidth(0), 25);
        w.Panel()->SpinEdit2->setValue(2);
        // k[1,2,2] is on layer 2 at row 1, column 0.
        QVERIFY(Window::Readable(grid, 1, 0));
        QCOMPARE(grid->columnWidth(0) > 25, wider);
        QCOMPARE(grid->columnWidth(1), 25);
        w.Panel()->SpinEdit2->setValue(1);
        // Back on layer 1 the column narrows again, so the widths follow the layer shown.
        QCOMPARE(grid->columnWidth(0), 25);
    }

    void TypedArrayValueWidensItsColumn() {
        Window w;
        // The view of t: one row and three columns, so cell (0, 2) is t[3].
        Window::Click(w.List(), 1, 0, true);
        LiveEditGrid* grid = w.Panel()->StringGrid2;
        Window::Click(grid, 0, 2);
        // The cell editor opens with its text selected, so the typed text replaces it.
        QTest::keyClicks(Window::Editor(grid), "-2147483648");
        QTest::keyClick(Window::Editor(grid), Qt::Key_Return);
        QCoreApplication::processEvents();
        // Element(2, 3, 1, 1) is t[3].
        QCOMPARE(w.store.Element(2, 3, 1, 1), std::numeric_limits<int32_t>::min());
        QVERIFY(Window::Readable(grid, 0, 2));
    }

    void ArrayHeadersNumberColumnsAndRowsFromOne() {
        Window w;
        Window::Click(w.List(), 2, 0, true);
        LiveEditGrid* grid = w.Panel()->StringGrid2;
        QVERIFY(!grid->horizontalHeader()->isHidden());
        QVERIFY(!grid->verticalHeader()->isHidden());
        const auto label = [grid](Qt::Orientation orientation, int section) {
            return grid->model()->headerData(section, orientation).toString();
        };
        // Headers count from 1: column "1" is x = 1 and row "1" is y = 1.
        QCOMPARE(label(Qt::Horizontal, 0), QStringLiteral("1"));
        QCOMPARE(label(Qt::Horizontal, 1), QStringLiteral("2"));
        QCOMPARE(label(Qt::Vertical, 0), QStringLiteral("1"));
        QCOMPARE(label(Qt::Vertical, 2), QStringLiteral("3"));
        // m[1,2] = -3: column "1", row "2".
        QCOMPARE(grid->CellText(1, 0), QStringLiteral("-3"));
        // The header of column 1 fits in the column's width.
        QVERIFY(grid->horizontalHeader()->sectionSizeHint(1) <= grid->columnWidth(1));
    }

    void ListValueColumnWidensToItsWidestValue_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("wider");
        QTest::newRow("small") << 9 << false;
        QTest::newRow("least integer") << std::numeric_limits<int32_t>::min() << true;
    }

    void ListValueColumnWidensToItsWidestValue() {
        QFETCH(int, value);
        QFETCH(bool, wider);
        Window w;
        LiveEditGrid* list = w.List();
        // What the names' column leaves of the list, 95 in the least wide window.
        const int least = 95 + w.run.width() - 200;
        QCOMPARE(list->columnWidth(1), least);
        // t = (value,value,7) during a run, then in a list built again.
        w.store.WriteElement("t", 1, 1, 1, value);
        w.store.WriteElement("t", 2, 1, 1, value);
        w.run.ShowRunFrame();
        QVERIFY(Window::Readable(list, 1, 1));
        QCOMPARE(list->columnWidth(1) > least, wider);
        Window::LayOut();
        // A widened column makes the horizontal scroll bar appear once LayOut has let the layout
        // run.
        QCOMPARE(list->horizontalScrollBar()->isVisible(), wider);
        // A list built again keeps the width its widest value needs.
        w.run.ResetVariableList();
        QVERIFY(Window::Readable(list, 1, 1));
        QCOMPARE(list->columnWidth(1) > least, wider);

        w.store.Clear();
        w.run.ResetVariableList();
        // With no variables the column goes back to the least width, and the scroll bar goes away.
        QCOMPARE(list->columnWidth(1), least);
        Window::LayOut();
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    void EditingLogsNoItemViewWarnings() {
        Window w;
        w.Activate();
        LoggedWarnings warnings;
        LiveEditGrid* list = w.List();
        LiveEditGrid* grid = w.Panel()->StringGrid2;
        // Each step is run, then events are handled, then the warning list must still be empty;
        // the step's name is shown when it is not.
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"type into a value",
             [&] {
                 Window::Click(list, 0, 1);
                 QTest::keyClicks(Window::Editor(list), "12");
             }},
            {"Enter after typing", [&] { QTest::keyClick(Window::Editor(list), Qt::Key_Return); }},
            {"another row",
             [&] {
                 Window::Click(list, 0, 1);
                 QTest::keyClicks(Window::Editor(list), "3");
                 Window::Click(list, 1, 0);
             }},
            {"Enter in an untouched editor",
             [&] {
                 Window::Click(list, 0, 1);
                 QTest::keyClick(Window::Editor(list), Qt::Key_Return);
             }},
            {"back to the list", [&] { w.Panel()->BitBtn1->click(); }},
            {"double click",
             [&] {
                 Window::Click(list, 0, 1);
                 Window::Click(list, 2, 0, true);
             }},
            {"type into an array cell",
             [&] {
                 Window::Click(grid, 1, 0);
                 QTest::keyClicks(Window::Editor(grid), "4x");
             }},
            {"Enter in an array cell",
             [&] { QTest::keyClick(Window::Editor(grid), Qt::Key_Return); }},
            {"another array cell",
             [&] {
                 Window::Click(grid, 0, 1);
                 QTest::keyClicks(Window::Editor(grid), "5");
                 Window::Click(grid, 2, 1);
             }},
            {"switch to the list while editing",
             [&] {
                 QTest::keyClicks(Window::Editor(grid), "6");
                 QTest::mouseClick(w.Panel()->BitBtn1, Qt::LeftButton);
             }},
            {"type into a read-only row",
             [&] {
                 // Row 1 is t, which opens no editor, so the typed key and Return change nothing.
                 Window::Click(list, 1, 1);
                 QTest::keyClicks(list, "9");
                 QTest::keyClick(list, Qt::Key_Return);
             }},
            {"type into a row without variable",
             [&] {
                 w.Panel()->BitBtn1->click();
                 // Row 6 has no variable; typing into it must not declare one.
                 Window::Click(list, 6, 1);
                 QTest::keyClicks(Window::Editor(list), "8");
                 QTest::keyClick(Window::Editor(list), Qt::Key_Return);
             }},
            {"a scalar growing under its editor",
             [&] {
                 Window::Click(list, 0, 1);
                 QTest::keyClicks(Window::Editor(list), "1");
                 // Reading a[2] turns a into an array while its editor is open; the next frame
                 // must close the editor without warnings.
                 QVERIFY(w.store.ReadElement("a", 2, 1, 1).Status == VariableStore::Access::Ok);
                 w.run.ShowRunFrame();
             }},
        };
        for (const auto& [what, action] : steps) {
            action();
            QCoreApplication::processEvents();
            QVERIFY2(LoggedWarnings::Messages().isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(
                         what, LoggedWarnings::Messages().join(QStringLiteral("; ")))));
        }
        // a keeps the 1 typed last; m[1,2] keeps 4 from "4x"; m[2,3] got the 6 typed after the
        // editor moved there.
        QCOMPARE(w.store.Element(1, 1, 1, 1), 1);
        QCOMPARE(w.store.Element(3, 1, 2, 1), 4);
        QCOMPARE(w.store.Element(3, 2, 3, 1), 6);
    }

    void LayerOutsideTheArrayFallsBackToTheFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("layer");
        // k has two layers; a typed 3 is outside them, so the field falls back to layer 1.
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("3") << "3" << 1;
    }

    void LayerOutsideTheArrayFallsBackToTheFirst() {
        QFETCH(QString, typed);
        QFETCH(int, layer);
        Window w;
        Window::Click(w.List(), 3, 0);
        QTest::keyClick(w.List(), Qt::Key_Return);
        LayerSpinBox* field = w.Panel()->SpinEdit2;
        // The tooltip shows k's third size, 2.
        QCOMPARE(field->toolTip(), QStringLiteral("Rozmiar Z=2"));
        field->selectAll();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->value(), layer);
        // Cell (1, 1) is k[2,2,z]: 22 on layer 2, 0 on layer 1.
        QCOMPARE(w.Panel()->StringGrid2->CellText(1, 1), layer == 2 ? "22" : "0");
    }

    void OnlyScalarValueCellsOpenAnEditor_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editor");
        QTest::newRow("value of a") << 0 << 1 << true;
        QTest::newRow("name a") << 0 << 0 << false;
        QTest::newRow("value of t") << 1 << 1 << false;
        QTest::newRow("value of m") << 2 << 1 << false;
        QTest::newRow("name m") << 2 << 0 << false;
        // A row without a variable opens an editor, but what is typed there is not kept.
        QTest::newRow("empty row") << 8 << 1 << true;
    }

    void OnlyScalarValueCellsOpenAnEditor() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, editor);
        Window w;
        // Opens a's editor first, so the test also covers moving from an open editor to another
        // cell.
        Window::Click(w.List(), 0, 1); // an editor open elsewhere first
        Window::Click(w.List(), row, column);
        QCOMPARE(Window::Editor(w.List()) != nullptr, editor);
    }

    // The editor opens with "5" selected, so the first key replaces it. Each key is stored at once
    // while the text parses, and a key that makes it refused keeps the last value. "2147483648"
    // passes the int32 range on its last digit, so 214748364 stays; "+" alone never parses, so 5
    // stays.
    void TypedValueIsStoredAsItIsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("edited");
        QTest::newRow("negative") << "-12" << -12 << "-12"
                                  << "-12";
        QTest::newRow("letter after a digit") << "1a" << 1 << "1"
                                              << "1a";
        QTest::newRow("letter deleted again") << "1a\b2" << 12 << "12"
                                              << "12";
        QTest::newRow("all deleted") << "\b" << 0 << ""
                                     << "";
        QTest::newRow("minus alone") << "-" << 0 << "-"
                                     << "-";
        QTest::newRow("plus") << "+" << 5 << "5"
                              << "+";
        QTest::newRow("too big") << "2147483648" << 214748364 << "214748364"
                                 << "2147483648";
    }

    void TypedValueIsStoredAsItIsTyped() {
        // A refused text stays in the editor to be mended, while the cell shows the stored value.
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, cell);
        QFETCH(QString, edited);
        Window w;
        Window::Click(w.List(), 0, 1);
        QLineEdit* editor = Window::Editor(w.List());
        QVERIFY(editor);
        // The editor opens with a's value, 5, selected.
        QCOMPARE(editor->selectedText(), QStringLiteral("5"));
        if (typed == "\b") {
            QTest::keyClick(editor, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(editor, typed);
        }
        QCOMPARE(w.store.Element(1, 1, 1, 1), stored);
        QCOMPARE(w.Cell(0, 1), cell);
        QCOMPARE(editor->text(), edited);
        // The warning colour marks the text exactly when the editor's text differs from the value
        // the cell shows.
        QCOMPARE(editor->palette().color(QPalette::Text) ==
                     WindowColours::Warning(editor->palette()),
                 cell != edited);
    }

    void RefusedValueLeavesTheStoredValueOnceTheEditorCloses_data() {
        QTest::addColumn<bool>("array");
        QTest::addColumn<QString>("closing");
        // Six rows: the list or the array view, each closed by Enter, by a click on another cell,
        // or by moving the focus.
        for (const bool array : {false, true}) {
            for (const char* closing : {"Enter", "another cell", "focus elsewhere"}) {
                QTest::addRow("%s, %s", array ? "array" : "list", closing) << array << closing;
            }
        }
    }

    void RefusedValueLeavesTheStoredValueOnceTheEditorCloses() {
        QFETCH(bool, array);
        QFETCH(QString, closing);
        Window w;
        // Activated, because only the active window closes an editor when the focus moves.
        w.Activate();
        // The list edits a (row 0); the array view edits m[2,1] (row 0, column 1).
        LiveEditGrid* grid = w.List();
        int column = 1;
        if (array) {
            Window::Click(w.List(), 2, 0, true);
            // In m's view, cell (0, 1) is m[2,1].
            grid = w.Panel()->StringGrid2;
        }
        Window::Click(grid, 0, column);
        QLineEdit* editor = Window::Editor(grid);
        QVERIFY(editor);
        QTest::keyClicks(editor, "42z");
        // m[2,1] is Element(3, 2, 1, 1) and a is Element(1, 1, 1, 1); the 42 typed before the
        // refused "z" was stored.
        const int32_t stored = array ? w.store.Element(3, 2, 1, 1) : w.store.Element(1, 1, 1, 1);
        QCOMPARE(stored, 42);
        QCOMPARE(editor->text(), QStringLiteral("42z"));
        QCOMPARE(grid->CellText(0, column), QStringLiteral("42"));
        if (closing == "Enter") {
            QTest::keyClick(editor, Qt::Key_Return);
        } else if (closing == "another cell") {
            Window::Click(grid, 1, 0);
        } else {
            // Moving the focus to SpinEdit1 closes the editor without a click on the grid.
            w.run.findChild<QSpinBox*>("SpinEdit1")->setFocus();
        }
        QCoreApplication::processEvents();
        QVERIFY(!grid->indexWidget(grid->model()->index(0, column)));
        QCOMPARE(grid->CellText(0, column), QStringLiteral("42"));
        // Closing the editor in the array grid leaves the view open; closing it in the list opens
        // no view.
        QCOMPARE(w.Panel()->isVisible(), array);
    }

    void TypingIntoARowWithoutVariableEmptiesIt() {
        Window w;
        Window::Click(w.List(), 5, 1);
        QLineEdit* editor = Window::Editor(w.List());
        QVERIFY(editor);
        QTest::keyClicks(editor, "7");
        // Row 5 has no variable: its value cell stays empty and the store still holds only the
        // four variables.
        QCOMPARE(w.Cell(5, 1), QString());
        QCOMPARE(w.store.VarCount(), 4);
    }

    void ArrayCellEditStoresIntoItsElement_data() {
        QTest::addColumn<int>("listRow");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("listText");
        QTest::newRow("m[1,2,1]") << 2 << 1 << 1 << 0 << "Tablica 2,3,1";
        QTest::newRow("t[2]") << 1 << 1 << 0 << 1 << "(4,-8,7)";
        QTest::newRow("k[2,1,2]") << 3 << 2 << 0 << 1 << "Tablica 2,2,2";
    }

    void ArrayCellEditStoresIntoItsElement() {
        QFETCH(int, listRow);
        QFETCH(int, layer);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, listText);
        Window w;
        // The views opened are of m, t and k; the layer is set before the cell is clicked.
        Window::Click(w.List(), listRow, 0, true);
        ArrayView* panel = w.Panel();
        panel->SpinEdit2->setValue(layer);
        Window::Click(panel->StringGrid2, row, column);
        QLineEdit* editor = Window::Editor(panel->StringGrid2);
        QVERIFY(editor);
        QTest::keyClicks(editor, "-8");
        // The variable index is one more than the list row, the grid column gives x - 1 and the
        // grid row gives y - 1.
        const int32_t variable = listRow + 1;
        QCOMPARE(w.store.Element(variable, column + 1, row + 1, layer), -8);
        // The list shows t's new value at once; m and k still show their sizes.
        QCOMPARE(w.Cell(listRow, 1), listText);
        QTest::keyClicks(editor, "x");
        // The refused "x" stays in the editor, while the cell and the store keep -8.
        QCOMPARE(panel->StringGrid2->CellText(row, column), QStringLiteral("-8"));
        QCOMPARE(editor->text(), QStringLiteral("-8x"));
        QCOMPARE(w.store.Element(variable, column + 1, row + 1, layer), -8);
    }

    void WriteIntoTheShownArrayRefreshesItsCells() {
        Window w;
        Window::Click(w.List(), 2, 0, true);
        // A write into m while its view is open updates the cell at the next frame.
        w.store.WriteElement("m", 2, 3, 1, 77);
        w.run.ShowRunFrame();
        QCOMPARE(w.Panel()->StringGrid2->CellText(2, 1), QStringLiteral("77"));
    }

    // At 200 pixels openbox's title bar showed "Analiz…gramu", from 221 the whole caption; the
    // wider window's list and array view span it, the values taking the room.
    void CaptionShowsWholeAndTheControlsSpanTheWindow() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.run));
        const int width = w.run.width();
        QVERIFY2(width >= 221, qPrintable(QString::number(width)));
        // The list ends 3 pixels short of the window's right edge.
        QCOMPARE(w.List()->geometry().right(), width - 3);
        // The names column is 83 wide and the values 95 at a width of 200; the values column takes
        // any extra width.
        QCOMPARE(w.List()->columnWidth(0) + w.List()->columnWidth(1), 83 + 95 + width - 200);
        Window::Click(w.List(), 3, 0, true); // the array view of k
        QVERIFY(w.Panel()->isVisible());
        QCOMPARE(w.Panel()->StringGrid2->geometry().right(), w.Panel()->width() - 3);
        // The grid ends 3 pixels short of the panel's edge, and the panel ends 2 pixels short of
        // the window's.
        QCOMPARE(w.Panel()->geometry().right(), width - 2);
    }

    void VariablesButtonCollapsesAndRestoresTheWindow() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.run));
        auto* button = w.run.findChild<QToolButton*>("RxSpeedButton8");
        button->click();
        // Collapsing sets the frame height to 116, and hiding and showing the window again keeps
        // it.
        QCOMPARE(w.run.frameGeometry().height(), 116);
        w.run.hide();
        w.run.show();
        QCOMPARE(w.run.frameGeometry().height(), 116);
        button->click();
        // A second click brings the client height back to 406.
        QCOMPARE(w.run.height(), 406);
    }

    void HighlightButtonSignalsOnlyTheUsersPress() {
        Window w;
        // The spy counts HighlightToggled: a click on RxSpeedButton9 emits it with the new state,
        // and SetHighlight does not.
        QSignalSpy toggled(&w.run, &Trun::HighlightToggled);
        QVERIFY(w.run.HighlightOn());
        w.run.findChild<QToolButton*>("RxSpeedButton9")->click();
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), false);
        QVERIFY(!w.run.HighlightOn());
        w.run.SetHighlight(true);
        QVERIFY(w.run.HighlightOn());
        QCOMPARE(toggled.count(), 1);
    }

    void RunButtonHintShowsWhileThePointerIsOverIt_data() {
        // Each row gives a run button's object name and the hint Label5 must show while the
        // pointer is over that button.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("5") << "RxSpeedButton5"
                           << "Uruchom algorytm od początku";
        QTest::newRow("1") << "RxSpeedButton1"
                           << "Zresetuj algorytm";
        QTest::newRow("2") << "RxSpeedButton2"
                           << "Wznów wykonywanie programu (algorytmu)";
        QTest::newRow("3") << "RxSpeedButton3"
                           << "Wykonaj następną instrukcję";
        QTest::newRow("4") << "RxSpeedButton4"
                           << "Wykonaj następny blok";
        QTest::newRow("6") << "RxSpeedButton6"
                           << "Wstrzymaj program";
        QTest::newRow("7") << "RxSpeedButton7"
                           << "Zakończ wykonywanie algorytmu";
    }

    void RunButtonHintShowsWhileThePointerIsOverIt() {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        Window w;
        auto* target = w.run.findChild<QToolButton*>(button);
        auto* label5 = w.run.findChild<QLabel*>("Label5");
        // Enter and Leave events are sent straight to the button, so the test does not depend on
        // the pointer's real position.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(target, &enter);
        QCOMPARE(label5->text(), hint);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(target, &leave);
        QCOMPARE(label5->text(), QString());
    }

    void SettingsAtStart() {
        Trun run(nullptr);
        // A new window starts with a step delay of 20.
        QCOMPARE(run.StepDelay(), 20);
        QCOMPARE(run.findChild<QLabel*>("Label3")->text(), QString());
        // Nothing to run until the main window says so.
        for (const char* button :
             {"RxSpeedButton5", "RxSpeedButton1", "RxSpeedButton2", "RxSpeedButton3",
              "RxSpeedButton4", "RxSpeedButton6", "RxSpeedButton7"}) {
            QVERIFY(!run.findChild<QToolButton*>(button)->isEnabled());
        }
        // 18 rows before any ResetVariableList; the 20-row minimum applies once the list is built.
        QCOMPARE(run.findChild<LiveEditGrid*>("StringGrid1")->rowCount(), 18);
    }
};

QTEST_MAIN(TrunTest)
#include "TrunTest.moc"
