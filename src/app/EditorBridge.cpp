/*
 * Joins the editor's logic to the Qt main window in both directions. Inward, it routes the work
 * area's mouse and key signals to Mouse and binds the tool, centring and starter-template commands
 * and two popup menus of block kinds. Each editor call gets a fresh EditorContext made of the
 * workspace's document, view and editor state, with this bridge as host, and the window. Outward,
 * it answers what the editor asks of its host: status text, messages, enabled items, the checked
 * tool and cursor, the magnifier, the popups and the block properties window. PropertiesBlock
 * remembers which block that window was loaded for, and edits are stored only while it matches the
 * selection.
 */
#include "app/EditorBridge.h"

#include "app/CommandTable.h"
#include "app/DocumentCommands.h"
#include "app/DrawingView.h"
#include "app/WorkArea.h"
#include "app/Workspace.h"
#include "core/DocumentList.h"
#include "core/UserOptions.h"
#include "editor/BlockCommands.h"
#include "editor/KeyboardCommands.h"
#include "render/Renderer.h"
#include "windows/Tlupa.h"
#include "windows/Ttools.h"
#include "windows/Utf8Text.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

// Each tool with the command that chooses it.
constexpr struct {
    // Block kinds and the pan and select modes share one int32_t tool-mode value. This lets one
    // table serve both for binding the commands and for checking the right button in ShowTool.
    Command id;
    int32_t mode;
} ToolCommands[] = {
    {Command::PanTool, tmPan},
    {Command::SelectTool, tmSelect},
    {Command::StartTool, bkStart},
    {Command::EndTool, bkEnd},
    {Command::ProcessTool, bkProcess},
    {Command::DecisionTool, bkDecision},
    {Command::InputOutputTool, bkInputOutput},
    {Command::NodeTool, bkNode},
};

} // namespace

EditorBridge::EditorBridge(const Parts& parts)
    : QObject(&parts.Window.Widget()), Ui(parts), Mouse(Context(), 0),
      RxPopupMenu1(new QMenu(&parts.Window.Widget())),
      LinkedInsertPopup(new QMenu(&parts.Window.Widget())) {
    Ui.Windows.Tools->SetHost(this);
    BuildInsertPopup();
    BuildLinkedInsertPopup();
    ConnectTools();
    ConnectBlockCommands();
    WorkArea* area = &Ui.Drawing.Area();
    // Each work-area mouse signal is handed to Mouse unchanged; leaving the area carries no input.
    connect(area, &WorkArea::Pressed, this,
            [this](const MouseInput& input) { Mouse.Press(input); });
    connect(area, &WorkArea::Moved, this, [this](const MouseInput& input) { Mouse.Move(input); });
    connect(area, &WorkArea::Released, this,
            [this](const MouseInput& input) { Mouse.Release(input); });
    connect(area, &WorkArea::DoubleClicked, this,
            [this](const MouseInput& input) { Mouse.DoubleClick(input); });
    connect(area, &WorkArea::PointerLeft, this, [this] { Mouse.Leave(); });
    // Releasing Delete deletes the selected block through a fresh context.
    connect(area, &WorkArea::DeleteReleased, this, [this] {
        EditorContext context = Context();
        DeleteSelectedBlock(context);
    });
    connect(area, &WorkArea::KeyPressed, this, [this](const KeyInput& key) {
        // Enter is first offered to Mouse.PlaceByKey and goes no further if it is taken. Any other
        // key, or an Enter it refuses, goes to PressKey. When PressKey reports that it handled the
        // key, the work area's DropRelease is called.
        if (key.Key == EditorKey::Enter && Mouse.PlaceByKey()) {
            return;
        }
        EditorContext context = Context();
        if (PressKey(context, key)) {
            Ui.Drawing.Area().DropRelease();
        }
    });
    connect(area, &WorkArea::TextTyped, this, &EditorBridge::TypeIntoSelectedBlock);
    // When the tools window asks to give up the keyboard, the main window is activated first and
    // then the drawing takes the focus.
    connect(Ui.Windows.Tools, &Ttools::LeaveRequested, this, [this] {
        Ui.Window.Widget().activateWindow();
        Ui.Drawing.Area().setFocus(Qt::OtherFocusReason);
    });
}

// "Click, then type": the text goes at the end of the block's text and the keyboard follows.
void EditorBridge::TypeIntoSelectedBlock(const QString& text) {
    // During a run, typing changes nothing and the run notice blinks instead. Otherwise the text
    // is dropped while a group selection is active, while a mouse button is held, or when no block
    // is being edited (see EditedBlock).
    if (Ui.Window.RunActive()) {
        Ui.Window.RunNoticeBlink();
        return;
    }
    const EditorState& state = Ui.Work.Editor;
    if (state.GroupActive || state.MouseState != MouseHold::None || EditedBlock() == 0) {
        return;
    }
    Ui.Windows.Tools->TypeIntoText(text);
}

