/*
 * Builds the program analysis window from absolutely placed children: a strip of run buttons, a
 * settings area with the instruction label, step delay and two toggles, the variable grid with its
 * hint line, and an array view placed over the grid. The variable store counts its changes.
 * ShowChangedRows rewrites only the rows whose write or growth mark is newer than ShownChanges,
 * and during a free run two PacedUpdate objects limit how often rows are shown and how often the
 * value column is refitted. Integers typed into the grid go to UserValueEdits, never into the
 * store directly. The "Zmienne" toggle collapses the window to a fixed height and later restores
 * the height it had.
 */
#include "windows/Trun.h"

#include "interp/Dimensions.h"
#include "interp/Integer.h"
#include "interp/UserValueEdits.h"
#include "interp/VariableStore.h"
#include "interp/VariableText.h"
#include "windows/ArrayView.h"
#include "windows/DisplayFrame.h"
#include "windows/LiveEditGrid.h"
#include "windows/RunPictures.h"
#include "windows/WindowColours.h"
#include "windows/WindowPlacement.h"

#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

// The grid keeps at least 20 rows even when the store has fewer variables.
constexpr int ListRowsAtLeast = 20;
constexpr int LeastWidth = 200;
// In a window of the least width; a wider window gives the values the rest.
constexpr int LeastValueColumnWidth = 95;
constexpr int FullClientHeight = 406;
// The list keeps a few rows.
constexpr int LeastClientHeight = 300;
// This is the outer height, frame included; ApplyListHeight subtracts the frame before fixing the
// height.
constexpr int CollapsedWindowHeight = 116;

// The helpers only create and place children; anything that follows the window's size is placed
// again in LayOut.
QFrame* AddFrame(QWidget* parent, QFrame::Shape shape, QFrame::Shadow shadow) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->adjustSize();
    return label;
}

// The buttons take no focus, so clicking them leaves the keyboard in the grid.
QToolButton* AddToolButton(QWidget* parent, const char* name, QRect place, RunPicture picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place);
    button->setIcon(RunIcon(picture));
    button->setIconSize(RunIconSize(picture));
    return button;
}

} // namespace

// The controls that span the window follow its width, which its caption may widen.
Trun::Trun(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("run"), QStringLiteral("Analiza programu"),
                 {LeastWidth, FullClientHeight}, {LeastWidth, LeastClientHeight}) {
    // LayOut uses every child, so it has to run after all three Create calls.
    CreateRunButtons();
    CreateSettings();
    CreateList();
    LayOut();
    // Below the main window's toolbar, against the right edge of the screen.
    SetPlacement([](QSize frame) {
        const QRect area = AvailableAreaAt({});
        // The window goes 3 px in from the right edge of the available area and 68 px below its
        // top.
        return QPoint(area.right() + 1 - frame.width() - 3, area.top() + 68);
    });
}

void Trun::CreateRunButtons() {
    ButtonsFrame = AddFrame(this, QFrame::Box, QFrame::Sunken);
    struct Button {
        // A reference to the member pointer lets the loop below fill in each RxSpeedButton member.
        QToolButton*& Member;
        const char* Name;
        RunPicture Picture;
        const char* Hint;
    };
    const Button buttons[] = {
        {RxSpeedButton5, "RxSpeedButton5", RunPicture::Start, "Uruchom algorytm od początku"},
        {RxSpeedButton1, "RxSpeedButton1", RunPicture::StartPaused, "Zresetuj algorytm"},
        {RxSpeedButton2, "RxSpeedButton2", RunPicture::Resume,
         "Wznów wykonywanie programu (algorytmu)"},
        {RxSpeedButton3, "RxSpeedButton3", RunPicture::NextInstruction,
         "Wykonaj następną instrukcję"},
        {RxSpeedButton4, "RxSpeedButton4", RunPicture::NextBlock, "Wykonaj następny blok"},
        {RxSpeedButton6, "RxSpeedButton6", RunPicture::Pause, "Wstrzymaj program"},
        {RxSpeedButton7, "RxSpeedButton7", RunPicture::Stop, "Zakończ wykonywanie algorytmu"},
    };
    // The buttons sit 28 px apart from x = 2, so the seventh ends at 198, inside the least width
    // of 200.
    int left = 2;
    for (const Button& b : buttons) {
        b.Member = AddToolButton(this, b.Name, {left, 2, 28, 28}, b.Picture);
        // Shown in Label5 while the pointer is over the button (see event()).
        b.Member->setStatusTip(QString::fromUtf8(b.Hint));
        b.Member->setAccessibleName(QString::fromUtf8(b.Hint));
        // Until the main window has a document to run.
        b.Member->setEnabled(false);
        left += 28;
    }
}

