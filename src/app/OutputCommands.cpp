#include "app/OutputCommands.h"

#include "app/FileDialogs.h"
#include "app/Tmain.h"
#include "render/EmfWriter.h"
#include "render/PrintLayout.h"
#include "windows/MessageDialogs.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// Helper nodes hidden while the picture is recorded. The node button changes without its
// handler, so the screen is not redrawn on the way in or out.
class NodesHidden {
public:
    explicit NodesHidden(Tmain& window)
        : Window(window), WereShown(window.Toolbar->ToolButton12->isChecked()) {
        Show(false);
    }
    ~NodesHidden() { Show(WereShown); }
    NodesHidden(const NodesHidden&) = delete;
    NodesHidden& operator=(const NodesHidden&) = delete;

private:
    void Show(bool shown) {
        const QSignalBlocker quiet(Window.Toolbar->ToolButton12);
        Window.Toolbar->ToolButton12->setChecked(shown);
        Window.Settings.ShowNodes = shown;
    }

    Tmain& Window;
    bool WereShown;
};

PrinterPage ReadPage(const QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    return {static_cast<double>(printer.logicalDpiX()),
            static_cast<double>(printer.logicalDpiY()),
            {qRound(paper.width()), qRound(paper.height())},
            {qRound(printable.left() - paper.left()), qRound(printable.top() - paper.top())}};
}

} // namespace

OutputCommands::OutputCommands(Tmain& window) : QObject(&window), Window(window) {
    connect(Window.Menu->Ustawieniadrukarki1, &QAction::triggered, this,
            &OutputCommands::Ustawieniadrukarki1Click);
    connect(Window.Menu->Drukuj1, &QAction::triggered, this, &OutputCommands::Drukuj1Click);
    connect(Window.Menu->Eksportuj1, &QAction::triggered, this, &OutputCommands::Eksportuj1Click);
    connect(Window.Menu->Eksportujdopliku1, &QAction::triggered, this,
            &OutputCommands::Eksportujdopliku1Click);
}

void OutputCommands::Ustawieniadrukarki1Click() {
    QPageSetupDialog ps(&Printer, &Window);
    ps.setObjectName(QStringLiteral("ps"));
    ps.exec();
}

void OutputCommands::Drukuj1Click() {
    const NodesHidden hidden(Window);
    Window.Document.Editor.SelectedBlock = 0;
    RecordExport();
    QPrintDialog pd(&Printer, &Window);
    pd.setObjectName(QStringLiteral("pd"));
    if (pd.exec() == QDialog::Accepted) {
        PrintPicture(Printer);
    }
}

bool OutputCommands::PrintPicture(QPrinter& printer) {
    const Picture& picture = Window.DrawingPicture;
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
    {
        const NodesHidden hidden(Window);
        RecordExport();
        const Picture& picture = Window.DrawingPicture;
        auto* data = new QMimeData;
        const std::vector<uint8_t> emf = PictureAsEmf();
        const QByteArray bytes(reinterpret_cast<const char*>(emf.data()),
                               static_cast<qsizetype>(emf.size()));
        data->setData(QStringLiteral("image/x-emf"), bytes);
        data->setData(QStringLiteral("image/emf"), bytes);
        // Most programs on Linux paste a bitmap, not a metafile.
        QImage image(std::max(picture.Frame.Width, 1), std::max(picture.Frame.Height, 1),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PictureReplayer(ScreenPixelsPerInch()).Replay(picture, painter, {});
        painter.end();
        data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    Window.Redraw(rmNormal);
}

void OutputCommands::Eksportujdopliku1Click() {
    QFileDialog sd2(&Window, QStringLiteral("Eksportuj do pliku"));
    sd2.setObjectName(QStringLiteral("sd2"));
    PrepareFileDialog(sd2, Window.Documents);
    sd2.setAcceptMode(QFileDialog::AcceptSave);
    sd2.setFileMode(QFileDialog::AnyFile);
    sd2.setNameFilter(QStringLiteral("Rozszerzony metaplik (*.emf)"));
    if (sd2.exec() != QDialog::Accepted || sd2.selectedFiles().isEmpty()) {
        return;
    }
    const QString name =
        QString::fromStdString(WithEmfExtension(sd2.selectedFiles().first().toStdString()));
    RecordExport();
    const std::vector<uint8_t> emf = PictureAsEmf();
    QSaveFile file(name);
    const auto size = static_cast<qint64>(emf.size());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(emf.data()), size) != size || !file.commit()) {
        MessageDialogs::ShowNotice(QStringLiteral("Błąd"),
                                   QStringLiteral("Próba eksportowania do pliku: ") + name +
                                       QStringLiteral(" nie powiodła się."));
    }
}

void OutputCommands::RecordExport() {
    Window.Document.UpdateExtent();
    // Printing and export have always counted as a change of the document.
    Window.Document.Blocks.MarkModified();
    Window.Redraw(rmExport);
}

std::vector<uint8_t> OutputCommands::PictureAsEmf() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1920, 1080);
    return WriteEmf(Window.DrawingPicture,
                    {ScreenPixelsPerInch(), {pixels.width(), pixels.height()}});
}
