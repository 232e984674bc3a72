#include "app/EditorBridge.h"

#include "app/Tmain.h"
#include "app/WorkArea.h"
#include "editor/BlockCommands.h"
#include "windows/Tlupa.h"
#include "windows/Ttools.h"
#include "windows/Utf8Text.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>

EditorBridge::EditorBridge(Tmain& window)
    : QObject(&window), Window(window), Mouse(Context(), 0), Magnifier(window),
      RxPopupMenu1(new QMenu(&window)) {
    Window.Tools->SetHost(this);
    BuildInsertPopup();
    ConnectTools();
    ConnectBlockCommands();
    WorkArea* area = Window.DrawingArea;
    connect(area, &WorkArea::Pressed, this,
            [this](const MouseInput& input) { Mouse.Press(input); });
    connect(area, &WorkArea::Moved, this, [this](const MouseInput& input) { Mouse.Move(input); });
    connect(area, &WorkArea::Released, this,
            [this](const MouseInput& input) { Mouse.Release(input); });
    connect(area, &WorkArea::DoubleClicked, this,
            [this](const MouseInput& input) { Mouse.DoubleClick(input); });
    connect(area, &WorkArea::DeleteReleased, this, [this] {
        EditorContext context = Context();
        DeleteSelectedBlock(context);
    });
}

EditorContext EditorBridge::Context() {
    return {Window.Document.Blocks, Window.Document.View, Window.Document.Editor, *this};
}

std::array<EditorBridge::ToolControls, 8> EditorBridge::ToolChoices() const {
    const MainToolbar& bar = *Window.Toolbar;
    const MainMenu& menu = *Window.Menu;
    return {{
        {bar.ToolButton8, menu.Przesuobszarroboczy1, tmPan},
        {bar.ToolButton4, menu.Wybieranieiprzesuwanieblokw1, tmSelect},
        {bar.ToolButton1, menu.Blokrozpoczynajcyprogram1, bkStart},
        {bar.ToolButton3, menu.Blokkoczcyprogram1, bkEnd},
        {bar.ToolButton5, menu.Blokprzetwarzaniadanych1, bkProcess},
        {bar.ToolButton6, menu.Blokwarunkowy1, bkDecision},
        {bar.ToolButton15, menu.BlokWejciaWyjcia1, bkInputOutput},
        {bar.ToolButton11, menu.Wzepomocniczy2, bkNode},
    }};
}

void EditorBridge::ConnectTools() {
    for (const ToolControls& tool : ToolChoices()) {
        const int32_t mode = tool.mode;
        for (QAction* action : {tool.button, tool.item}) {
            connect(action, &QAction::triggered, this, [this, mode] { Mouse.ChooseTool(mode); });
        }
    }
}

void EditorBridge::ConnectBlockCommands() {
    MainMenu& menu = *Window.Menu;
    connect(menu.Wytnij1, &QAction::triggered, this, [this] {
        EditorContext context = Context();
        DeleteSelectedBlock(context);
    });
    connect(Window.Toolbar->SpeedButton5, &QAction::triggered, this, [this] {
        EditorContext context = Context();
        CentreVertically(context);
    });
    connect(Window.Toolbar->SpeedButton4, &QAction::triggered, this, [this] {
        EditorContext context = Context();
        CentreHorizontally(context);
    });
    const struct {
        QAction* item;
        StarterTemplate kind;
    } templates[] = {
        {menu.StartKoniec1, StarterTemplate::StartEnd},
        {menu.StartKoniec2, StarterTemplate::StartProcessEnd},
        {menu.StartWeWyKoniec1, StarterTemplate::StartInputOutputEnd},
    };
    for (const auto& entry : templates) {
        const StarterTemplate kind = entry.kind;
        connect(entry.item, &QAction::triggered, this, [this, kind] {
            if (Window.Commands.RefusedDuringRun()) {
                return;
            }
            EditorContext context = Context();
            InsertTemplate(context, kind, Window.width(), Window.height());
        });
    }
}

void EditorBridge::BuildInsertPopup() {
    RxPopupMenu1->setObjectName(QStringLiteral("RxPopupMenu1"));
    QMenu* insert = RxPopupMenu1->addMenu(QStringLiteral("&Wstaw blok"));
    const struct {
        const char* name;
        const char* caption;
        int32_t kind;
    } items[] = {
        {"Start1", "&Start", bkStart},
        {"Koniec2", "&Koniec", bkEnd},
        {"Przetwarzaniedanych1", "Przetwarzanie &danych", bkProcess},
        {"Warunek1", "&Warunek", bkDecision},
        {"BlokWejciaWyjcia2", "Blok Wejścia / Wyjścia", bkInputOutput},
        {"Wzepomocniczy1", "Węzeł &pomocniczy", bkNode},
    };
    for (const auto& item : items) {
        QAction* action = insert->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        const int32_t kind = item.kind;
        connect(action, &QAction::triggered, this, [this, kind] { Mouse.InsertFromPopup(kind); });
    }
}