void Trun::CreateSettings() {
    SettingsFrame = AddFrame(this, QFrame::Box, QFrame::Sunken);
    Label3 = AddLabel(this, "Label3", {}, {8, 33});
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(8, 63, 23, 25);
    image1->setPixmap(ClockPicture());

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(40, 66, 49, 22);
    // The delay runs from 0 to 1000 and starts at 20; at tens of milliseconds, that is 200 ms per
    // step.
    SpinEdit1->setRange(0, 1000);
    SpinEdit1->setValue(20);
    SpinEdit1->setAccessibleName(QStringLiteral("Opóźnienie kroku"));
    SpinEdit1->setAccessibleDescription(QStringLiteral("w setnych częściach sekundy"));

    RxSpeedButton9 = AddToolButton(this, "RxSpeedButton9", {93, 66, 39, 22}, RunPicture::Highlight);
    RxSpeedButton9->setCheckable(true);
    // Highlighting starts on. Only clicks emit clicked, so SetHighlight's setChecked reaches no
    // HighlightToggled.
    RxSpeedButton9->setChecked(true);
    RxSpeedButton9->setToolTip(QStringLiteral("Podświetlaj bloki podczas uruchamiania"));
    RxSpeedButton9->setAccessibleName(RxSpeedButton9->toolTip());
    connect(RxSpeedButton9, &QToolButton::clicked, this, &Trun::HighlightToggled);

    RxSpeedButton8 = new QToolButton(this);
    RxSpeedButton8->setObjectName(QStringLiteral("RxSpeedButton8"));
    RxSpeedButton8->setText(QStringLiteral("Zmienne"));
    RxSpeedButton8->setAutoRaise(true);
    RxSpeedButton8->setFocusPolicy(Qt::NoFocus);
    RxSpeedButton8->setCheckable(true);
    // Checked means the list is shown; each click lets ApplyListHeight collapse or expand the
    // window.
    RxSpeedButton8->setChecked(true);
    RxSpeedButton8->setGeometry(136, 66, 57, 22);
    connect(RxSpeedButton8, &QToolButton::clicked, this, &Trun::ApplyListHeight);
}

void Trun::CreateList() {
    ListHeading = AddFrame(this, QFrame::Panel, QFrame::Raised);
    AddLabel(this, "Label1", QStringLiteral("Nazwa zmiennej"), {4, 96});
    AddLabel(this, "Label2", QStringLiteral("Wartość"), {92, 96});

    StringGrid1 = new LiveEditGrid(QStringLiteral("StringGrid1"), 16, this);
    StringGrid1->setColumnCount(2);
    StringGrid1->setAccessibleName(QStringLiteral("Zmienne"));
    StringGrid1->ReadRowsAsPairs();
    // There are 18 rows until a store arrives; ResetVariableList then sets at least 20.
    StringGrid1->setRowCount(18);
    StringGrid1->setColumnWidth(0, 83);
    StringGrid1->setColumnWidth(1, ValueColumnLeast());
    connect(StringGrid1, &LiveEditGrid::CellAboutToBecomeCurrent, this,
            &Trun::StringGrid1SelectCell);
    connect(StringGrid1, &LiveEditGrid::CellTextEdited, this, &Trun::StringGrid1SetEditText);
    // Pressing Enter or double-clicking a cell opens the array view for the current row.
    connect(StringGrid1, &LiveEditGrid::EnterPressed, this, &Trun::OpenArrayView);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &Trun::OpenArrayView);

    HintStrip = AddFrame(this, QFrame::NoFrame, QFrame::Plain);
    WindowColours::MakePage(*HintStrip);
    // Label5 starts empty; LayOut places it, and event() fills it from the buttons' status tips.
    Label5 = AddLabel(this, "Label5", {}, {});

    Panel1 = new ArrayView(this);
    connect(Panel1, &ArrayView::ElementStored, this, &Trun::ShowArrayElementStored);
    connect(Panel1, &ArrayView::ListRequested, this, &Trun::SwitchToList);
}

void Trun::SetStore(const VariableStore* store, UserValueEdits* edits) {
    Store = store;
    Edits = edits;
    Panel1->SetStore(store, edits);
    // The array view closes, since it may still show a variable from the previous store.
    Panel1->Close();
    ResetVariableList();
}

bool Trun::HighlightOn() const {
    return RxSpeedButton9->isChecked();
}

void Trun::SetHighlight(bool on) {
    RxSpeedButton9->setChecked(on);
}

int Trun::StepDelay() const {
    return SpinEdit1->value();
}

void Trun::SetStepDelay(int delay) {
    SpinEdit1->setValue(delay);
}

bool Trun::ShowArrayLayer(int32_t v, int32_t z) {
    return Panel1->ShowArrayLayer(v, z);
}

int32_t Trun::VarCount() const {
    return Store ? Store->VarCount() : 0;
}

