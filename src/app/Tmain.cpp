#include "app/Tmain.h"

#include "app/EditorBridge.h"
#include "app/OutputCommands.h"
#include "app/RunBridge.h"
#include "app/ViewCommands.h"
#include "app/WorkArea.h"
#include "windows/HelpPanel.h"
#include "windows/MessageDialogs.h"
#include "windows/SideWindow.h"
#include "windows/Tcode.h"
#include "windows/Tinfo.h"
#include "windows/TinputEdit.h"
#include "windows/Tlupa.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"
#include "windows/WindowFont.h"
#include "windows/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString ApplicationTitle = QStringLiteral("Trelindo");

void SetBackground(QWidget* widget, QColor colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

Tmain::Tmain(const QStringList& parameters) : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("main"));
    setFont(WindowFont());
    Menu = std::make_unique<MainMenu>(*this);

    auto* client = new QWidget(this);
    SetBackground(client, QColor(100, 100, 100));
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(30);
    SetBackground(Panel1, QApplication::palette().color(QPalette::Window));
    Toolbar = std::make_unique<MainToolbar>(Panel1);
    DrawingArea = new WorkArea(client, ScreenBitmap);
    Panel2 = new QWidget(DrawingArea);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    SetBackground(Panel2, QColor(64, 68, 83));
    auto* coverLayout = new QVBoxLayout(DrawingArea);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    coverLayout->addWidget(Panel2);
    Help = new HelpPanel(Panel2);
    Help->hide();
    auto* helpLayout = new QVBoxLayout(Panel2);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    helpLayout->addWidget(Help);
    layout->addWidget(Panel1);
    layout->addWidget(DrawingArea, 1);
    setCentralWidget(client);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusLabel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusLabel, 1);
    setStatusBar(StatusBar1);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &Tmain::BlinkTick);

    ResizeScreenBitmap();
    ConnectFileCommands();
    ConnectDrawingSwitches();
    Zoom = new ViewCommands(*this);
    new OutputCommands(*this); // owned by the window
    if (!parameters.isEmpty() && QFileInfo(parameters.first()).isFile()) {
        CommandLineFile = parameters.first();
    }
}

Tmain::~Tmain() = default;

void Tmain::AttachSideWindows(Ttools* tools, Tcode* code, Trun* run) {
    Tools = tools;
    Code = code;
    Run = run;
    BindWindowToggle(Tools, Toolbar->SpeedButton2, Menu->Narzdzia1);
    BindWindowToggle(Run, Toolbar->SpeedButton1, Menu->Analizujprogram1);
    BindWindowToggle(Code, Toolbar->SpeedButton3, Menu->Kodrdowy1);
    PlaceCodeWindow();
    Editing = new EditorBridge(*this);
}

void Tmain::AttachRunDialogs(Tlupa* lupa, TinputEdit* inputEdit) {
    Lupa = lupa;
    InputEdit = inputEdit;
    Running = std::make_unique<RunBridge>(*this);
}

// The toggle button and the menu check always show whether the window is visible, however it
// was shown or hidden (its close box included).
void Tmain::BindWindowToggle(SideWindow* window, QAction* button, QAction* menuItem) {
    connect(window, &SideWindow::VisibilityChanged, this, [button, menuItem](bool visible) {
        button->setChecked(visible);
        menuItem->setChecked(visible);
    });
    connect(button, &QAction::triggered, window, [window](bool down) { window->setVisible(down); });
    connect(menuItem, &QAction::triggered, window,
            [window](bool checked) { window->setVisible(checked); });
}

void Tmain::ConnectFileCommands() {
    connect(Menu->Plik1, &QMenu::aboutToShow, this, [this] {
        if (RunActive()) {
            // Once the menu is up, so that closing it takes.
            QTimer::singleShot(0, this, [this] {
                Menu->Plik1->close();
                Commands.RefusedDuringRun();
            });
        }
    });
    for (QAction* item : {Menu->Nowy1, Toolbar->ToolButton16}) {
        connect(item, &QAction::triggered, this, [this] { Commands.New(); });
    }
    for (QAction* item : {Menu->Otwrz1, Toolbar->ToolButton17}) {
        connect(item, &QAction::triggered, this, [this] { Commands.Open(); });
    }
    for (QAction* item : {Menu->Zapisz1, Toolbar->ToolButton18}) {
        connect(item, &QAction::triggered, this, [this] { Commands.Save(); });
    }
    connect(Menu->Zapiszjako1, &QAction::triggered, this, [this] { Commands.SaveAs(); });
    connect(Menu->Zamknij1, &QAction::triggered, this, [this] { Commands.Close(); });
    connect(Menu->Koniec1, &QAction::triggered, this, &QWidget::close);
    connect(Menu->Pomoc2, &QAction::triggered, this, &Tmain::OpenHelp);
    connect(Menu->Oprogramie1, &QAction::triggered, this, [this] {
        Tinfo about(this, ApplicationTitle, QStringLiteral(TRELINDO_CONTACT_EMAIL));
        about.exec();
    });
    connect(Help, &HelpPanel::CloseRequested, this, &Tmain::CloseHelp);
    connect(Help, &HelpPanel::PrintRequested, this, &Tmain::PrintHelp);
}

