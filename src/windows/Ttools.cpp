/*
 * Builds a side window that edits the selected flowchart block's text and, for a decision, the
 * AltIsYes flag, with a breakpoint strip at the bottom. ShowBlockProperties picks one of two
 * hidden panels by block kind: an instructions field for process and input/output blocks, or a
 * condition field with a diamond preview and a swap button for decisions. It fills that field
 * while Filling is set. The fields' textChanged handlers turn the shown text back into tidied
 * Windows-1250 and hand it to the host, so each edit is stored into the block as it is typed. The
 * same conversion feeds the room-left notes and each field's fit check, so a paste that would pass
 * TBlock::MaxTextLength is refused and reported. EnterText and TypeIntoText send keyboard input to
 * whichever field is visible.
 */
#include "windows/Ttools.h"

#include "core/Block.h"
#include "core/Windows1250.h"
#include "editor/BlockTextTidying.h"
#include "windows/BlockPropertiesHost.h"
#include "windows/BlockTextField.h"
#include "windows/BreakpointFields.h"
#include "windows/MessageDialogs.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

// A block separates its lines by a single CR, a text field by '\n'.
QString FieldText(std::string_view win1250) {
    QString text = QString::fromStdString(Windows1250::ToUtf8(win1250));
    // Example: block bytes "a\rb" show as the two lines a and b; a CR-LF pair in the block would
    // become two line breaks here.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Undoes only the encoding step of FieldText; line breaks are left as they are, so each caller
// decides what LF becomes.
std::string BlockText(const QString& text) {
    return Windows1250::FromUtf8(text.toStdString());
}

// What an instructions field stores: the field parts lines by LF, a block by CR.
std::string StoredInstructions(QString shown) {
    // Example: a field showing "read x" above "write x" becomes "read x\rwrite x" before tidying.
    shown.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return TidyInstructions(BlockText(shown));
}

// What a condition field stores: a pasted line break would put a second line into a condition.
std::string StoredCondition(QString shown) {
    // Example: "a >" above " 0" becomes "a >  0", so TidyCondition always gets a single line.
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return TidyCondition(BlockText(shown));
}

// Counts the bytes that would be stored, after encoding and tidying, so a text exactly at the
// limit still fits.
bool FitsInBlock(const std::string& stored) {
    return stored.size() <= static_cast<size_t>(TBlock::MaxTextLength);
}

// Shown once a few more lines would not fit.
constexpr int RoomShownBelow = 32;

// Plain text format keeps a caption containing '<' from being read as markup; adjustSize, after
// the move, sizes the label to its text.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QPoint place) {
    auto* label = new QLabel(MessageDialogs::ToDisplayLines(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    label->adjustSize();
    return label;
}

// Panels start hidden, and ShowBlockProperties shows at most one. The filled background makes a
// shown panel cover Label4, which was created earlier and so lies beneath it.
QFrame* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

// The fit check runs the same stored conversion as the change handlers, so a paste is judged by
// the bytes it would add to the block. With no wrapping, each field line stays one block line, and
// Tab moves the focus instead of inserting a tab character.
BlockTextField* NewField(QWidget* parent, const char* name, Qt::ScrollBarPolicy vertical,
                         bool oneLine, std::string (*stored)(QString)) {
    auto* field = new BlockTextField(
        parent, oneLine, [stored](const QString& text) { return FitsInBlock(stored(text)); });
    field->setObjectName(QLatin1String(name));
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setTabChangesFocus(true);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field->setVerticalScrollBarPolicy(vertical);
    return field;
}

// The decision preview's words right of the diamond begin at its right vertex.
constexpr int PreviewRightWords = 80;
// Shared by PreviewWidth and PaintBox1Paint, so the words that are measured are the words that are
// drawn.
constexpr QLatin1String PreviewShift("Shift");
constexpr QLatin1String PreviewTak("Tak");
constexpr QLatin1String PreviewNie("Nie");

// 100 pixels, or wider where the window's font needs more for the words on the right.
int PreviewWidth(const QFontMetrics& metrics) {
    int widest = 0;
    for (const QLatin1String word : {PreviewShift, PreviewTak, PreviewNie}) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // Example: if the widest word measures 25 pixels, the width is 80 + 25 + 1 = 106; at 19 pixels
    // or less the 100-pixel floor wins.
    return std::max(100, PreviewRightWords + widest + 1);
}

// Below the block's own fields: its breakpoint.
constexpr int BreakpointHeight = 72;

} // namespace

// Widgets are created in stacking order: Label4 first, so the panels later cover it, and the
// breakpoint strip last. Every position that depends on the window's size is left to LayOut, which
// runs once here and again on each resize.
Ttools::Ttools(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("tools"), QStringLiteral("Narzędzia"),
                 {241, 193 + BreakpointHeight}, {241, 193 + BreakpointHeight}) {
    Label4 = NewLabel(this, "Label4", QStringLiteral("Brak opcji dla\r\nwybranego bloku."), {8, 8});
    Label4->resize(86, 26);

    Panel2 = NewPanel(this, "Panel2");
    Label1 = NewLabel(Panel2, "Label1", QStringLiteral("Warunek"), {6, 8});
    // The condition field is the one-line kind and has no vertical scroll bar; its fit check
    // measures with StoredCondition.
    Memo1 = NewField(Panel2, "Memo1", Qt::ScrollBarAlwaysOff, true, StoredCondition);
    Label1->setBuddy(Memo1);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &Ttools::Memo1Change);
    RoomLeft1 = NewLabel(Panel2, "RoomLeft1", QString(), {114, 90});
    PaintBox1 = new QWidget(Panel2);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // The width is measured with the box's own font, so the words right of the diamond are not
    // clipped.
    PaintBox1->setGeometry(8, 88, PreviewWidth(PaintBox1->fontMetrics()), 80);
    // The box has no paint handler of its own; its paint events are caught in eventFilter.
    PaintBox1->installEventFilter(this);
    Button1 = new QPushButton(QStringLiteral("Zamień Tak na Nie"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(7, 169, 102, 22);
    connect(Button1, &QPushButton::clicked, this, &Ttools::Button1Click);

    Panel1 = NewPanel(this, "Panel1");
    Label2 = NewLabel(Panel1, "Label2", QStringLiteral("Przetwarzanie danych"), {8, 8});
    Label5 = NewLabel(Panel1, "Label5", QStringLiteral("Wejście / wyjście "), {8, 8});
    Label3 = NewLabel(Panel1, "Label3", QStringLiteral("Polecenia"), {8, 32});
    // Room below the field for the note on how much more the block holds.
    memo2 = NewField(Panel1, "memo2", Qt::ScrollBarAlwaysOn, false, StoredInstructions);
    Label3->setBuddy(memo2);
    connect(memo2, &QPlainTextEdit::textChanged, this, &Ttools::memo2Change);
    // Placed by LayOut, just above the bottom of the panel.
    RoomLeft2 = NewLabel(Panel1, "RoomLeft2", QString(), {});
    // Both fields share the handling of Escape and of refused pastes.
    for (BlockTextField* field : {Memo1, memo2}) {
        connect(field, &BlockTextField::LeaveRequested, this, &Ttools::LeaveRequested);
        connect(field, &BlockTextField::InsertRefused, this, &Ttools::RefusePaste);
    }
    // Holds the read/write hint, which is visible only for input/output blocks. Its label is
    // right-aligned so that the text keeps to the edge that LayOut anchors to the window's right.
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->resize(129, 41);
    Label6 =
        NewLabel(Panel3, "Label6",
                 QStringLiteral("Polecenia\r\nread - wczytaj dane\r\nwrite - pokaz dane"), {33, 1});
    Label6->resize(96, 39);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignTop);

    BreakpointPanel = new BreakpointFields(this);
    LayOut();
}

// The text fields take what the window grows by; the breakpoint keeps to the bottom.
void Ttools::LayOut() {
    const int w = width();
    // Example: at a height of 265 the block panels get the top 193 pixels and the breakpoint strip
    // the bottom 72.
    const int blockHeight = height() - BreakpointHeight;
    for (QFrame* panel : {Panel1, Panel2}) {
        panel->setGeometry(0, 0, w, blockHeight);
    }
    // Memo1 keeps a height of 57. memo2 grows with the window and leaves 48 pixels above it and 22
    // below it, where RoomLeft2 sits at blockHeight - 19.
    Memo1->setGeometry(6, 24, w - 14, 57);
    memo2->setGeometry(8, 48, w - 16, blockHeight - 70);
    RoomLeft2->move(8, blockHeight - 19);
    // Panel3 is 129 wide, so at w - 138 it ends 9 pixels short of the right edge.
    Panel3->move(w - 138, 4);
    BreakpointPanel->setGeometry(0, blockHeight, w, BreakpointHeight);
}

void Ttools::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first; then the children are fitted to the new size.
    SideWindow::resizeEvent(event);
    LayOut();
}

