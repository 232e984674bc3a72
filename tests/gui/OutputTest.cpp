/*
 * Exercises the export, clipboard, print preview and print commands on the sortowanie example.
 * Each file, options or print dialog is answered through WhenDialogOpens, with handlers queued
 * before the action that opens them, in the order the dialogs appear. After each action the tests
 * read the written file's leading bytes, the clipboard's formats and the last recorded Picture,
 * and check node visibility, selection and status text. The application is configured once in
 * initTestCase, because windows here come from CreateWindows directly.
 */
#include "DialogDriver.h"
#include "app/OutputCommands.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "windows/PngOptionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>
#include <algorithm>
#include <variant>

namespace {

const QString Examples = QStringLiteral(TRELINDO_EXAMPLES);

// An enhanced metafile starts with its header record, " EMF" at 40 and the file's size at 48.
void VerifyEmf(const QByteArray& bytes) {
    // The file must be longer than 108 bytes, so the reads at offsets 40 and 48 stay inside it.
    QVERIFY(bytes.size() > 108);
    QCOMPARE(bytes.mid(40, 4), QByteArray(" EMF"));
    const auto* size = reinterpret_cast<const uchar*>(bytes.constData() + 48);
    // The little-endian size field must equal the whole file length, which would catch a truncated
    // write.
    QCOMPARE(qFromLittleEndian<quint32>(size), static_cast<quint32>(bytes.size()));
}

const QString EmfFilter = QStringLiteral("Rozszerzony metaplik (*.emf)");
const QString SvgFilter = QStringLiteral("Grafika wektorowa SVG (*.svg)");
const QString PdfFilter = QStringLiteral("Dokument PDF (*.pdf)");
const QString PngFilter = QStringLiteral("Obraz PNG (*.png)");

// The next dialog is the export file dialog: the type is chosen, the name typed, and accepted.
void ChooseExportFile(const QString& path, const QString& filter = EmfFilter) {
    // path and filter are captured by value because the handler runs after this function has
    // returned.
    WhenDialogOpens([path, filter](QWidget* dialog) {
        auto* sd2 = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(sd2);
        // Checks the dialog's name, title, its four filters in order with EMF preselected, and
        // save mode before choosing.
        QCOMPARE(sd2->objectName(), QStringLiteral("sd2"));
        QCOMPARE(sd2->windowTitle(), QStringLiteral("Eksportuj do pliku"));
        QCOMPARE(sd2->nameFilters(), (QStringList{EmfFilter, SvgFilter, PdfFilter, PngFilter}));
        QCOMPARE(sd2->selectedNameFilter(), EmfFilter);
        QCOMPARE(sd2->acceptMode(), QFileDialog::AcceptSave);
        sd2->selectNameFilter(filter);
        // Relies on the widget-based dialog's child named fileNameEdit; with no such child the
        // call would dereference null.
        sd2->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(sd2)->accept();
    });
}

// Records the caption and text of the next notice and closes it.
void CatchNotice(QString& notice) {
    WhenDialogOpens([&notice](QWidget* dialog) {
        // Produces "caption: text", the form compared in ExportThatCannotBeWrittenNamesTheFile and
        // PrinterThatFailsShowsTheNotice.
        notice = dialog->windowTitle() + ": " + qobject_cast<QMessageBox*>(dialog)->text();
        dialog->close();
    });
}

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tmain> Main;
    // Found among the main window's children in init.
    OutputCommands* Output = nullptr;

    // Nodes are the only figures drawn with a hatched brush.
    static bool DrawsNodes(const Picture& picture) {
        // Any brush op set to forward-diagonal hatch counts as a drawn node.
        return std::any_of(picture.Ops.begin(), picture.Ops.end(), [](const PictureOp& op) {
            const auto* brush = std::get_if<SetBrushOp>(&op);
            return brush && brush->Value.Style == BrushStyle::ForwardDiagonalHatch;
        });
    }