EditorContext EditorBridge::Context() {
    // Built anew from references on each call, so every editor call sees the current document,
    // view and editor state.
    return {Ui.Work.Document, Ui.Work.View, Ui.Work.Editor, *this, Ui.Window};
}

void EditorBridge::AttachMagnifier(const MagnifierBridge::Parts& parts) {
    // Until this is called, ShowMagnifier does nothing.
    Magnifier.emplace(parts);
}

void EditorBridge::ConnectTools() {
    // The mode is copied into each handler, one per command; ShowTool reads the same table the
    // other way.
    for (const auto& tool : ToolCommands) {
        const int32_t mode = tool.mode;
        Ui.Table.OnTriggered(tool.id, this, [this, mode] { Mouse.ChooseTool(mode); });
    }
}

void EditorBridge::ConnectBlockCommands() {
    CommandTable& commands = Ui.Table;
    commands.OnTriggered(Command::CentreVertically, this, [this] {
        EditorContext context = Context();
        CentreVertically(context);
    });
    commands.OnTriggered(Command::CentreHorizontally, this, [this] {
        EditorContext context = Context();
        CentreHorizontally(context);
    });
    const struct {
        Command id;
        StarterTemplate kind;
    } templates[] = {
        {Command::NewStartEnd, StarterTemplate::StartEnd},
        {Command::NewStartProcessEnd, StarterTemplate::StartProcessEnd},
        {Command::NewStartInputOutputEnd, StarterTemplate::StartInputOutputEnd},
    };
    for (const auto& entry : templates) {
        const StarterTemplate kind = entry.kind;
        // Refused during a run; otherwise the template is inserted with the main window's current
        // width and height passed along.
        commands.OnTriggered(entry.id, this, [this, kind] {
            if (Ui.Commands.RefusedDuringRun()) {
                return;
            }
            EditorContext context = Context();
            const QWidget& window = Ui.Window.Widget();
            InsertTemplate(context, kind, window.width(), window.height());
        });
    }
}

namespace {

struct BlockKindItem {
    const char* name;
    const char* caption;
    int32_t kind;
};

// Object names are set only on the actions of the "Wstaw blok" submenu; the linked popup's actions
// get captions and kinds only.
constexpr BlockKindItem BlockKindItems[] = {
    {"Start1", "&Start", bkStart},
    {"Koniec2", "&Koniec", bkEnd},
    {"Przetwarzaniedanych1", "Przetwarzanie &danych", bkProcess},
    {"Warunek1", "&Warunek", bkDecision},
    {"BlokWejciaWyjcia2", "Blok Wejścia / Wyjścia", bkInputOutput},
    {"Wzepomocniczy1", "Węzeł &pomocniczy", bkNode},
};

} // namespace

void EditorBridge::BuildInsertPopup() {
    RxPopupMenu1->setObjectName(QStringLiteral("RxPopupMenu1"));
    QMenu* insert = RxPopupMenu1->addMenu(QStringLiteral("&Wstaw blok"));
    for (const BlockKindItem& item : BlockKindItems) {
        QAction* action = insert->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        const int32_t kind = item.kind;
        // Each action keeps its own block kind. This popup inserts through InsertFromPopup, and
        // the linked popup below inserts through InsertAtDrop.
        connect(action, &QAction::triggered, this, [this, kind] { Mouse.InsertFromPopup(kind); });
    }
}

// The same captions as "Wstaw blok", one click nearer: the drop already chose the place.
void EditorBridge::BuildLinkedInsertPopup() {
    LinkedInsertPopup->setObjectName(QStringLiteral("LinkedInsertPopup"));
    for (const BlockKindItem& item : BlockKindItems) {
        QAction* action = LinkedInsertPopup->addAction(QString::fromUtf8(item.caption));
        const int32_t kind = item.kind;
        connect(action, &QAction::triggered, this, [this, kind] { Mouse.InsertAtDrop(kind); });
    }
}

void EditorBridge::ShowBlockProperties(int32_t kind, std::string_view text, bool altIsYes) {
    // Set first: loading an instructions field stores its tidied text back at once.
    PropertiesBlock = kind == bkNone ? 0 : Ui.Work.Editor.SelectedBlock;
    Ui.Windows.Tools->ShowBlockProperties(kind, text, altIsYes ? 1 : 0);
}

void EditorBridge::OpenBlockProperties() {
    Ui.Windows.Tools->EnterText();
}

void EditorBridge::SetStatusText(std::string_view text) {
    Ui.Window.SetStatusText(FromUtf8(text));
}

void EditorBridge::ShowMessage(std::string_view text) {
    QMessageBox::information(&Ui.Window.Widget(), QApplication::applicationName(), FromUtf8(text));
}