void Trun::ResetVariableList() {
    StringGrid1->clearContents();
    // With 5 variables the grid has 20 rows; with 35 it has 35.
    StringGrid1->setRowCount(std::max(VarCount(), ListRowsAtLeast));
    RefreshVariableList();
}

void Trun::RefreshVariableList() {
    // The array view still has to learn what changed; every row is written below anyway.
    ShowChangedRows();
    // Variables are numbered from 1, so variable i goes to row i - 1.
    for (int32_t i = 1; i <= VarCount(); ++i) {
        StringGrid1->SetCellText(i - 1, 0, QString::fromStdString(Store->VarName(i)));
        SetValueCell(i - 1, QString::fromStdString(VariableRowText(*Store, i)));
    }
    FitValueColumn();
}

int32_t Trun::ShownArray() const {
    return Panel1->ShownArray();
}

void Trun::RefreshArrayView() {
    Panel1->RefreshArrayView();
}

void Trun::SwitchToList() {
    Panel1->Close();
    StringGrid1->setFocus();
}

void Trun::SetInstructionText(std::string_view text) {
    // While held, only the latest text is kept and marked as new; the label is left alone.
    if (InstructionHeld) {
        HeldInstruction.assign(text);
        HeldInstructionNew = true;
        return;
    }
    Label3->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Trun::HoldInstruction(bool hold) {
    // Releasing the hold first shows the latest held text, so none is lost.
    if (!hold) {
        ShowHeldInstruction();
    }
    InstructionHeld = hold;
}

void Trun::ShowHeldInstruction() {
    // Without a text noted since the last show, the label is not set again.
    if (HeldInstructionNew) {
        HeldInstructionNew = false;
        Label3->setText(QString::fromStdString(HeldInstruction));
    }
}

// When the rows may not be shown yet, their pace shows them later.
void Trun::ShowRunFrame() {
    // Nothing happens unless the store changed since it was last shown. RowsPace was built with
    // ShowRunFrameNow as its callback.
    if (Store && Store->ChangeCount() != ShownChanges && RowsPace.Allow()) {
        ShowRunFrameNow();
    }
}

void Trun::PaceUpdates(bool freeRun) {
    if (freeRun) {
        // With a frame period of 16.7 ms, the cast truncates to 16; the max keeps the period at 1
        // ms or more.
        const auto frame =
            std::chrono::duration_cast<std::chrono::milliseconds>(FramePeriod(*this));
        RowsPace.SetPeriod(std::max(1, static_cast<int>(frame.count())));
    }
    // Outside a free run, pacing is off for both rows and fitting.
    RowsPace.SetPacing(freeRun);
    FitPace.SetPacing(freeRun);
}

void Trun::ShowRunFrameNow() {
    ShowChangedRows();
    // ValueColumnStale stays set when FitPace refuses, so a later frame still fits the column.
    if (ValueColumnStale && FitPace.Allow()) {
        ValueColumnStale = false;
        FitValueColumn();
    }
}

// A growth that no write followed shows the new sizes, even for a row that lists its values,
// until a write or a whole refresh. Any growth closes the array view, whose grid it may no
// longer fit.
void Trun::ShowChangedRows() {
    // The new count is recorded before any rows are written; if it equals the old one, nothing
    // changed.
    const uint64_t shown = std::exchange(ShownChanges, Store ? Store->ChangeCount() : 0);
    if (ShownChanges == shown) {
        return;
    }
    bool grown = false;
    bool shownArrayChanged = false;
    for (int32_t i = 1; i <= VarCount(); ++i) {
        const VariableStore::ChangeMarks marks = Store->Marks(i);
        // A row is skipped when neither its last write nor its last growth came after the change
        // count that was last shown.
        if (marks.Written <= shown && marks.Grown <= shown) {
            continue;
        }
        grown = grown || marks.Grown > shown;
        shownArrayChanged = shownArrayChanged || i == ShownArray();
        // When a growth came after the last write, the row shows the array's size instead of its
        // values.
        SetValueCell(i - 1, QString::fromStdString(marks.Grown > marks.Written
                                                       ? ArraySizeText(Store->Size(i))
                                                       : VariableRowText(*Store, i)));
        ValueColumnStale = true;
    }
    // After a growth the grid is shown in place of the array view; otherwise the view is redrawn
    // only if its own array changed.
    if (grown) {
        SwitchToList();
    } else if (shownArrayChanged) {
        Panel1->RefreshArrayView();
    }
}

void Trun::SetValueCell(int row, const QString& text) {
    StringGrid1->SetCellText(row, 1, text);
    // A scalar that grew into an array while its editor was open stops taking typed values.
    if (StringGrid1->currentRow() == row && StringGrid1->currentColumn() == 1) {
        // Going through cell selection again decides once more whether the cell can be edited.
        StringGrid1SelectCell(row, 1);
    }
}

int Trun::ValueColumnLeast() const {
    // At the least width of 200 the column is 95; a 260-wide window gives 155.
    return LeastValueColumnWidth + width() - LeastWidth;
}

void Trun::FitValueColumn() {
    StringGrid1->FitColumn(1, ValueColumnLeast());
}

void Trun::StringGrid1SelectCell(int row, int column) {
    const QString text = StringGrid1->CellText(row, column);
    // The name column can never be edited, and neither can a value whose text starts with '(' or
    // 'T'.
    StringGrid1->SetEditing(
        !(column == 0 || text.startsWith(QLatin1Char('(')) || text.startsWith(QLatin1Char('T'))));
}

void Trun::StringGrid1SetEditText(int row, int column, const QString& text) {
    // Pending changes are shown first, so the grid is current before the edit is weighed.
    ShowRunFrameNow();
    // Rows past the store's variables (a list not yet reset) count as rows without a variable.
    if (StringGrid1->CellText(row, 0).isEmpty() || row >= VarCount()) {
        StringGrid1->SetCellText(row, 1, {});
        return;
    }
    // Text equal to the last accepted edit stores nothing again.
    if (text == StringGrid1->LastEditText()) {
        return;
    }
    if (const auto value = ParseInteger(text.toStdString())) {
        // The parsed integer is stored as element (1, 1, 1) of variable row + 1; text that fails
        // to parse shows as refused, and the cell returns to the variable's current value.
        Edits->SetValueByUser(row + 1, 1, 1, 1, *value);
        StringGrid1->SetLastEditText(text);
    } else {
        StringGrid1->ShowRefused(row, column,
                                 QString::fromStdString(VariableRowText(*Store, row + 1)));
    }
    FitValueColumn();
}

void Trun::OpenArrayView() {
    ShowRunFrameNow();
    // Grid rows count from 0 and variables from 1.
    Panel1->Open(StringGrid1->currentRow() + 1);
}

void Trun::ShowArrayElementStored(int32_t variable) {
    SetValueCell(variable - 1, QString::fromStdString(VariableRowText(*Store, variable)));
    FitValueColumn();
}

// The list and the hint line take what the window grows by; the array view covers the list.
void Trun::LayOut() {
    const int w = width();
    const int h = height();
    ButtonsFrame->setGeometry(1, 1, w - 2, 30);
    SettingsFrame->setGeometry(1, 31, w - 2, 61);
    Label3->setFixedSize(w - 15, 26);
    ListHeading->setGeometry(2, 95, w - 3, 17);
    // Collapsed, the list keeps its height below the window's edge.
    const int listed = Collapsed ? ExpandedHeight : h;
    // At a height of 406, the grid runs from y = 112 for 273 px, and the hint strip follows at
    // 389.
    StringGrid1->setGeometry(2, 112, w - 4, listed - 133);
    HintStrip->setGeometry(2, listed - 17, w - 3, 16);
    Label5->setFixedSize(w - 9, 13);
    Label5->move(5, listed - 16);
    // The array view starts at 92 and covers the heading and the grid, ending 19 px above the
    // list's bottom edge.
    Panel1->setGeometry(1, 92, w - 2, listed - 111);
}

void Trun::resizeEvent(QResizeEvent* event) {
    SideWindow::resizeEvent(event);
    LayOut();
    // The value column's least width depends on the window's width, so every resize fits it again.
    FitValueColumn();
}

void Trun::ApplyListHeight() {
    if (RxSpeedButton8->isChecked()) {
        // Expanding lifts the fixed height set by collapsing and restores the height saved at that
        // time.
        if (Collapsed) {
            Collapsed = false;
            setMinimumHeight(LeastClientHeight);
            setMaximumHeight(QWIDGETSIZE_MAX);
            resize(width(), ExpandedHeight);
        }
        return;
    }
    if (!Collapsed) {
        Collapsed = true;
        // The height is saved only on the first collapse, so repeated calls keep the expanded
        // height.
        ExpandedHeight = height();
    }
    // The frame adds the title bar and borders; with a frame 30 px high, the client area is fixed
    // at 86 px.
    const int frame = frameGeometry().height() - geometry().height();
    setFixedHeight(CollapsedWindowHeight - frame);
}

bool Trun::event(QEvent* event) {
    // Status tips from the run buttons go to Label5; returning true keeps them away from the main
    // window's status bar.
    if (event->type() == QEvent::StatusTip) {
        Label5->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return SideWindow::event(event);
}

void Trun::showEvent(QShowEvent* event) {
    SideWindow::showEvent(event);
    // Showing the window applies the toggle's current state, so a window that was collapsed is
    // shown collapsed again.
    ApplyListHeight();
}
