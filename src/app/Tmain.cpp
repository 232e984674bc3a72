/*
 * Builds the main window and wires its parts together: menus, toolbar, the drawing area with the
 * cover and start page laid over it, the status line, side windows, docks, document tabs, and the
 * bridges for editing, runs, exercises, insight and recovery. The constructor makes the parts in
 * an order in which each finds the parts it uses already made, and it registers makers for the
 * side windows that are created only when first needed. Settings leave through CurrentSettings and
 * come back through ApplySettings. UpdateDocumentUi matches menus, cover and side windows to
 * whether a document is open, and the show, move, resize and close events keep side-window places,
 * the drawing and the saved settings current.
 */
#include "app/Tmain.h"

#include "app/ApplicationTitle.h"
#include "app/BlockReveal.h"
#include "app/DocumentTabs.h"
#include "app/DocumentTitles.h"
#include "app/EditCommands.h"
#include "app/EditorBridge.h"
#include "app/Examples.h"
#include "app/ExamplesMenu.h"
#include "app/ExerciseBridge.h"
#include "app/HelpMode.h"
#include "app/InsightBridge.h"
#include "app/InterfaceScale.h"
#include "app/LayoutCommands.h"
#include "app/OptionControls.h"
#include "app/OutputCommands.h"
#include "app/ProjectorMode.h"
#include "app/RecoveryBridge.h"
#include "app/RunBridge.h"
#include "app/SideWindowDocks.h"
#include "app/StartPage.h"
#include "app/StatusLine.h"
#include "app/ViewCommands.h"
#include "app/WorkArea.h"
#include "core/Utf8Path.h"
#include "exercise/ExerciseFile.h"
#include "render/ExportRecording.h"
#include "windows/ExerciseWindow.h"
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
#include "windows/WindowColours.h"
#include "windows/WindowFont.h"
#include "windows/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

namespace {

// Without autofill the palette's window colour would not be painted behind the widget's children.
void SetBackground(QWidget* widget, QColor colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

// Order matters below. ConnectRun reads Editing, which ConnectSideWindows makes. ConnectExercises
// passes *Runs, which ConnectRun makes. The lambdas that use ExerciseChecks, Runs or Insight
// earlier only run once the constructor has finished.
Tmain::Tmain(const QStringList& parameters) : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("main"));
    setFont(WindowFont());
    Menus = std::make_unique<MainMenu>(*this, Table);

