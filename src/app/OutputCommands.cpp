#include "app/OutputCommands.h"

#include "app/FileDialogs.h"
#include "app/MainMenu.h"
#include "app/PictureClipboard.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "core/UserOptions.h"
#include "render/EmfWriter.h"
#include "render/PrintLayout.h"
#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"
#include "windows/MessageDialogs.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QSaveFile>

namespace {

PrinterPage ReadPage(const QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    return {static_cast<double>(printer.logicalDpiX()),
            static_cast<double>(printer.logicalDpiY()),
            {qRound(paper.width()), qRound(paper.height())},
            {qRound(printable.left() - paper.left()), qRound(printable.top() - paper.top())}};
}

} // namespace

OutputCommands::OutputCommands(MainMenu& menu, Workspace& document, const DocumentList& documents,
                               const UserOptions& options, WindowActions& window)
    : QObject(&window.Widget()), Document(document), Documents(documents), Chosen(options),
      Window(window) {
    connect(menu.Ustawieniadrukarki1, &QAction::triggered, this,
            &OutputCommands::Ustawieniadrukarki1Click);
    connect(menu.Drukuj1, &QAction::triggered, this, &OutputCommands::Drukuj1Click);
    connect(menu.Eksportuj1, &QAction::triggered, this, &OutputCommands::Eksportuj1Click);
    connect(menu.Eksportujdopliku1, &QAction::triggered, this,
            &OutputCommands::Eksportujdopliku1Click);
}

void OutputCommands::Ustawieniadrukarki1Click() {
    QPageSetupDialog ps(&Printer, &Window.Widget());
    ps.setObjectName(QStringLiteral("ps"));
    ps.exec();
}

void OutputCommands::Drukuj1Click() {
    Document.Editor.SelectedBlock = 0;
    RecordExport(false);
    QPrintDialog pd(&Printer, &Window.Widget());
    pd.setObjectName(QStringLiteral("pd"));
    if (pd.exec() == QDialog::Accepted) {
        PrintPicture(Printer);
    }
}

bool OutputCommands::PrintPicture(QPrinter& printer) {
    const Picture& picture = Window.LastPicture();
    const PrinterPage page = ReadPage(printer);
    QPainter painter;
    bool printed = page.DpiX > 0 && page.DpiY > 0 && painter.begin(&printer);
    if (printed) {
        const PrintPlacement placed = PlaceOnPage(picture.Frame, page);
        Window.SetStatusText(placed.Scaled ? QStringLiteral("Dokument został przeskalowany.")
                                           : QStringLiteral("Dokument został wyśrodkowany."));
        // The placement counts from the paper's corner, the painter from the printable area's.
        painter.translate(placed.TopLeft.X - page.PrintableOffset.X,
                          placed.TopLeft.Y - page.PrintableOffset.Y);
        if (picture.Frame.Width > 0 && picture.Frame.Height > 0) {
            painter.scale(static_cast<double>(placed.Extent.Width) / picture.Frame.Width,
                          static_cast<double>(placed.Extent.Height) / picture.Frame.Height);
            PictureReplayer(ScreenPixelsPerInch()).Replay(picture, painter, {});
        }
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
    QGuiApplication::clipboard()->setMimeData(PictureMimeData(RecordExport(false)));
    Window.Redraw(rmNormal);
}

void OutputCommands::Eksportujdopliku1Click() {
    QFileDialog sd2(&Window.Widget(), QStringLiteral("Eksportuj do pliku"));
    sd2.setObjectName(QStringLiteral("sd2"));
    PrepareFileDialog(sd2, Documents);
    sd2.setAcceptMode(QFileDialog::AcceptSave);
    sd2.setFileMode(QFileDialog::AnyFile);
    sd2.setNameFilter(QStringLiteral("Rozszerzony metaplik (*.emf)"));
    if (sd2.exec() != QDialog::Accepted || sd2.selectedFiles().isEmpty()) {
        return;
    }
    const QString name =
        QString::fromStdString(WithEmfExtension(sd2.selectedFiles().first().toStdString()));
    RecordExport(Chosen.Current().ShowNodes);
    const std::vector<uint8_t> emf = PictureAsEmf(Window.LastPicture());
    QSaveFile file(name);
    const auto size = static_cast<qint64>(emf.size());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(emf.data()), size) != size || !file.commit()) {
        MessageDialogs::ShowNotice(QStringLiteral("Błąd"),
                                   QStringLiteral("Próba eksportowania do pliku: ") + name +
                                       QStringLiteral(" nie powiodła się."));
    }
}

const Picture& OutputCommands::RecordExport(bool showNodes) {
    // Printing and export have always counted as a change of the document.
    Document.Blocks.MarkModified();
    Options options = Chosen.Current();
    options.ShowNodes = showNodes;
    return Window.RecordExport(options);
}