void EditorBridge::SetDeleteEnabled(bool enabled) {
    Ui.Table.Item(Command::Delete)->setEnabled(enabled);
}

void EditorBridge::SetCentringEnabled(bool enabled) {
    Ui.Table.Item(Command::CentreVertically)->setEnabled(enabled);
    Ui.Table.Item(Command::CentreHorizontally)->setEnabled(enabled);
}

void EditorBridge::ShowTool(int32_t toolMode) {
    // Every tool whose mode matches gets its button checked. Pan shows the size-all cursor, select
    // shows the arrow, and any block tool shows a cross.
    for (const auto& tool : ToolCommands) {
        if (tool.mode == toolMode) {
            Ui.Table.Button(tool.id)->setChecked(true);
        }
    }
    Ui.Drawing.Area().setCursor(toolMode == tmPan      ? Qt::SizeAllCursor
                                : toolMode == tmSelect ? Qt::ArrowCursor
                                                       : Qt::CrossCursor);
}

void EditorBridge::ShowNodes() {
    // Nodes are shown by changing the user's options rather than the drawing itself.
    Ui.Options.Change([](Options& o) { o.ShowNodes = true; });
}

bool EditorBridge::MagnifierVisible() const {
    // The result is false while no magnifier has been made yet.
    const Tlupa* lupa = Ui.Windows.Lupa.IfMade();
    return lupa && lupa->isVisible();
}

void EditorBridge::ShowMagnifier(int32_t x, int32_t y) {
    if (Magnifier) {
        // Work-area coordinates become screen coordinates for the magnifier's position.
        Ui.Windows.Lupa.Get().Open(*Magnifier, Ui.Drawing.Area().mapToGlobal(QPoint(x, y)));
    }
}

void EditorBridge::HideMagnifier() {
    // Only a magnifier that has already been made is hidden.
    if (Tlupa* lupa = Ui.Windows.Lupa.IfMade()) {
        lupa->hide();
    }
}

void EditorBridge::OpenInsertPopup(int32_t x, int32_t y) {
    // Popup positions arrive in work-area pixels and are mapped to the screen.
    RxPopupMenu1->popup(Ui.Drawing.Area().mapToGlobal(QPoint(x, y)));
}

void EditorBridge::OpenLinkedInsertPopup(int32_t x, int32_t y) {
    LinkedInsertPopup->popup(Ui.Drawing.Area().mapToGlobal(QPoint(x, y)));
}

void EditorBridge::ForgetDragOutline() {
    Ui.Drawing.ForgetDragOutline();
}

bool EditorBridge::NewDocument() {
    // After New runs, the result is whatever the document list reports in NewDone.
    Ui.Commands.New();
    return Ui.Documents.NewDone;
}

int32_t EditorBridge::SelectedBlock() const {
    // A stale selection number that no longer names a block reads as 0.
    const int32_t selected = Ui.Work.Editor.SelectedBlock;
    return Ui.Work.Chart().IsBlock(selected) ? selected : 0;
}

int32_t EditorBridge::EditedBlock() const {
    // The window may still show another block than the selection (nothing has loaded the new
    // one yet): an edit then goes nowhere rather than into a block the user cannot see.
    return PropertiesBlock == Ui.Work.Editor.SelectedBlock ? SelectedBlock() : 0;
}

void EditorBridge::StoreBlockText(std::string win1250) {
    // An edit meant for a block the window does not show is dropped. Otherwise the dragging flag
    // is cleared before the Windows-1250 text is stored.
    const int32_t block = EditedBlock();
    if (block == 0) {
        return;
    }
    Ui.Work.Editor.Dragging = false;
    EditorContext context = Context();
    ::StoreText(context, block, win1250);
}

void EditorBridge::StoreAltIsYes(uint8_t altIsYes) {
    // Uses the same guard as StoreBlockText; the byte answer becomes a bool for the editor.
    const int32_t block = EditedBlock();
    if (block == 0) {
        return;
    }
    Ui.Work.Editor.Dragging = false;
    EditorContext context = Context();
    ::StoreAltIsYes(context, block, altIsYes != 0);
}

void EditorBridge::ClearEditAnchor() {
    Ui.Work.Document.ClearTextAnchor();
}

void EditorBridge::SetEditAnchorFromSelection() {
    // With no valid selection the anchor is cleared. Otherwise it is made from the selected
    // block's left, top, width, height and number.
    const int32_t selected = SelectedBlock();
    if (selected == 0) {
        Ui.Work.Document.ClearTextAnchor();
        return;
    }
    const TBlock& block = Ui.Work.Chart()[selected];
    Ui.Work.Document.SetTextAnchor({block.Left, block.Top, block.Width, block.Height, selected});
}