void Ttools::SetHost(BlockPropertiesHost* host) {
    Host = host;
}

void Ttools::ShowBlockProperties(int32_t kind, std::string_view text, uint8_t altIsYes) {
    // Read before the panels change, because hiding a panel takes the keyboard focus away from its
    // field.
    const bool typing = memo2->hasFocus() || Memo1->hasFocus();
    // Filling marks the textChanged calls below as coming from the block rather than from typing,
    // and FilledText keeps the loaded bytes for memo2Change to compare against.
    Filling = true;
    FilledText = text;
    if (Host) {
        // The edit anchor is cleared first and set again only for kinds that have a block to edit,
        // so for bkNone and unknown kinds no anchor is left.
        Host->ClearEditAnchor();
    }
    const auto anchor = [this] {
        if (Host) {
            Host->SetEditAnchorFromSelection();
        }
    };
    switch (kind) {
    case bkProcess:
    case bkInputOutput: {
        Label2->setVisible(kind == bkProcess);
        Label5->setVisible(kind == bkInputOutput);
        Panel3->setVisible(kind == bkInputOutput);
        Panel1->show();
        Panel2->hide();
        // Here the anchor comes before the field is filled, because memo2Change may store while
        // filling. Memo1Change stores nothing while Filling is set, so the decision case can
        // anchor afterwards.
        anchor();
        // A text that tidying changes is stored back tidied, even though nobody typed it.
        const QString shown = FieldText(text);
        // The field is refilled only when the text differs, which keeps the cursor and undo
        // history of an unchanged field. When it is refilled, memo2Change stores only if tidying
        // turned the shown text into bytes other than FilledText.
        if (shown != memo2->Text()) {
            memo2->setPlainText(shown);
        }
        memo2->moveCursor(QTextCursor::End);
        // Called here as well, because textChanged does not fire when the field was left as it
        // was.
        ShowRoom(*memo2, *RoomLeft2);
        break;
    }
    case bkDecision:
        Panel1->hide();
        Panel2->show();
        // Kept in the window so that Button1Click can flip it and repaint without reading the
        // block.
        PreviewAltIsYes = altIsYes;
        PaintBox1->update();
        // Always refilled; since Filling is set, Memo1Change only updates the room note, and a
        // condition that tidying would change is not written back while it loads.
        Memo1->setPlainText(FieldText(text));
        Memo1->moveCursor(QTextCursor::End);
        ShowRoom(*Memo1, *RoomLeft1);
        anchor();
        break;
    case bkStart:
    case bkEnd:
    case bkNode: // a panel left from another block would edit the node unseen
        Panel1->hide();
        Panel2->hide();
        anchor();
        break;
    default: // bkNone, and a kind no block should have
        Panel1->hide();
        Panel2->hide();
        break;
    }
    Filling = false;
    // A block with no text takes the field away: the keys go back to the drawing, not to
    // whatever this window would focus next.
    if (typing && !ShownField()) {
        emit LeaveRequested();
    }
    // Emitted last, after Filling is cleared, so listeners see the panels as they now stand.
    emit BlockShown();
}

