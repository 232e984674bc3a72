#include "app/Tmain.h"

#include "app/ApplicationTitle.h"
#include "app/DocumentTitles.h"
#include "app/EditCommands.h"
#include "app/EditorBridge.h"
#include "app/HelpMode.h"
#include "app/InsightBridge.h"
#include "app/OptionControls.h"
#include "app/OutputCommands.h"
#include "app/RunBridge.h"
#include "app/StatusLine.h"
#include "app/ViewCommands.h"
#include "app/WorkArea.h"
#include "render/ExportRecording.h"
#include "windows/HelpPanel.h"
#include "windows/MessageDialogs.h"
#include "windows/SideWindow.h"
#include "windows/Tcode.h"
#include "windows/Tinfo.h"
#include "windows/TinputEdit.h"
#include "windows/Tlupa.h"
#include "windows/TraceWindow.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"
#include "windows/WindowFont.h"
#include "windows/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

namespace {

void SetBackground(QWidget* widget, QColor colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

Tmain::Tmain(const QStringList& parameters) : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("main"));
    setFont(WindowFont());
    Menus = std::make_unique<MainMenu>(*this);

    SetBackground(Client, QColor(100, 100, 100));
    auto* layout = new QVBoxLayout(Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolbarPanel = new QWidget(Client);
    ToolbarPanel->setObjectName(QStringLiteral("Panel1"));
    ToolbarPanel->setFixedHeight(30);
    SetBackground(ToolbarPanel, QApplication::palette().color(QPalette::Window));
    Buttons = std::make_unique<MainToolbar>(ToolbarPanel);
    WorkArea* area = &Drawing.Area();
    CoverPanel = new QWidget(area);
    CoverPanel->setObjectName(QStringLiteral("Panel2"));
    SetBackground(CoverPanel, QColor(64, 68, 83));
    auto* coverLayout = new QVBoxLayout(area);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    coverLayout->addWidget(CoverPanel);
    auto* helpLayout = new QVBoxLayout(CoverPanel);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolbarPanel);
    layout->addWidget(area, 1);
    setCentralWidget(Client);

    Status->setObjectName(QStringLiteral("StatusBar1"));
    Status->setSizeGripEnabled(false);
    StatusTexts = new StatusLine(*Status);
    setStatusBar(Status);
    Side.Tools = new Ttools(this);
    Side.Run = new Trun(this);
    Titles = new DocumentTitles({*this, *Menus, OpenDocuments, TheWork.Document, FileCommands,
                                 [this] { return HelpShown(); }});
    Helping = new HelpMode(
        {*this, *CoverPanel, *ToolbarPanel, *Status, Side, [this](bool show) { ShowCover(show); },
         [this] { Titles->ShowCaption(); }, [this] { return OpenDocuments.IsOpen(); }});

    ShowCover(true);
    Recent = new RecentFilesMenu(*Menus->Ostatnio1, FileCommands, Store);
    DocumentPort.OnFileUsed([this](const std::string& name) { Recent->Used(name); });
    DocumentPort.OnFlowchartReplaced([this] { Runs->Controller().ForgetRun(); });
    ConnectFileCommands();
    connect(Menus->Domyslne1, &QAction::triggered, this, &Tmain::RestoreDefaults);
    new OptionControls({Chosen, *Menus, *Buttons, *Side.Run, *this, [this] { CodeFollows(); }});
    TheWork.Document.OnHistoryChanged([this] { Titles->ShowCaption(); });
    Drawing.OnChartChanged([this] { CodeFollows(); });
    ShowButtonShortcuts();
    // The count over the topmost block stays clear of the toolbar.
    TheWork.View.RoomAbove = CountHeight(Metrics);
    new ViewCommands(*Buttons, TheWork.View, Drawing.Area(), *ToolbarPanel, *this);
    new OutputCommands(*Menus, TheWork, OpenDocuments, Chosen, *this); // owned by the window
    if (!parameters.isEmpty() && QFileInfo(parameters.first()).isFile()) {
        CommandLineName = parameters.first();
    }
    ConnectSideWindows();
    ConnectRun();
}

Tmain::~Tmain() = default;

