#include "app/EditCommands.h"

#include "app/EditorBridge.h"
#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/PictureClipboard.h"
#include "app/WindowActions.h"
#include "app/WorkArea.h"
#include "app/Workspace.h"
#include "core/AlgFile.h"
#include "core/Windows1250.h"
#include "editor/BlockClipboard.h"
#include "editor/GroupSelection.h"
#include "editor/HistoryCommands.h"
#include "render/BlockLayout.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The blocks' texts, one block after another, for pasting into a word processor.
QString BlockTexts(const Flowchart& blocks) {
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

QString WithStep(const QString& command, const std::string& step) {
    return step.empty() ? command : command + QStringLiteral(": ") + QString::fromStdString(step);
}

} // namespace

EditCommands::EditCommands(const Parts& parts) : QObject(&parts.Window.Widget()), Ui(parts) {
    MainMenu& menu = Ui.Menu;
    const auto run = [this](void (*command)(EditorContext&)) {
        return [this, command] {
            EditorContext context = Ui.Editing.Context();
            command(context);
        };
    };
    connect(menu.Cofnij1, &QAction::triggered, this, run(UndoStep));
    connect(menu.Ponow1, &QAction::triggered, this, run(RedoStep));
    connect(menu.Zaznaczwszystko1, &QAction::triggered, this, run(SelectAll));
    connect(menu.Kopiuj1, &QAction::triggered, this, &EditCommands::Copy);
    connect(menu.Wytnij1, &QAction::triggered, this, &EditCommands::Cut);
    connect(menu.Wklej1, &QAction::triggered, this, &EditCommands::Paste);
    connect(menu.Duplikuj1, &QAction::triggered, this, &EditCommands::Duplicate);
    MirrorMenuItem(Ui.Toolbar.UndoButton, menu.Cofnij1);
    MirrorMenuItem(Ui.Toolbar.RedoButton, menu.Ponow1);
    Ui.Work.Document.OnHistoryChanged([this] { ShowHistory(); });
    ShowHistory();
}

void EditCommands::ShowHistory() {
    const FlowchartDocument& blocks = Ui.Work.Document;
    const struct {
        QAction* item;
        QAction* button;
        QString command;
        bool enabled;
        std::string step;
    } items[] = {
        {Ui.Menu.Cofnij1, Ui.Toolbar.UndoButton, QStringLiteral("Cofnij"), blocks.CanUndo(),
         blocks.UndoName()},
        {Ui.Menu.Ponow1, Ui.Toolbar.RedoButton, QStringLiteral("Ponów"), blocks.CanRedo(),
         blocks.RedoName()},
    };
    for (const auto& i : items) {
        const QString text = WithStep(i.command, i.step);
        i.item->setText(text);
        i.item->setEnabled(i.enabled);
        const QString tip = text + QStringLiteral(" (") +
                            i.item->shortcut().toString(QKeySequence::NativeText) +
                            QLatin1Char(')');
        i.button->setToolTip(tip);
        i.button->setStatusTip(tip);
    }
}

void EditCommands::Copy() {
    PutOnClipboard(CopyOfSelection(Ui.Work.Chart(), Ui.Work.Editor));
}

// "Usuń blok" keeps what it removes on the clipboard, so that it works as cut.
void EditCommands::Cut() {
    EditorContext context = Ui.Editing.Context();
    PutOnClipboard(CutSelection(context));
}

void EditCommands::Paste() {
    if (const std::optional<Flowchart> blocks = BlocksOnClipboard()) {
        EditorContext context = Ui.Editing.Context();
        PasteBlocks(context, *blocks, PointerInDrawing(), "wklejenie");
    }
}

void EditCommands::Duplicate() {
    EditorContext context = Ui.Editing.Context();
    PasteBlocks(context, CopyOfSelection(Ui.Work.Chart(), Ui.Work.Editor), std::nullopt,
                "powielenie");
}

void EditCommands::PutOnClipboard(const Flowchart& blocks) {
    if (blocks.Count() == 0) {
        return;
    }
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
    if (DecodeAlgBytes(bytes, blocks) != AlgFileStatus::Ok) {
        return std::nullopt;
    }
    return blocks;
}

std::optional<Point> EditCommands::PointerInDrawing() const {
    const QPoint pixel = Ui.Area.mapFromGlobal(QCursor::pos());
    if (!Ui.Area.rect().contains(pixel) || !Ui.Area.isVisible()) {
        return std::nullopt;
    }
    const ViewState& view = Ui.Work.View;
    return view.Snap(view.ToDrawing(pixel.x(), pixel.y(), 0));
}
