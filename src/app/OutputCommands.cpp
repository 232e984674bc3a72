/*
 * Connects the printer setup, print, preview, clipboard and file-export commands to handlers. Each
 * output starts from WindowActions::RecordExport with the current options. Helper nodes are hidden
 * for print, preview and clipboard, and follow the ShowNodes option for files. PrintPicture places
 * the recording on the page through PlaceOnPage and scales it to the extent it gets. The printer
 * is made at first use and kept, so the setup dialog's choices carry into the preview and the
 * print dialog.
 */
#include "app/OutputCommands.h"

#include "app/CommandTable.h"
#include "app/ExportFileDialog.h"
#include "app/PictureClipboard.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "core/DocumentList.h"
#include "core/UserOptions.h"
#include "render/PrintLayout.h"
#include "render/qt/PictureFile.h"
#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"
#include "windows/MessageDialogs.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace {

// Rounds the paper size and the printable area's offset from the paper corner to whole device
// pixels; a printable left edge 118.4 pixels in from the paper's gives an offset of 118.
PrinterPage ReadPage(const QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    return {static_cast<double>(printer.logicalDpiX()),
            static_cast<double>(printer.logicalDpiY()),
            {qRound(paper.width()), qRound(paper.height())},
            {qRound(printable.left() - paper.left()), qRound(printable.top() - paper.top())}};
}

} // namespace

OutputCommands::OutputCommands(CommandTable& table, Workspace& work, const DocumentList& documents,
                               const UserOptions& options, WindowActions& window)
    : QObject(&window.Widget()), Work(work), Documents(documents), Chosen(options), Window(window) {
    const struct {
        Command id;
        void (OutputCommands::*handler)();
    } commands[] = {
        {Command::PrinterSetup, &OutputCommands::Ustawieniadrukarki1Click},
        {Command::Print, &OutputCommands::Drukuj1Click},
        {Command::PrintPreview, &OutputCommands::Podgladwydruku1Click},
        {Command::ExportToClipboard, &OutputCommands::Eksportuj1Click},
        {Command::ExportToFile, &OutputCommands::Eksportujdopliku1Click},
    };
    for (const auto& command : commands) {
        // The handlers are connected with this object as context, and this object is parented to
        // the window widget.
        connect(table.Item(command.id), &QAction::triggered, this, command.handler);
    }
}

QPrinter& OutputCommands::ThePrinter() {
    if (!Printer) {
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *Printer;
}

void OutputCommands::Ustawieniadrukarki1Click() {
    QPageSetupDialog ps(&ThePrinter(), &Window.Widget());
    ps.setObjectName(QStringLiteral("ps"));
    ps.exec();
}

void OutputCommands::Podgladwydruku1Click() {
    Work.Editor.SelectedBlock = 0;
    // The preview repaints whenever its page changes; a redraw of the screen meanwhile must not
    // change what it shows.
    const Picture picture = RecordExport(false);
    QPrintPreviewDialog pp(&ThePrinter(), &Window.Widget());
    pp.setObjectName(QStringLiteral("pp"));
    pp.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    connect(&pp, &QPrintPreviewDialog::paintRequested, this,
            [this, &picture](QPrinter* printer) { PrintPicture(picture, *printer); });
    pp.exec();
}

void OutputCommands::Drukuj1Click() {
    Work.Editor.SelectedBlock = 0;
    // The return value is not used here: after the dialog, the one-argument PrintPicture prints
    // the last export recording from Window.LastPicture().
    RecordExport(false);
    QPrintDialog pd(&ThePrinter(), &Window.Widget());
    pd.setObjectName(QStringLiteral("pd"));
    if (pd.exec() == QDialog::Accepted) {
        // Prints only when the dialog was accepted; a cancel prints nothing.
        PrintPicture(ThePrinter());
    }
}

bool OutputCommands::PrintPicture(QPrinter& printer) {
    return PrintPicture(Window.LastPicture(), printer);
}

bool OutputCommands::PrintPicture(const Picture& picture, QPrinter& printer) {
    const PrinterPage page = ReadPage(printer);
    QPainter painter;
    // The && stops at a zero DPI, so begin() is not tried then, and either failure leads to the
    // notice.
    bool printed = page.DpiX > 0 && page.DpiY > 0 && painter.begin(&printer);
    if (printed) {
        const PrintPlacement placed = PlaceOnPage(picture.Frame, page);
        Window.SetStatusText(placed.Scaled ? QStringLiteral("Dokument został przeskalowany.")
                                           : QStringLiteral("Dokument został wyśrodkowany."));
        // The placement counts from the paper's corner, the painter from the printable area's.
        painter.translate(placed.TopLeft.X - page.PrintableOffset.X,
                          placed.TopLeft.Y - page.PrintableOffset.Y);
        // A frame with zero width or height skips the scaling, which would divide by zero, so the
        // page ends empty.
        if (picture.Frame.Width > 0 && picture.Frame.Height > 0) {
            // Maps frame units to the placed extent; a frame 1000 wide placed 2000 device pixels
            // wide scales by 2.0.
            painter.scale(static_cast<double>(placed.Extent.Width) / picture.Frame.Width,
                          static_cast<double>(placed.Extent.Height) / picture.Frame.Height);
            PictureReplayer(ScreenPixelsPerInch()).Replay(picture, painter, {});
        }
        // The print counts as done only if end() succeeds and the printer is not in its Error
        // state.
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (!printed) {
        MessageDialogs::ShowNotice(
            QStringLiteral("Błąd drukowania"),
            QStringLiteral("Sprawdź parametry drukarki i spróbuj ponownie."));
    }
    return printed;
}

void OutputCommands::Eksportuj1Click() {
    // QClipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(RecordExport(false)));
    Window.Redraw(rmNormal);
}

void OutputCommands::Eksportujdopliku1Click() {
    const std::optional<ExportChoice> choice = AskExportFile(Window.Widget(), Documents);
    if (!choice) {
        // A cancelled dialog leaves without recording anything.
        return;
    }
    // Unlike print and clipboard, the file keeps helper nodes when the ShowNodes option is on.
    RecordExport(Chosen.Current().ShowNodes);
    const QString title =
        QFileInfo(QString::fromStdString(Documents.CurrentName())).completeBaseName();
    if (const QString refusal = ExportRefusal(Window.LastPicture(), choice->Format, choice->Png);
        !refusal.isEmpty()) {
        // A refusal shows its text and writes no file.
        MessageDialogs::ShowNotice(QStringLiteral("Błąd"), refusal);
        return;
    }
    const QByteArray bytes =
        PictureFileBytes(Window.LastPicture(), choice->Format, choice->Png, title);
    // Empty bytes count as a failure, and the || then skips the save.
    if (bytes.isEmpty() || !SaveWholeFile(choice->Name, bytes)) {
        MessageDialogs::ShowNotice(QStringLiteral("Błąd"),
                                   QStringLiteral("Próba eksportowania do pliku: ") + choice->Name +
                                       QStringLiteral(" nie powiodła się."));
    }
}

const Picture& OutputCommands::RecordExport(bool showNodes) {
    // A copy, so hiding nodes for one export leaves the user's options as they are.
    Options options = Chosen.Current();
    options.ShowNodes = showNodes;
    return Window.RecordExport(options);
}