BlockTextField* Ttools::ShownField() const {
    // isVisibleTo rather than isVisible, so the answer holds while the window itself is hidden, as
    // when TypeIntoText asks before EnterText shows it.
    if (Panel1->isVisibleTo(this)) {
        return memo2;
    }
    return Panel2->isVisibleTo(this) ? Memo1 : nullptr;
}

bool Ttools::EnterText() {
    // The window is brought forward before the check, so a false answer still leaves it shown and
    // active.
    show();
    raise();
    activateWindow();
    BlockTextField* field = ShownField();
    if (!field) {
        return false;
    }
    field->setFocus(Qt::OtherFocusReason);
    field->moveCursor(QTextCursor::End);
    return true;
}

bool Ttools::TypeIntoText(const QString& text) {
    // A block without a text keeps the keyboard on the drawing.
    return ShownField() && EnterText() && ShownField()->TypeAtEnd(text);
}

void Ttools::ShowRoom(const BlockTextField& field, QLabel& label) {
    // The fields are told apart by address: Memo1 is measured as a condition, any other field as
    // instructions.
    const std::string stored =
        &field == Memo1 ? StoredCondition(field.Text()) : StoredInstructions(field.Text());
    const int left = TBlock::MaxTextLength - static_cast<int>(stored.size());
    // Example: with 20 bytes of room left the note shows 20; a text 5 bytes over still shows the
    // note, reading 0, because negative room is clamped.
    label.setVisible(left < RoomShownBelow);
    label.setText(QStringLiteral("Pozostało znaków: ") + QString::number(std::max(left, 0)));
    label.adjustSize();
}