void Tmain::ConnectDrawingSwitches() {
    connect(Toolbar->ToolButton12, &QAction::toggled, this, [this](bool down) {
        Settings.ShowNodes = down;
        Redraw(rmNormal);
    });
    connect(Toolbar->lamana, &QAction::toggled, this, [this](bool down) {
        Settings.StraightConnectors = down;
        Redraw(rmNormal);
    });
}

void Tmain::RebuildDocumentMenu() {
    for (QAction* item : Menu->Okna1->actions()) {
        Menu->DocumentList->Remove(item);
        Menu->Okna1->removeAction(item);
        item->deleteLater();
    }
    for (int32_t entry = 1; entry <= Documents.DocumentCount(); ++entry) {
        QString caption =
            QString::fromStdString(Documents.DocumentFiles[static_cast<size_t>(entry - 1)]);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = Menu->Okna1->addAction(caption);
        item->setCheckable(true);
        item->setChecked(entry == Documents.CurrentDocument);
        connect(item, &QAction::triggered, this, [this, entry] {
            Commands.SwitchTo(entry);
            RebuildDocumentMenu(); // a refused switch must not leave the clicked item checked
        });
        Menu->DocumentList->Add(item);
    }
}

void Tmain::UpdateDocumentNames() {
    setWindowTitle(Documents.IsOpen() ? ApplicationTitle + QStringLiteral(" - ") +
                                            QString::fromStdString(Documents.CurrentName())
                                      : ApplicationTitle);
    RebuildDocumentMenu();
}

void Tmain::UpdateDocumentUi() {
    const bool open = Documents.IsOpen();
    UpdateDocumentNames();
    Panel2->setVisible(!open);
    Panel1->setVisible(open);
    Toolbar->ToolBar1->setEnabled(open);
    if (Tools) {
        Tools->setVisible(open);
    }
    for (QAction* item : {Menu->Zapisz1, Menu->Zapiszjako1, Menu->Zamknij1, Menu->Eksportuj1,
                          Menu->Eksportujdopliku1, Menu->Ustawieniadrukarki1, Menu->Drukuj1}) {
        item->setEnabled(open);
    }
    for (MenuGate* menu :
         {Menu->Uruchom.get(), Menu->DocumentList.get(), Menu->Edycja.get(), Menu->Okna.get()}) {
        menu->SetEnabled(open);
    }
    if (!open) {
        Menu->Wytnij1->setEnabled(false);
    }
}

bool Tmain::RunActive() const {
    return Running && Running->Controller().RunActive();
}

void Tmain::RunNoticeBlink() {
    BlinkCount = 0;
    Timer1->start(1);
}

void Tmain::BlinkTick() {
    Timer1->setInterval(200);
    ++BlinkCount;
    SetStatusText(BlinkCount % 2 == 0
                      ? QStringLiteral("Jeśli chcesz przejść do trybu edycji musisz zakończyć "
                                       "wykonywanie lub analizowanie algorytmu (klawisz F2)")
                      : QString());
    if (BlinkCount >= 4) {
        Timer1->stop();
    }
}

bool Tmain::HelpShown() const {
    return Help->isVisibleTo(Panel2);
}

void Tmain::OpenHelp() {
    BeforeHelp.Tools = Tools->isVisible();
    BeforeHelp.Run = Run->isVisible();
    BeforeHelp.Code = Code->isVisible();
    Tools->hide();
    Run->hide();
    Code->hide();
    if (!Help->LoadDocument()) {
        MessageDialogs::ShowNotice(ApplicationTitle, QStringLiteral("!"));
    }
    BeforeHelp.Caption = windowTitle();
    setWindowTitle(QStringLiteral("Pomoc dla programu ") + ApplicationTitle);
    StatusBar1->hide();
    // A hidden and disabled menu bar also takes the menus' shortcuts away.
    menuBar()->hide();
    menuBar()->setEnabled(false);
    Help->show();
    Panel1->hide();
    Panel2->show();
    Help->setFocus();
}