void Tmain::ConnectSideWindows() {
    Ttools* tools = Side.Tools;
    Trun* run = Side.Run;
    const QList<QAction*> toolsToggles{Buttons->SpeedButton2, Menus->Narzdzia1};
    FollowVisibility(*tools, toolsToggles);
    BindWindowToggle([tools]() -> SideWindow& { return *tools; }, toolsToggles);
    const QList<QAction*> runToggles{Buttons->SpeedButton1, Menus->Analizujprogram1};
    FollowVisibility(*run, runToggles);
    BindWindowToggle([run]() -> SideWindow& { return *run; }, runToggles);
    Side.Code.SetMaker([this] { return MakeCodeWindow(); });
    BindWindowToggle([this]() -> SideWindow& { return Side.Code.Get(); },
                     {Buttons->SpeedButton3, Menus->Kodrdowy1});
    Editing = new EditorBridge(
        {TheWork, *Menus, *Buttons, Drawing, Side, FileCommands, OpenDocuments, Chosen, *this});
    Editing->AttachMagnifier({Drawing.LastPicture(), TheWork.View, *ToolbarPanel, *Status,
                              *centralWidget(), *Buttons->ToolBar1, *this});
    new EditCommands({*Editing, TheWork, *Menus, *Buttons, Drawing.Area(), *this});
}

void Tmain::ConnectRun() {
    Side.Lupa.SetMaker([this] { return new Tlupa(this); });
    Side.InputEdit.SetMaker([this] { return new TinputEdit(this); });
    Runs = std::make_unique<RunBridge>(RunBridge::Parts{TheWork.Chart(), Chosen, Side, *Menus,
                                                        *Buttons, *ToolbarPanel, Editing->Tools(),
                                                        Backup, *this});
    Trace.SetMaker([this] { return MakeTraceWindow(); });
    BindWindowToggle([this]() -> SideWindow& { return Trace.Get(); }, {Menus->Przebieg1});
    Insight = new InsightBridge(
        {TheWork, OpenDocuments, Runs->Controller(), *Menus, *Side.Tools, Trace, *this});
    Drawing.OnChartChanged([this] { Insight->ChartChanged(); });
    connect(&Drawing.Area(), &WorkArea::BlockMenuRequested, this,
            [this](int32_t x, int32_t y, const QPoint& global, bool onSelection) {
                const int32_t block =
                    onSelection ? TheWork.Editor.SelectedBlock : Editing->Tools().BlockUnder(x, y);
                if (TheWork.Chart().IsBlock(block)) {
                    Insight->ShowBlockMenu(block, global);
                }
            });
}

SavedSettings Tmain::CurrentSettings() const {
    SavedSettings settings;
    settings.Opts = Chosen.Current();
    settings.StepDelay = Side.Run->StepDelay();
    settings.GridStep = TheWork.View.GridStep;
    settings.ZoomPercent = TheWork.View.ChosenZoom;
    Places.Record(settings);
    return settings;
}

// The state takes the values; the controls show them as they show any choice.
void Tmain::ApplySettings(const SavedSettings& settings) {
    Chosen.Change([&settings](Options& o) { o = settings.Opts; });
    Side.Run->SetStepDelay(settings.StepDelay);
    if (settings.GridStep != TheWork.View.GridStep) {
        TheWork.View.GridStep = settings.GridStep;
        Buttons->ShowGridStep(settings.GridStep);
        Redraw(rmNormal); // the grid's dots
    }
    if (settings.ZoomPercent != TheWork.View.ChosenZoom) {
        TheWork.ChooseZoom(settings.ZoomPercent);
    }
    Places.Apply(settings);
}

void Tmain::RestoreSettings() {
    ApplySettings(Store.Load());
}

void Tmain::RestoreDefaults() {
    ApplySettings(SavedSettings{});
    Store.Save(CurrentSettings());
}

void Tmain::OpenCommandLineFile() {
    if (!CommandLineName.isEmpty()) {
        FileCommands.OpenDocumentFile(CommandLineName.toStdString());
    }
}