void Ttools::RefusePaste() {
    // States the limit in the notice, so the user knows how much the block can take.
    MessageDialogs::ShowNotice(
        QStringLiteral("Narzędzia"),
        QStringLiteral("Wklejany tekst nie zmieści się w bloku: blok mieści najwyżej ") +
            QString::number(TBlock::MaxTextLength) + QStringLiteral(" znaków."));
}

bool Ttools::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        PaintBox1Paint();
        // Returning true consumes the paint event, so nothing else paints over the preview; every
        // other event goes to the base class.
        return true;
    }
    return SideWindow::eventFilter(watched, event);
}

void Ttools::Memo1Change() {
    ShowRoom(*Memo1, *RoomLeft1);
    // The room note is updated even during a load; storing waits for real typing and needs a host.
    if (Filling || !Host) {
        return;
    }
    Host->StoreBlockText(StoredCondition(Memo1->Text()));
}

void Ttools::memo2Change() {
    ShowRoom(*memo2, *RoomLeft2);
    if (!Host) {
        return;
    }
    // Unlike Memo1Change, a load may store: the tidied field text is compared with the bytes the
    // block was loaded from.
    std::string stored = StoredInstructions(memo2->Text());
    if (Filling && stored == FilledText) {
        return; // loading the block changed nothing in it
    }
    Host->StoreBlockText(std::move(stored));
}

void Ttools::Button1Click() {
    // Toggles the low bit, so 0 and 1 swap. The preview repaints even without a host.
    PreviewAltIsYes ^= 1;
    if (Host) {
        Host->StoreAltIsYes(PreviewAltIsYes);
    }
    PaintBox1->update();
}

void Ttools::PaintBox1Paint() {
    QPainter canvas(PaintBox1);
    canvas.fillRect(PaintBox1->rect(), Qt::white);
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::white);
    // A diamond centred at 50,50 in the 80-pixel-high box. The entry line comes down from the top
    // edge to the upper vertex, and the exit lines run from the side vertices to the box's edges.
    const QPoint diamond[] = {{50, 20}, {80, 50}, {50, 80}, {20, 50}};
    canvas.drawPolygon(diamond, 4);
    canvas.drawLine(20, 50, 0, 50);
    // Runs to the box's full width, which PreviewWidth may have set above 100.
    canvas.drawLine(80, 50, PaintBox1->width(), 50);
    canvas.drawLine(50, 0, 50, 20);

    const auto word = [&canvas](int x, int y, const QString& text) {
        // Each word is drawn as a single line, left-aligned from its given position in a 100 by 80
        // box.
        canvas.drawText(QRect(x, y, 100, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        text);
    };
    word(53, 0, QStringLiteral("Wejście"));
    word(3, 35, QStringLiteral("Ctrl"));
    word(PreviewRightWords, 35, PreviewShift);
    // The two exits always carry opposite words: with AltIsYes 0 the left shows Tak and the right
    // Nie, and with 1 they swap.
    word(3, 52, PreviewAltIsYes ? PreviewNie : PreviewTak);
    word(PreviewRightWords, 52, PreviewAltIsYes ? PreviewTak : PreviewNie);
}