    // A helper node beside the flowchart, so that hiding nodes shows in the picture.
    void AddNode() {
        // Placed at (600, 40), 10 by 10; the other fields keep TBlock's defaults.
        TBlock node;
        node.Kind = bkNode;
        node.Left = 600;
        node.Top = 40;
        node.Width = 10;
        node.Height = 10;
        Main->Work().Document.Insert(node);
    }

private slots:
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void init() {
        Main = CreateWindows({Examples + "/sortowanie.alg"});
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        Output = Main->findChild<OutputCommands*>();
        QVERIFY(Output);
    }
    void cleanup() { Main.reset(); }

    void ExportToFileWritesAnEmfWithTheExtensionAdded() {
        QTemporaryDir dir;
        Main->Work().Document.SetModified(false);
        // The name has no extension and EMF is the filter, so ".emf" is added.
        ChooseExportFile(dir.filePath("schemat"));
        Main->Item(Command::ExportToFile)->trigger();
        QFile file(dir.filePath("schemat.emf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        VerifyEmf(file.readAll());
        // Exporting leaves the modified flag untouched.
        QVERIFY(!Main->Work().Document.Modified()); // nothing to undo, nothing to save
        // The picture left behind is the export recording, at the drawing's corner.
        QCOMPARE(Main->LastPicture().Frame.Width, Main->Work().View.ExtentWidth);
    }

    void ExportToFileWritesTheChosenType_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        // The columns are: the name typed, the filter chosen, the one file expected, and its
        // leading bytes, where empty means checking it as EMF. In the last two rows an extension
        // the user typed wins over the filter and keeps its case.
        QTest::newRow("SVG") << "schemat" << SvgFilter << "schemat.svg" << QByteArray("<?xml");
        QTest::newRow("PDF") << "schemat" << PdfFilter << "schemat.pdf" << QByteArray("%PDF-");
        QTest::newRow("typed PDF wins")
            << "zadanie.PDF" << SvgFilter << "zadanie.PDF" << QByteArray("%PDF-");
        QTest::newRow("EMF") << "rysunek.emf" << PngFilter << "rysunek.emf" << QByteArray();
    }

    void ExportToFileWritesTheChosenType() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        ChooseExportFile(dir.filePath(typed), filter);
        Main->Item(Command::ExportToFile)->trigger();
        // Exactly one file exists, so nothing was also written under the filter's extension.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (start.isEmpty()) {
            VerifyEmf(bytes);
        } else {
            QVERIFY(bytes.startsWith(start));
        }
    }

    void PngExportAsksForItsScaleAndBackground() {
        QTemporaryDir dir;
        bool asked = false;
        // The file dialog handler is queued first and the PNG options handler second, matching the
        // order the dialogs open.
        ChooseExportFile(dir.filePath("schemat"), PngFilter);
        WhenDialogOpens([&asked](QWidget* dialog) {
            auto* png = qobject_cast<PngOptionsDialog*>(dialog);
            QVERIFY(png);
            QCOMPARE(png->windowTitle(), QStringLiteral("Eksport do PNG"));
            QCOMPARE(png->ScaleBox->count(), 3);
            QCOMPARE(png->ScaleBox->currentText(), QStringLiteral("100 %"));
            QVERIFY(!png->TransparentBox->isChecked());
            png->ScaleBox->setCurrentText(QStringLiteral("300 %"));
            png->TransparentBox->setChecked(true);
            asked = true;
            png->accept();
        });
        Main->Item(Command::ExportToFile)->trigger();
        QVERIFY(asked);
        const QImage image(dir.filePath("schemat.png"));
        // Each side is (frame + 1) times the scale; a frame 400 wide at 300 % gives 1203.
        QCOMPARE(image.width(), (Main->LastPicture().Frame.Width + 1) * 3);
        QCOMPARE(image.height(), (Main->LastPicture().Frame.Height + 1) * 3);
        // The bottom-left corner is fully transparent because the transparent background was
        // checked.
        QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);
    }

    void CancellingThePngOptionsWritesNothing() {
        QTemporaryDir dir;
        // The typed ".png" leads to the PNG options even with the EMF filter, and rejecting them
        // leaves the folder empty.
        ChooseExportFile(dir.filePath("schemat.png"));
        WhenDialogOpens([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        Main->Item(Command::ExportToFile)->trigger();
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The preview shows the page as printing would print it, and prints nothing by itself.
    void PrintPreviewShowsOnePageWithoutNodes() {
        // A node is added so that its hiding shows in the picture. Block 2 is selected so that
        // clearing the selection can be observed.
        AddNode();
        Main->Work().Editor.SelectedBlock = 2;
        int pages = 0;
        bool nodesHiddenMeanwhile = false;
        WhenDialogOpens([this, &pages, &nodesHiddenMeanwhile](QWidget* dialog) {
            QVERIFY(qobject_cast<QPrintPreviewDialog*>(dialog));
            QCOMPARE(dialog->objectName(), QStringLiteral("pp"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Podgląd wydruku"));
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            // Polls until the preview has laid out its pages.
            QTRY_VERIFY(preview->pageCount() > 0);
            pages = preview->pageCount();
            // Read while the preview is open, when LastPicture is the preview's rendering.
            nodesHiddenMeanwhile = !DrawsNodes(Main->LastPicture());
            static_cast<QDialog*>(dialog)->reject();
        });
        Main->Item(Command::PrintPreview)->trigger();
        QCOMPARE(pages, 1);
        QVERIFY(nodesHiddenMeanwhile);
        // Afterwards the button is still checked, the selection is cleared and the status reports
        // how the page was fitted.
        QVERIFY(Main->Item(Command::ShowNodes)->isChecked());
        QCOMPARE(Main->Work().Editor.SelectedBlock, 0);
        QVERIFY(Main->StatusText().startsWith(QStringLiteral("Dokument został")));
    }

    void ExportThatCannotBeWrittenNamesTheFile() {
        QTemporaryDir dir;
        // A folder named plan.emf occupies the target, so writing the file must fail.
        QVERIFY(QDir(dir.path()).mkdir("plan.emf")); // a folder where the file would go
        const int32_t blocks = Main->Work().Chart().Count();
        QString notice;
        // The notice handler is queued from inside the file dialog handler, so it is armed before
        // the failure shows its message box.
        WhenDialogOpens([&notice, &dir](QWidget* dialog) {
            CatchNotice(notice);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(dir.filePath("plan"));
            static_cast<QDialog*>(dialog)->accept();
        });
        Main->Item(Command::ExportToFile)->trigger();
        // Polls until the notice handler has run.
        QTRY_VERIFY(!notice.isEmpty());
        QCOMPARE(notice, "Błąd: Próba eksportowania do pliku: " + dir.filePath("plan.emf") +
                             " nie powiodła się.");
        QVERIFY(Main->isVisible());
        // The window stays open and the chart is unchanged.
        QCOMPARE(Main->Work().Chart().Count(), blocks);
    }

    void ClipboardGetsTheMetafileAndAnImageWithoutNodes() {
        AddNode();
        QVERIFY(Main->Item(Command::ShowNodes)->isChecked());
        Main->Item(Command::ExportToClipboard)->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QByteArray withNodesShown = data->data(QStringLiteral("image/x-emf"));
        VerifyEmf(withNodesShown);
        // SVG is also on the clipboard.
        QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // One pixel more each way holds the outlines on the drawing's right and bottom edges.
        QCOMPARE(image.width(), Main->Work().View.ExtentWidth + 1);
        // With Scale 100 an extent of 800 gives an image 801 wide.
        QCOMPARE(image.height(), Main->Work().View.ExtentHeight + 1);
        // The button and the screen show the nodes again.
        QVERIFY(Main->Item(Command::ShowNodes)->isChecked());
        // The recorded picture is again the screen drawing, scaled by Scale in percent; an extent
        // of 800 at 150 gives a frame 1200 wide.
        QVERIFY(Main->Choices().Current().ShowNodes);
        QCOMPARE(Main->LastPicture().Frame.Width,
                 qRound(Main->Work().View.ExtentWidth * Main->Work().View.Scale / 100));

        // With nodes switched off, the metafile matches the one made with nodes shown, so the
        // clipboard export leaves nodes out either way.
        Main->Item(Command::ShowNodes)->trigger();
        QVERIFY(!Main->Choices().Current().ShowNodes);
        Main->Item(Command::ExportToClipboard)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/x-emf")),
                 withNodesShown);
    }

    void PrintingToPdfPlacesTheDrawingAndRestoresTheNodes_data() {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QString>("status");
        // A0 is large enough for the drawing to be centred; on A6 it has to be scaled down, and
        // the status says which happened.
        QTest::newRow("A0") << QPageSize::A0 << QStringLiteral("Dokument został wyśrodkowany.");
        QTest::newRow("A6") << QPageSize::A6 << QStringLiteral("Dokument został przeskalowany.");
    }

    void PrintingToPdfPlacesTheDrawingAndRestoresTheNodes() {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QString, status);
        QTemporaryDir dir;
        // Printing goes to a PDF file in the temporary folder, so no real printer is needed.
        Output->ThePrinter().setPageSize(QPageSize(paper));
        Output->ThePrinter().setOutputFormat(QPrinter::PdfFormat);
        Output->ThePrinter().setOutputFileName(dir.filePath("schemat.pdf"));
        AddNode();
        Main->Work().Editor.SelectedBlock = 2;
        bool nodesHiddenMeanwhile = false;
        bool buttonKeptMeanwhile = false;
        WhenDialogOpens([this, &nodesHiddenMeanwhile, &buttonKeptMeanwhile](QWidget* dialog) {
            // While the print dialog "pd" is open, the recorded picture already lacks nodes but
            // the button stays checked.
            QCOMPARE(dialog->objectName(), QStringLiteral("pd"));
            nodesHiddenMeanwhile = !DrawsNodes(Main->LastPicture());
            buttonKeptMeanwhile = Main->Item(Command::ShowNodes)->isChecked();
            static_cast<QDialog*>(dialog)->accept();
        });
        Main->Item(Command::Print)->trigger();
        QVERIFY(nodesHiddenMeanwhile);
        QVERIFY(buttonKeptMeanwhile);
        QVERIFY(Main->Item(Command::ShowNodes)->isChecked());
        QCOMPARE(Main->Work().Editor.SelectedBlock, 0);
        QCOMPARE(Main->StatusText(), status);
        QFile pdf(dir.filePath("schemat.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    void CancellingThePrintDialogPrintsNothing() {
        // After a cancelled print only the selection changes; the flag, the node settings and the
        // empty status stay as set here.
        Main->Work().Document.SetModified(false);
        Main->Work().Editor.SelectedBlock = 2;
        Main->SetStatusText(QString());
        WhenDialogOpens([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        Main->Item(Command::Print)->trigger();
        QVERIFY(Main->Item(Command::ShowNodes)->isChecked());
        QVERIFY(Main->Choices().Current().ShowNodes);
        QCOMPARE(Main->Work().Editor.SelectedBlock, 0);
        QVERIFY(!Main->Work().Document.Modified());
        QCOMPARE(Main->StatusText(), QString());
    }

    void PrinterSetupOnlyShowsItsDialog() {
        Main->Work().Document.SetModified(false);
        QString shown;
        WhenDialogOpens([&shown](QWidget* dialog) {
            shown = dialog->objectName();
            static_cast<QDialog*>(dialog)->reject();
        });
        Main->Item(Command::PrinterSetup)->trigger();
        // Only the dialog named "ps" is shown, and the document stays unmodified.
        QCOMPARE(shown, QStringLiteral("ps"));
        QVERIFY(!Main->Work().Document.Modified());
    }

    void PrinterThatFailsShowsTheNotice() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so printing fails.
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/schemat.pdf"));
        QString notice;
        // Armed before the call because PrintPicture shows the notice modally and returns false.
        CatchNotice(notice);
        QVERIFY(!Output->PrintPicture(printer));
        QCOMPARE(notice,
                 QStringLiteral("Błąd drukowania: Sprawdź parametry drukarki i spróbuj ponownie."));
    }
};

QTEST_MAIN(OutputTest)
#include "OutputTest.moc"