void Tmain::CloseHelp() {
    Help->hide();
    setWindowTitle(BeforeHelp.Caption);
    StatusBar1->show();
    if (Documents.IsOpen()) {
        Panel1->show();
        Panel2->hide();
    }
    menuBar()->setEnabled(true);
    menuBar()->show();
    Tools->setVisible(BeforeHelp.Tools);
    Run->setVisible(BeforeHelp.Run);
    Code->setVisible(BeforeHelp.Code);
}

void Tmain::PrintHelp() {
    QPrinter printer;
    QPrintDialog phelp(&printer, this);
    phelp.setObjectName(QStringLiteral("phelp"));
    if (phelp.exec() == QDialog::Accepted) {
        printer.setDocName(QStringLiteral("Pomoc dla programu ") + ApplicationTitle);
        Help->Document()->document()->print(&printer);
    }
}

void Tmain::closeEvent(QCloseEvent* event) {
    if (HelpShown()) {
        CloseHelp();
        event->ignore();
        return;
    }
    if (Commands.CanCloseProgram()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tmain::SetStatusText(const QString& text) {
    StatusLabel->setText(text);
}

QString Tmain::StatusText() const {
    return StatusLabel->text();
}

void Tmain::Redraw(RedrawMode mode) {
    RunPosition run;
    if (Running) {
        const RunState& state = Running->Controller().State();
        run = {state.CurrentBlock, state.CurrentLine};
    }
    const EditOverlay overlay = OverlayOf(Document.Editor);
    const RedrawInputs inputs{Document.View, overlay, run, Settings, Metrics};
    const ScreenUpdate update = ::Redraw(mode, Document.Chart(), inputs, Rendering, DrawingPicture);
    if (update == ScreenUpdate::None) {
        return;
    }
    ShowOnBitmap(ScreenBitmap, DrawingPicture, update, Document.View, Replayer);
    DrawingArea->update();
}

void Tmain::ZoomListToFullSize() {
    Toolbar->ComboBox971->setCurrentIndex(4);
}

void Tmain::ClearBlockProperties() {
    if (Editing) {
        Editing->ShowBlockProperties(bkNone, "", false);
    }
}

void Tmain::ResizeScreenBitmap() {
    const QSize size = ScreenSize();
    if (ScreenBitmap.size() != size) {
        ScreenBitmap = QImage(size, QImage::Format_RGB32);
        ScreenBitmap.fill(Qt::white);
    }
}

void Tmain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ResizeScreenBitmap();
    Redraw(rmNormal);
}

void Tmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    if (!ToolsWindowPlaced) {
        ToolsWindowPlaced = true;
        // Once the window is laid out, so that the status bar is where it will stay.
        QTimer::singleShot(0, this, [this] {
            PlaceToolsWindow();
            RestackSideWindows();
        });
    }
}

// A side window shown before this window (a file named on the command line) had no window to be
// kept above; shown again, it has.
void Tmain::RestackSideWindows() {
    bool shownAgain = false;
    for (QWidget* side :
         {static_cast<QWidget*>(Tools), static_cast<QWidget*>(Run), static_cast<QWidget*>(Code)}) {
        if (side && side->isVisible()) {
            side->hide();
            side->show();
            shownAgain = true;
        }
    }
    if (shownAgain) {
        activateWindow(); // the drawing, not a side window, has the keyboard at start
    }
}

// Bottom left of the screen, its frame just above the status bar.
void Tmain::PlaceToolsWindow() {
    if (!Tools) {
        return;
    }
    Tools->SetPlacement([this](QSize frame) {
        constexpr int GapAboveStatusBar = 12;
        const int statusTop = StatusBar1->mapToGlobal(QPoint(0, 0)).y();
        const QRect area = AvailableAreaAt(mapToGlobal(rect().center()));
        return QPoint(area.left() + 3, statusTop - GapAboveStatusBar - frame.height());
    });
}

// Beside the analysis window, whose top it shares, towards the middle of the screen.
void Tmain::PlaceCodeWindow() {
    Code->SetPlacement([this](QSize frame) {
        const QRect run = Run->frameGeometry();
        return QPoint(run.left() - 3 - frame.width(), run.top());
    });
}