void Tmain::BindWindowToggle(const std::function<SideWindow&()>& window,
                             const QList<QAction*>& toggles) {
    for (QAction* toggle : toggles) {
        connect(toggle, &QAction::triggered, this, [window](bool on) { window().setVisible(on); });
    }
}

// The toggle button and the menu check always show whether the window is visible, however it
// was shown or hidden (its close box included).
void Tmain::FollowVisibility(SideWindow& window, const QList<QAction*>& toggles) {
    connect(&window, &SideWindow::VisibilityChanged, this, [toggles](bool visible) {
        for (QAction* toggle : toggles) {
            toggle->setChecked(visible);
        }
    });
}

void Tmain::ConnectFileCommands() {
    connect(Menus->Plik1, &QMenu::aboutToShow, this, [this] {
        if (RunActive()) {
            // Once the menu is up, so that closing it takes.
            QTimer::singleShot(0, this, [this] {
                Menus->Plik1->close();
                FileCommands.RefusedDuringRun();
            });
        }
    });
    for (QAction* item : {Menus->Nowy1, Buttons->ToolButton16}) {
        connect(item, &QAction::triggered, this, [this] { FileCommands.New(); });
    }
    for (QAction* item : {Menus->Otwrz1, Buttons->ToolButton17}) {
        connect(item, &QAction::triggered, this, [this] { FileCommands.Open(); });
    }
    for (QAction* item : {Menus->Zapisz1, Buttons->ToolButton18}) {
        connect(item, &QAction::triggered, this, [this] { FileCommands.Save(); });
    }
    connect(Menus->Zapiszjako1, &QAction::triggered, this, [this] { FileCommands.SaveAs(); });
    connect(Menus->Zamknij1, &QAction::triggered, this, [this] { FileCommands.Close(); });
    connect(Menus->Koniec1, &QAction::triggered, this, &QWidget::close);
    connect(Menus->Pomoc2, &QAction::triggered, this, &Tmain::OpenHelp);
    connect(Menus->Oprogramie1, &QAction::triggered, this, [this] {
        Tinfo about(this, ApplicationTitle, QStringLiteral(TRELINDO_CONTACT_EMAIL));
        about.exec();
    });
}

// Made when first opened: its text view is a good part of the program's start-up.
// Every toolbar button says, on hover and in the status bar, the key of its menu item.
void Tmain::ShowButtonShortcuts() {
    MainToolbar& b = *Buttons;
    MainMenu& m = *Menus;
    const std::pair<QAction*, QAction*> pairs[] = {
        {b.ToolButton16, m.Nowy1},
        {b.ToolButton17, m.Otwrz1},
        {b.ToolButton18, m.Zapisz1},
        {b.ToolButton8, m.Przesuobszarroboczy1},
        {b.ToolButton4, m.Wybieranieiprzesuwanieblokw1},
        {b.ToolButton1, m.Blokrozpoczynajcyprogram1},
        {b.ToolButton3, m.Blokkoczcyprogram1},
        {b.ToolButton5, m.Blokprzetwarzaniadanych1},
        {b.ToolButton6, m.Blokwarunkowy1},
        {b.ToolButton15, m.BlokWejciaWyjcia1},
        {b.ToolButton11, m.Wzepomocniczy2},
        {b.SpeedButton2, m.Narzdzia1},
        {b.SpeedButton1, m.Analizujprogram1},
        {b.SpeedButton3, m.Kodrdowy1},
        {b.RunButton, m.Uruchomalgorytm1},
        {b.StepByStepButton, m.Uruchomalgorytmiwstrzymaj1},
    };
    for (const auto& [button, item] : pairs) {
        const QString tip = button->toolTip() + QStringLiteral(" (") +
                            item->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
        button->setToolTip(tip);
        button->setStatusTip(tip);
    }
}

void Tmain::UpdateDocumentNames() {
    // A switch to another document brings its breakpoints.
    Insight->DocumentsChanged();
    Titles->ShowCaption();
    Titles->RebuildMenu();
}

void Tmain::ShowCover(bool show) {
    CoverPanel->setVisible(show);
    Drawing.SetCovered(show);
}

