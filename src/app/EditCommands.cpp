/*
 * Connects the edit commands of the command table to editor actions and to the system clipboard,
 * and keeps the undo and redo items named after the document's next steps. Each command builds a
 * fresh EditorContext from the bridge and hands it to an editor function. Copy and cut put a
 * single clipboard object holding three forms of the same blocks: a picture, the records encoded
 * as algorithm-file bytes under BlocksMimeType, and their texts as plain text. Paste reads back
 * only the encoded records.
 */
#include "app/EditCommands.h"

#include "app/CommandTable.h"
#include "app/EditorBridge.h"
#include "app/PictureClipboard.h"
#include "app/WindowActions.h"
#include "app/WorkArea.h"
#include "app/Workspace.h"
#include "core/AlgFile.h"
#include "core/Windows1250.h"
#include "editor/BlockClipboard.h"
#include "editor/BlockDescription.h"
#include "editor/GroupSelection.h"
#include "editor/HistoryCommands.h"
#include "editor/KeyboardLinks.h"
#include "render/BlockLayout.h"
#include "render/Connector.h"
#include "windows/LinkDialog.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The blocks' texts, one block after another, for pasting into a word processor.
QString BlockTexts(const Flowchart& blocks) {
    // Texts arrive in Windows-1250 and are turned into UTF-8 and trimmed, and every CR LF or lone
    // CR becomes a line feed. Blocks with no text are left out and the rest are separated by one
    // empty line, so texts "a", "" and "b" give "a", an empty line, then "b".
    QStringList texts;
    for (int32_t i = 1; i <= blocks.Count(); ++i) {
        const std::string utf8 = Windows1250::ToUtf8(ShownText(blocks[i]));
        QString text = QString::fromStdString(utf8).trimmed();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (!text.isEmpty()) {
            texts << text;
        }
    }
    return texts.join(QStringLiteral("\n\n"));
}

// Adds the step's name after a colon: "Cofnij" with step "x" gives "Cofnij: x". An empty step
// leaves the bare command.
QString WithStep(const QString& command, const std::string& step) {
    return step.empty() ? command : command + QStringLiteral(": ") + QString::fromStdString(step);
}

} // namespace

EditCommands::EditCommands(const Parts& parts) : QObject(&parts.Window.Widget()), Ui(parts) {
    CommandTable& commands = Ui.Table;
    // Wraps an editor function that takes an EditorContext. Each trigger builds the context anew,
    // so the function sees the editor's state at that moment.
    const auto run = [this](void (*command)(EditorContext&)) {
        return [this, command] {
            EditorContext context = Ui.Editing.Context();
            command(context);
        };
    };
    commands.OnTriggered(Command::Undo, this, run(UndoStep));
    commands.OnTriggered(Command::Redo, this, run(RedoStep));
    commands.OnTriggered(Command::SelectAll, this, run(SelectAll));
    commands.OnTriggered(Command::Copy, this, [this] { Copy(); });
    commands.OnTriggered(Command::Delete, this, [this] { Cut(); });
    commands.OnTriggered(Command::Paste, this, [this] { Paste(); });
    commands.OnTriggered(Command::Duplicate, this, [this] { Duplicate(); });
    commands.OnTriggered(Command::LinkBlock, this, [this] { LinkByNumber(false); });
    commands.OnTriggered(Command::UnlinkBlock, this, [this] { LinkByNumber(true); });
    Ui.Work.Document.OnHistoryChanged([this] { ShowHistory(); });
    // Called once here so that the items show the history before its first change notice.
    ShowHistory();
}

void EditCommands::ShowHistory() {
    const FlowchartDocument& blocks = Ui.Work.Document;
    const struct {
        Command id;
        QString command;
        bool enabled;
        std::string step;
    } items[] = {
        {Command::Undo, QStringLiteral("Cofnij"), blocks.CanUndo(), blocks.UndoName()},
        {Command::Redo, QStringLiteral("Ponów"), blocks.CanRedo(), blocks.RedoName()},
    };
    // Both the menu item and the toolbar button get the new caption. The button's tip adds the
    // item's shortcut in the platform's text, in parentheses. Only the menu item is enabled or
    // disabled here.
    for (const auto& i : items) {
        QAction* item = Ui.Table.Item(i.id);
        QAction* button = Ui.Table.Button(i.id);
        const QString text = WithStep(i.command, i.step);
        item->setText(text);
        item->setEnabled(i.enabled);
        const QString tip = text + QStringLiteral(" (") +
                            item->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
        button->setToolTip(tip);
        button->setStatusTip(tip);
    }
}