void EditorBridge::Redraw(RedrawMode mode) {
    Window.Redraw(mode);
}

void EditorBridge::UpdateExtent() {
    Window.Document.UpdateExtent();
}

void EditorBridge::ShowBlockProperties(int32_t kind, std::string_view text, bool altIsYes) {
    // Set first: loading an instructions field stores its tidied text back at once.
    PropertiesBlock = kind == bkNone ? 0 : Window.Document.Editor.SelectedBlock;
    Window.Tools->ShowBlockProperties(kind, text, altIsYes ? 1 : 0);
}

void EditorBridge::OpenBlockProperties() {
    Window.Tools->show();
    Window.Tools->raise();
    Window.Tools->activateWindow();
}

void EditorBridge::SetStatusText(std::string_view text) {
    Window.SetStatusText(FromUtf8(text));
}

void EditorBridge::ShowMessage(std::string_view text) {
    QMessageBox::information(&Window, QApplication::applicationName(), FromUtf8(text));
}

void EditorBridge::SetDeleteEnabled(bool enabled) {
    Window.Menu->Wytnij1->setEnabled(enabled);
}

void EditorBridge::SetCentringEnabled(bool enabled) {
    Window.Toolbar->SpeedButton5->setEnabled(enabled);
    Window.Toolbar->SpeedButton4->setEnabled(enabled);
}

void EditorBridge::ShowTool(int32_t toolMode) {
    for (const ToolControls& tool : ToolChoices()) {
        if (tool.mode == toolMode) {
            tool.button->setChecked(true);
        }
    }
    Window.DrawingArea->setCursor(toolMode == tmPan      ? Qt::SizeAllCursor
                                  : toolMode == tmSelect ? Qt::ArrowCursor
                                                         : Qt::CrossCursor);
}

void EditorBridge::ShowNodes() {
    Window.Toolbar->ToolButton12->setChecked(true);
}

bool EditorBridge::RunActive() const {
    return Window.RunActive();
}

void EditorBridge::RunNoticeBlink() {
    Window.RunNoticeBlink();
}

bool EditorBridge::MagnifierVisible() const {
    return Window.Lupa && Window.Lupa->isVisible();
}

void EditorBridge::ShowMagnifier(int32_t x, int32_t y) {
    if (Window.Lupa) {
        Window.Lupa->Open(Magnifier, Window.DrawingArea->mapToGlobal(QPoint(x, y)));
    }
}

void EditorBridge::HideMagnifier() {
    if (Window.Lupa) {
        Window.Lupa->hide();
    }
}

void EditorBridge::OpenInsertPopup(int32_t x, int32_t y) {
    RxPopupMenu1->popup(Window.DrawingArea->mapToGlobal(QPoint(x, y)));
}

void EditorBridge::ForgetDragOutline() {
    Window.Rendering.LastOutlineValid = false;
}

bool EditorBridge::NewDocument() {
    Window.Commands.New();
    return Window.Documents.NewDone;
}

int32_t EditorBridge::SelectedBlock() const {
    const int32_t selected = Window.Document.Editor.SelectedBlock;
    return Window.Document.Chart().IsBlock(selected) ? selected : 0;
}

int32_t EditorBridge::EditedBlock() const {
    // The window may still show another block than the selection (nothing has loaded the new
    // one yet): an edit then goes nowhere rather than into a block the user cannot see.
    return PropertiesBlock == Window.Document.Editor.SelectedBlock ? SelectedBlock() : 0;
}

void EditorBridge::StoreBlockText(std::string win1250) {
    const int32_t block = EditedBlock();
    if (block == 0) {
        return;
    }
    Window.Document.Blocks.SetText(block, win1250);
    Window.Document.Editor.Dragging = false;
    Window.Redraw(rmNormal);
    Window.Document.UpdateExtent();
}

void EditorBridge::StoreAltIsYes(uint8_t altIsYes) {
    const int32_t block = EditedBlock();
    if (block == 0) {
        return;
    }
    Window.Document.Blocks.SetAltIsYes(block, altIsYes != 0);
    Window.Document.Editor.Dragging = false;
    Window.Redraw(rmNormal);
}

void EditorBridge::ClearEditAnchor() {
    Window.Document.Blocks.ClearTextAnchor();
}

void EditorBridge::SetEditAnchorFromSelection() {
    const int32_t selected = SelectedBlock();
    if (selected == 0) {
        Window.Document.Blocks.ClearTextAnchor();
        return;
    }
    const TBlock& block = Window.Document.Chart()[selected];
    Window.Document.Blocks.SetTextAnchor(
        {block.Left, block.Top, block.Width, block.Height, selected});
}