void Tmain::UpdateDocumentUi() {
    const bool open = OpenDocuments.IsOpen();
    UpdateDocumentNames();
    ShowCover(!open);
    ToolbarPanel->setVisible(open);
    Buttons->ToolBar1->setEnabled(open);
    Side.Tools->setVisible(open);
    Runs->SetDocumentOpen(open);
    for (QAction* item : {Menus->Zapisz1, Menus->Zapiszjako1, Menus->Zamknij1, Menus->Eksportuj1,
                          Menus->Eksportujdopliku1, Menus->Ustawieniadrukarki1, Menus->Drukuj1,
                          Menus->Podgladwydruku1}) {
        item->setEnabled(open);
    }
    for (MenuGate* menu : {Menus->Uruchom.get(), Menus->DocumentList.get(), Menus->Edycja.get(),
                           Menus->Okna.get()}) {
        menu->SetEnabled(open);
    }
    if (!open) {
        Menus->Wytnij1->setEnabled(false);
    }
}

bool Tmain::RunActive() const {
    return Runs->Controller().RunActive();
}

void Tmain::RunNoticeBlink() {
    StatusTexts->BlinkRunNotice();
}

HelpPanel* Tmain::Help() const {
    return Helping->Panel();
}

bool Tmain::HelpShown() const {
    return Helping->Shown();
}

void Tmain::OpenHelp() {
    Helping->Open();
}

void Tmain::CloseHelp() {
    Helping->Close();
}

void Tmain::closeEvent(QCloseEvent* event) {
    if (HelpShown()) {
        CloseHelp();
        event->ignore();
        return;
    }
    if (FileCommands.CanCloseProgram()) {
        Store.Save(CurrentSettings());
        event->accept();
    } else {
        event->ignore();
    }
}

void Tmain::SetStatusText(const QString& text) {
    StatusTexts->SetText(text);
}

QString Tmain::StatusText() const {
    return StatusTexts->Text();
}

void Tmain::Redraw(RedrawMode mode) {
    Drawing.Redraw(mode);
}

void Tmain::CodeFollows() {
    if (Tcode* code = Side.Code.IfMade()) {
        code->FlowchartChanged();
    }
}

RunPosition Tmain::CurrentRunPosition() const {
    const RunState& state = Runs->Controller().State();
    return {state.CurrentBlock, state.CurrentLine};
}

RunMarks Tmain::CurrentMarks() const {
    return Insight->Marks();
}

void Tmain::ShowChosenZoom() {
    QComboBox* list = Buttons->ComboBox971;
    list->setCurrentIndex(list->findText(QString::number(TheWork.View.ChosenZoom) + '%'));
}

void Tmain::ClearBlockProperties() {
    Editing->ShowBlockProperties(bkNone, "", false);
}

void Tmain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Drawing.FitScreen();
    Drawing.Redraw(rmNormal);
}

void Tmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    if (!ToolsWindowPlaced) {
        ToolsWindowPlaced = true;
        // Once the window is laid out, so that the status bar is where it will stay.
        QTimer::singleShot(0, this, [this] { Places.PlaceAtStart(); });
    }
}

Tcode* Tmain::MakeCodeWindow() {
    auto* code = new Tcode(this);
    FollowVisibility(*code, {Buttons->SpeedButton3, Menus->Kodrdowy1});
    code->SetSource([this](CodeLanguage language) {
        CodeOptions options;
        options.DynamicArrays = Chosen.Current().DynamicArrays;
        options.InitialValue = Chosen.Current().InitialValue;
        options.Title = OpenDocuments.IsOpen()
                            ? std::filesystem::path(OpenDocuments.CurrentName()).filename().string()
                            : std::string();
        return GenerateCode(TheWork.Chart(), language, options);
    });
    Places.PlaceCodeWindow(*code);
    return code;
}

TraceWindow* Tmain::MakeTraceWindow() {
    auto* trace = new TraceWindow(this);
    Places.PlaceTraceWindow(*trace);
    FollowVisibility(*trace, {Menus->Przebieg1});
    connect(trace, &SideWindow::VisibilityChanged, Insight, &InsightBridge::TraceVisibilityChanged);
    trace->SetSource(&Runs->Controller());
    return trace;
}