void EditCommands::LinkByNumber(bool unlink) {
    const Flowchart& chart = Ui.Work.Chart();
    const int32_t selected = Ui.Work.Editor.SelectedBlock;
    // Without a valid selected block the dialog is not opened, and the status line tells the user
    // how to pick one.
    if (!chart.IsBlock(selected)) {
        Ui.Window.SetStatusText(QStringLiteral("Najpierw zaznacz blok (Tab wybiera kolejne)."));
        return;
    }
    const TBlock& block = chart[selected];
    const bool decision = block.Kind == bkDecision;
    const auto meaning = [&block](Link link) {
        return QString::fromUtf8(ExitMeaning(link, block.AltIsYes != 0).data());
    };
    // The dialog proposes the exit's current target, or else the next block number capped at the
    // count: block 2 of 5 with no Next proposes 3, and block 5 of 5 proposes 5. The exit meanings
    // follow the block's AltIsYes. The chart is captured by reference and is read only while the
    // dialog is open.
    LinkDialog dialog(&Ui.Window.Widget(),
                      {selected, chart.Count(),
                       block.Next != 0 ? block.Next : std::min(selected + 1, chart.Count()), unlink,
                       decision, meaning(Link::Next), meaning(Link::NextAlt),
                       [&chart](int32_t target) {
                           return QString::fromStdString(DescribeBlock(chart, target));
                       }});
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // A cancelled dialog changes nothing. An accepted one acts on the exit it chose, and only
    // linking uses the chosen target.
    const BlockExit exit = dialog.AltExit() ? BlockExit::NextAlt : BlockExit::Next;
    EditorContext context = Ui.Editing.Context();
    if (unlink) {
        UnlinkSelectedExit(context, exit);
    } else {
        LinkSelectedExit(context, exit, dialog.Target());
    }
}

void EditCommands::Copy() {
    // An empty selection copies nothing: PutOnClipboard then leaves the clipboard as it was.
    PutOnClipboard(CopyOfSelection(Ui.Work.Chart(), Ui.Work.Editor));
}

// "Usuń blok" keeps what it removes on the clipboard, so that it works as cut.
void EditCommands::Cut() {
    EditorContext context = Ui.Editing.Context();
    PutOnClipboard(CutSelection(context));
}

void EditCommands::Paste() {
    // Nothing happens when the clipboard holds no blocks or they fail to decode. Otherwise the
    // blocks go where the pointer is, if it is over the visible work area.
    if (const std::optional<Flowchart> blocks = BlocksOnClipboard()) {
        EditorContext context = Ui.Editing.Context();
        PasteBlocks(context, *blocks, PointerInDrawing(), "wklejenie");
    }
}

void EditCommands::Duplicate() {
    EditorContext context = Ui.Editing.Context();
    // Copies the selection and pastes it at once without touching the system clipboard; no pointer
    // position is given.
    PasteBlocks(context, CopyOfSelection(Ui.Work.Chart(), Ui.Work.Editor), std::nullopt,
                "powielenie");
}

void EditCommands::PutOnClipboard(const Flowchart& blocks) {
    if (blocks.Count() == 0) {
        return;
    }
    // The picture form is made first. The encoded records and the text are added to the same
    // QMimeData, which the clipboard then takes over.
    QMimeData* data = PictureMimeData(Ui.Window.PictureOf(blocks));
    const std::vector<uint8_t> bytes = EncodeAlgBytes(blocks);
    data->setData(QLatin1String(BlocksMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    data->setText(BlockTexts(blocks));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<Flowchart> EditCommands::BlocksOnClipboard() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QLatin1String(BlocksMimeType))) {
        return std::nullopt;
    }
    const QByteArray raw = data->data(QLatin1String(BlocksMimeType));
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    Flowchart blocks;
    // Any status other than Ok from the decoder means no blocks, so a damaged clipboard entry
    // pastes nothing.
    if (DecodeAlgBytes(bytes, blocks) != AlgFileStatus::Ok) {
        return std::nullopt;
    }
    return blocks;
}

std::optional<Point> EditCommands::PointerInDrawing() const {
    const QPoint pixel = Ui.Area.mapFromGlobal(QCursor::pos());
    // A pointer outside the area's rectangle, or an area that is hidden, gives no place. Otherwise
    // the pixel is turned into drawing units and snapped to the grid.
    if (!Ui.Area.rect().contains(pixel) || !Ui.Area.isVisible()) {
        return std::nullopt;
    }
    const ViewState& view = Ui.Work.View;
    return view.Snap(view.ToDrawing(pixel.x(), pixel.y(), 0));
}