    SetBackground(Client, QColor(100, 100, 100));
    auto* layout = new QVBoxLayout(Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolbarPanel = new QWidget(Client);
    ToolbarPanel->setObjectName(QStringLiteral("Panel1"));
    ToolbarPanel->setFixedHeight(30);
    SetBackground(ToolbarPanel, QApplication::palette().color(QPalette::Window));
    Buttons = std::make_unique<MainToolbar>(ToolbarPanel, Table);
    WorkArea* area = &Drawing.Area();
    // The cover is a child of the work area filling it through its own layout, so showing it hides
    // the drawing without taking it out of the main layout.
    CoverPanel = new QWidget(area);
    CoverPanel->setObjectName(QStringLiteral("Panel2"));
    SetBackground(CoverPanel, WindowColours::Cover);
    auto* coverLayout = new QVBoxLayout(area);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    coverLayout->addWidget(CoverPanel);
    auto* helpLayout = new QVBoxLayout(CoverPanel);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    Start = new StartPage(CoverPanel);
    helpLayout->addWidget(Start);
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

    // A chosen recent file takes the same route as the command line, through OpenPath, so exercise
    // files open as exercises.
    Recent = new RecentFilesMenu(
        *Menus->Ostatnio1, [this](const std::string& path) { OpenPath(path); }, Store);
    new ExamplesMenu(*Menus->Przyklady1, FileCommands,
                     [this](const QString& name) { ExerciseChecks->OpenFile(name.toStdString()); });
    ConnectStartPage();
    ShowCover(true);
    DocumentPort.OnFileUsed([this](const std::string& name) { Recent->Used(name); });
    // A new flowchart makes any remembered run meaningless, so the controller drops it.
    DocumentPort.OnFlowchartReplaced([this] { Runs->Controller().ForgetRun(); });
    ConnectFileCommands();
    Recovery =
        new RecoveryBridge({TheWork, OpenDocuments, FileCommands, *this},
                           QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                               QStringLiteral("/odzyskiwanie"));
    // The file commands watch the files the recovery bridge keeps.
    FileCommands.WatchFiles(Recovery->Files());
    Table.OnTriggered(Command::RestoreDefaults, this, [this] { RestoreDefaults(); });
    new OptionControls({Chosen, Table, *Side.Run, *this, [this] { CodeFollows(); }});
    FollowProjectorMode(Chosen, TheWork, *this);
    Sizes = new InterfaceScaleMenu(Table, *this);
    // The tabs share the menu bar's line, which leaves the drawing its height.
    auto* tabBar = new QTabBar(menuBar());
    menuBar()->setCornerWidget(tabBar, Qt::TopRightCorner);
    Tabs = new DocumentTabs({*tabBar, OpenDocuments, TheWork.Document, FileCommands});
    // An undo, a redo or an edit can change the modified mark, so the caption and the tabs are
    // shown again.
    TheWork.Document.OnHistoryChanged([this] {
        Titles->ShowCaption();
        Tabs->Show();
    });
    Drawing.OnChartChanged([this] { CodeFollows(); });
    // The count over the topmost block stays clear of the toolbar.
    TheWork.View.RoomAbove = CountHeight(Metrics);
    new ViewCommands(*Buttons, TheWork.View, Drawing.Area(), *ToolbarPanel, *this);
    new OutputCommands(Table, TheWork, OpenDocuments, Chosen, *this); // owned by the window
    // Only an existing file is kept; other parameters are ignored, and the file opens later
    // through OpenCommandLineFile.
    if (!parameters.isEmpty() && QFileInfo(parameters.first()).isFile()) {
        CommandLineName = parameters.first();
    }
    ConnectSideWindows();
    ConnectDocks();
    ConnectRun();
    // The reader is built after ConnectRun, but its lambdas reach Runs only when the area asks.
    Drawing.Area().SetReader(ReaderOfDrawing());
    ConnectExercises();
    // The list is built at each call, so side windows made later are included; those not yet made
    // come in as null.
    Reveal = std::make_unique<BlockReveal>(BlockReveal::Parts{
        TheWork, Drawing.Area(),
        [this] {
            return std::vector<const SideWindow*>{Side.Tools, Side.Run, Side.Code.IfMade(),
                                                  Trace.IfMade(), Side.Exercise.IfMade()};
        },
        *this});
}

// Hidden while the bridges still live: a docked window reports its hiding to them, and the base
// class would hide it only after they are gone.
Tmain::~Tmain() {
    hide();
}

void Tmain::ConnectSideWindows() {
    Ttools* tools = Side.Tools;
    Trun* run = Side.Run;
    // The visibility link is made before the toggle, so the check mark follows the window however
    // it changes.
    FollowVisibility(*tools, Command::ToolsWindow);
    BindWindowToggle([tools]() -> SideWindow& { return *tools; }, Command::ToolsWindow);
    FollowVisibility(*run, Command::AnalysisWindow);
    BindWindowToggle([run]() -> SideWindow& { return *run; }, Command::AnalysisWindow);
    // The code window is not made here; the first Get, for example from its toggle, calls
    // MakeCodeWindow.
    Side.Code.SetMaker([this] { return MakeCodeWindow(); });
    BindWindowToggle([this]() -> SideWindow& { return Side.Code.Get(); }, Command::CodeWindow);
    Editing = new EditorBridge(
        {TheWork, Table, Drawing, Side, FileCommands, OpenDocuments, Chosen, *this});
    Editing->AttachMagnifier({Drawing.LastPicture(), TheWork.View, *ToolbarPanel, *Status,
                              *centralWidget(), *Buttons->ToolBar1, *this});
    new EditCommands({*Editing, TheWork, Table, Drawing.Area(), *this});
    new LayoutCommands({*Editing, TheWork, Table, Sizer, *this});
}

void Tmain::ConnectDocks() {
    // The dock toggle is the table's own action for DockWindows, so its check state and the
    // docking stay one.
    Docks = new SideWindowDocks(*this, *Table.Item(Command::DockWindows));
    Docks->Add(*Side.Tools);
    Docks->Add(*Side.Run);
}

void Tmain::ConnectRun() {
    Side.Lupa.SetMaker([this] { return new Tlupa(this); });
    Side.InputEdit.SetMaker([this] { return new TinputEdit(this); });
    Runs = std::make_unique<RunBridge>(RunBridge::Parts{TheWork.Chart(), Chosen, Side, Table,
                                                        *Menus, *ToolbarPanel, Editing->Tools(),
                                                        Backup, *this});
    Trace.SetMaker([this] { return MakeTraceWindow(); });
    BindWindowToggle([this]() -> SideWindow& { return Trace.Get(); }, Command::TraceWindow);
    Insight = new InsightBridge(
        {TheWork, OpenDocuments, Runs->Controller(), Table, *Side.Tools, Trace, *this});
    Drawing.OnChartChanged([this] { Insight->ChartChanged(); });
    connect(&Drawing.Area(), &WorkArea::BlockMenuRequested, this,
            [this](int32_t x, int32_t y, const QPoint& global, bool onSelection) {
                // On a selection the selected block is meant; otherwise the block under the
                // pointer. Only a real block in the chart gets the menu.
                const int32_t block =
                    onSelection ? TheWork.Editor.SelectedBlock : Editing->Tools().BlockUnder(x, y);
                if (TheWork.Chart().IsBlock(block)) {
                    Insight->ShowBlockMenu(block, global);
                }
            });
}

// Four answers for the drawing: the chart, the block to stress (the run's current block while a
// run is active, else the selection), the selection, and a block's rectangle in pixels.
DrawingReader Tmain::ReaderOfDrawing() {
    const auto selected = [this] { return TheWork.Editor.SelectedBlock; };
    return {[this]() -> const Flowchart& { return TheWork.Chart(); },
            [this, selected] {
                const RunController& run = Runs->Controller();
                return run.RunActive() ? run.State().CurrentBlock : selected();
            },
            selected,
            [this](int32_t block) {
                const TBlock& b = TheWork.Chart()[block];
                const PointF topLeft = TheWork.View.ToPixel(b.Left, b.Top);
                const PointF bottomRight = TheWork.View.ToPixel(b.Left + b.Width, b.Top + b.Height);
                // toAlignedRect rounds outwards. For corners (12.4, 5.6) and (50.2, 30.1) it gives
                // x 12, y 5, width 39 and height 26, so the whole block is covered.
                return QRectF(QPointF(topLeft.X, topLeft.Y), QPointF(bottomRight.X, bottomRight.Y))
                    .toAlignedRect();
            }};
}

void Tmain::ConnectExercises() {
    Side.Exercise.SetMaker([this] { return MakeExerciseWindow(); });
    BindWindowToggle([this]() -> SideWindow& { return Side.Exercise.Get(); },
                     Command::ExerciseWindow);
    ExerciseChecks =
        new ExerciseBridge({TheWork, OpenDocuments, FileCommands, *Runs, Chosen, Table,
                            [this]() -> ExerciseWindow& { return Side.Exercise.Get(); },
                            [this](const std::string& path) { Recent->Used(path); }, *this});
    Drawing.OnChartChanged([this] { ExerciseChecks->ChartChanged(); });
}

// Placed first, then handed to the docks, which may move it into a dock on the right.
ExerciseWindow* Tmain::MakeExerciseWindow() {
    auto* exercise = new ExerciseWindow(this);
    Places.PlaceExerciseWindow(*exercise);
    Docks->Add(*exercise);
    FollowVisibility(*exercise, Command::ExerciseWindow);
    connect(exercise, &ExerciseWindow::CheckRequested, ExerciseChecks, &ExerciseBridge::Check);
    connect(exercise, &ExerciseWindow::StepTestRequested, ExerciseChecks,
            &ExerciseBridge::StepThroughTest);
    return exercise;
}

// For windows not yet made, Places.Record passes on the places that were read from the saved
// settings.
SavedSettings Tmain::CurrentSettings() const {
    SavedSettings settings;
    settings.Opts = Chosen.Current();
    settings.StepDelay = Side.Run->StepDelay();
    settings.GridStep = TheWork.View.GridStep;
    settings.ZoomPercent = TheWork.View.ChosenZoom;
    settings.InterfaceScale = Sizes->Chosen();
    Places.Record(settings);
    Docks->Record(settings);
    settings.ExerciseFile = ExerciseChecks->File();
    return settings;
}

// The state takes the values; the controls show them as they show any choice.
void Tmain::ApplySettings(const SavedSettings& settings) {
    Chosen.Change([&settings](Options& o) { o = settings.Opts; });
    Side.Run->SetStepDelay(settings.StepDelay);
    Sizes->Show(settings.InterfaceScale);
    // Only a changed grid step costs a redraw and a new toolbar value.
    if (settings.GridStep != TheWork.View.GridStep) {
        TheWork.View.GridStep = settings.GridStep;
        Buttons->ShowGridStep(settings.GridStep);
        Redraw(rmNormal); // the grid's dots
    }
    if (settings.ZoomPercent != TheWork.View.ChosenZoom) {
        TheWork.ChooseZoom(settings.ZoomPercent);
    }
    // Docked or not before the windows take their places.
    Docks->Apply(settings);
    Places.Apply(settings);
}

void Tmain::RestoreSettings() {
    const SavedSettings settings = Store.Load();
    ApplySettings(settings);
    // The exercise window reopens only if the settings hold its place and it was visible.
    ExerciseChecks->Restore(settings.ExerciseFile, settings.Exercise && settings.Exercise->Visible);
}

void Tmain::RestoreDefaults() {
    // The defaults are saved at once, so they also hold after a crash.
    ApplySettings(SavedSettings{});
    Store.Save(CurrentSettings());
}

void Tmain::OpenCommandLineFile() {
    if (!CommandLineName.isEmpty()) {
        OpenPath(CommandLineName.toStdString());
    }
}

void Tmain::OpenPath(const std::string& path) {
    // Exercise files go to the exercise bridge; every other name opens as a flowchart.
    if (IsExerciseFileName(PathFromUtf8(path))) {
        ExerciseChecks->OpenFile(path);
    } else {
        FileCommands.OpenDocumentFile(path);
    }
}

// The window is asked for only when the toggle fires, so a window made on first need is made at
// its first toggle.
void Tmain::BindWindowToggle(const std::function<SideWindow&()>& window, Command toggle) {
    Table.OnToggled(toggle, this, [window](bool on) { window().setVisible(on); });
}

// The toggle button and the menu check always show whether the window is visible, however it
// was shown or hidden (its close box included).
void Tmain::FollowVisibility(SideWindow& window, Command toggle) {
    QAction* item = Table.Item(toggle);
    connect(&window, &SideWindow::VisibilityChanged, item, &QAction::setChecked);
}

void Tmain::ConnectFileCommands() {
    connect(Menus->Plik1, &QMenu::aboutToShow, this, [this] {
        // The check runs each time the File menu is about to open; while a run is active the menu
        // is closed and the refusal is reported.
        if (RunActive()) {
            // Once the menu is up, so that closing it takes.
            QTimer::singleShot(0, this, [this] {
                Menus->Plik1->close();
                FileCommands.RefusedDuringRun();
            });
        }
    });
    const auto documentOpen = [this] { return OpenDocuments.IsOpen(); };
    for (const Command id :
         {Command::Save, Command::SaveAs, Command::Close, Command::ExportToClipboard,
          Command::ExportToFile, Command::PrinterSetup, Command::Print, Command::PrintPreview}) {
        // Each of these commands is enabled only while a document is open, checked when the table
        // updates.
        Table.EnableWhen(id, documentOpen);
    }
    Table.OnTriggered(Command::New, this, [this] { FileCommands.New(); });
    Table.OnTriggered(Command::Open, this, [this] { FileCommands.Open(); });
    Table.OnTriggered(Command::Save, this, [this] { FileCommands.Save(); });
    Table.OnTriggered(Command::SaveAs, this, [this] { FileCommands.SaveAs(); });
    Table.OnTriggered(Command::Close, this, [this] { FileCommands.Close(); });
    // Quitting goes through closeEvent, so help is closed and unsaved documents are checked first.
    Table.OnTriggered(Command::Quit, this, [this] { close(); });
    Table.OnTriggered(Command::Help, this, [this] { OpenHelp(); });
    Table.OnTriggered(Command::About, this, [this] {
        Tinfo about(this, ApplicationTitle, QStringLiteral(TRELINDO_CONTACT_EMAIL));
        about.exec();
    });
}

void Tmain::UpdateDocumentNames() {
    // A switch to another document brings its breakpoints.
    Insight->DocumentsChanged();
    ExerciseChecks->DocumentsChanged();
    Titles->ShowCaption();
    Titles->RebuildMenu();
    Tabs->Show();
}

void Tmain::ShowCover(bool show) {
    CoverPanel->setVisible(show);
    Drawing.SetCovered(show);
    // The start page only shows when the cover is up, no document is open and help is not shown;
    // its recent list is rebuilt each time it appears.
    const bool startPage = show && !OpenDocuments.IsOpen() && !HelpShown();
    if (startPage) {
        Start->ShowRecent(Recent->Files().Paths());
    }
    Start->setVisible(startPage);
}

void Tmain::ConnectStartPage() {
    connect(Start, &StartPage::NewChosen, this, [this] { FileCommands.New(); });
    connect(Start, &StartPage::OpenChosen, this, [this] { FileCommands.Open(); });
    connect(Start, &StartPage::RecentChosen, this,
            [this](const std::string& path) { OpenPath(path); });
    connect(Start, &StartPage::ExampleChosen, this, [this](const QString& name) {
        if (std::optional<Flowchart> example = Examples::Load(name)) {
            FileCommands.NewFrom(std::move(*example));
        }
    });
}

void Tmain::UpdateDocumentUi() {
    const bool open = OpenDocuments.IsOpen();
    UpdateDocumentNames();
    ShowCover(!open);
    ToolbarPanel->setVisible(open);
    Buttons->ToolBar1->setEnabled(open);
    Side.Tools->setVisible(open);
    Runs->SetDocumentOpen(open);
    // The enable conditions are re-evaluated first, then whole menus are switched on or off
    // together.
    Table.UpdateEnabled();
    for (MenuGate* menu : {Menus->Uruchom.get(), Menus->DocumentList.get(), Menus->Edycja.get(),
                           Menus->Okna.get()}) {
        menu->SetEnabled(open);
    }
    if (!open) {
        // With nothing open, Delete is switched off after the update above, which must not leave
        // it on.
        Table.Item(Command::Delete)->setEnabled(false);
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
    // While help is shown, the first close only closes help and the window stays open.
    if (HelpShown()) {
        CloseHelp();
        event->ignore();
        return;
    }
    // Settings are saved only when the program really closes; a refused close keeps both the
    // window and the old saved settings.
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

// A step into a block out of sight moves the view, and then the whole drawing is new. A free
// run goes where it goes; the view stays where the user put it.
void Tmain::ShowRunStep() {
    const RunController& run = Runs->Controller();
    // Only a paused run that steps into a block out of sight makes Reveal move the view and redraw
    // it all; otherwise only the step's marks are drawn.
    if (!run.Commands().Pause && Reveal->RunEntered(run.State().CurrentBlock)) {
        Drawing.Redraw(rmRunStep);
    } else {
        Drawing.ShowRunStep();
    }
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
    RunMarks marks = Insight->Marks();
    marks.Unreached = ExerciseChecks->Unreached();
    return marks;
}

void Tmain::ShowChosenZoom() {
    QComboBox* list = Buttons->ComboBox971;
    // With a chosen zoom of 150 the list looks for "150%". If no entry matches, findText gives -1
    // and the list shows no entry.
    list->setCurrentIndex(list->findText(QString::number(TheWork.View.ChosenZoom) + '%'));
}

void Tmain::ClearBlockProperties() {
    // No block kind and empty text clear the properties shown.
    Editing->ShowBlockProperties(bkNone, "", false);
}

void Tmain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The drawing is fitted to the new size before it is redrawn, and the side windows follow once
    // the layout settles.
    Drawing.FitScreen();
    Drawing.Redraw(rmNormal);
    FollowMainWindow();
}

void Tmain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FollowMainWindow();
}

// Once the layout has followed the new size, so that the status bar is where it will stay.
void Tmain::FollowMainWindow() {
    QTimer::singleShot(0, this, [this] { Places.MainWindowMoved(); });
}

void Tmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // No widget keeps the focus the window brings when shown.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    // Only at the first showing: the side windows get their start places and the recovery copies
    // are offered; later showings skip both.
    if (!ToolsWindowPlaced) {
        ToolsWindowPlaced = true;
        // Once the window is laid out, so that the status bar is where it will stay.
        QTimer::singleShot(0, this, [this] { Places.PlaceAtStart(); });
        // Over the window, once it shows.
        QTimer::singleShot(0, this, [this] { Recovery->OfferCopies(); });
    }
}

Tcode* Tmain::MakeCodeWindow() {
    auto* code = new Tcode(this);
    FollowVisibility(*code, Command::CodeWindow);
    code->SetSource([this](CodeLanguage language) {
        CodeOptions options;
        options.DynamicArrays = Chosen.Current().DynamicArrays;
        options.InitialValue = Chosen.Current().InitialValue;
        // The title is only the file part of the current name, empty with no document open.
        options.Title = OpenDocuments.IsOpen()
                            ? std::filesystem::path(OpenDocuments.CurrentName()).filename().string()
                            : std::string();
        // The options are read at each generation, so the code follows changed options without a
        // new window.
        return GenerateCode(TheWork.Chart(), language, options);
    });
    Places.PlaceCodeWindow(*code);
    Docks->Add(*code, Side.Run);
    return code;
}

TraceWindow* Tmain::MakeTraceWindow() {
    auto* trace = new TraceWindow(this);
    Places.PlaceTraceWindow(*trace);
    // Given Side.Run, the trace window docks in a tab beside the analysis window.
    Docks->Add(*trace, Side.Run);
    FollowVisibility(*trace, Command::TraceWindow);
    // The insight bridge also learns when the trace window shows or hides.
    connect(trace, &SideWindow::VisibilityChanged, Insight, &InsightBridge::TraceVisibilityChanged);
    trace->SetSource(&Runs->Controller());
    return trace;
}
