#pragma once

#include "app/CommandTable.h"
#include "app/DocumentBridge.h"
#include "app/DocumentCommands.h"
#include "app/DrawingReader.h"
#include "app/DrawingView.h"
#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/PersistedSettings.h"
#include "app/RecentFilesMenu.h"
#include "app/SideWindowPlaces.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "core/DocumentList.h"
#include "core/UserOptions.h"
#include "render/BlockLayout.h"
#include "render/qt/QtTextMetrics.h"

#include <QList>
#include <QMainWindow>
#include <QStatusBar>
#include <functional>
#include <memory>
#include <optional>

class BlockReveal;
class DocumentTabs;
class DocumentTitles;
class StatusLine;
class EditorBridge;
class RecoveryBridge;
class ExerciseBridge;
class ExerciseWindow;
class HelpMode;
class HelpPanel;
class InsightBridge;
class InterfaceScaleMenu;
class TraceWindow;
class RunBridge;
class SideWindow;
class SideWindowDocks;
class StartPage;
class WorkArea;

// The main window: menus, toolbar, work area and status bar around the flowchart in memory.
// It owns the parts and wires them together; each bridge gets the parts it works with.
class Tmain : public QMainWindow, public WorkspaceView, public WindowActions {
    Q_OBJECT
public:
    // parameters: the command-line parameters, without the program's name. The window makes
    // and wires all its parts; the code, magnifier, input and trace windows are made when first
    // needed.
    explicit Tmain(const QStringList& parameters);
    ~Tmain() override;

    // Opens the file named on the command line, if it exists.
    void OpenCommandLineFile();
    // A flowchart as a document, an exercise in "Zadanie".
    void OpenPath(const std::string& path);
    // The settings of the last session, as start-up ends.
    void RestoreSettings();

    // The help document in place of the drawing, with no menu, toolbar or side windows.
    void OpenHelp();
    void CloseHelp();
    bool HelpShown() const;
    QString StatusText() const;

    // WindowActions
    QWidget& Widget() override { return *this; }
    void Redraw(RedrawMode mode) override;
    void ShowRunStep() override;
    const Picture& RecordExport(const Options& options) override {
        return Drawing.RecordExport(options);
    }
    Picture PictureOf(const Flowchart& chart) const override { return Drawing.PictureOf(chart); }
    const Picture& LastPicture() const override { return Drawing.LastPicture(); }
    void SetStatusText(const QString& text) override;
    bool RunActive() const override;
    void RunNoticeBlink() override;
    void UpdateDocumentUi() override;
    void UpdateDocumentNames() override;

    // WorkspaceView
    void ShowChosenZoom() override;
    void ClearBlockProperties() override;

    // The parts, for start-up and for the tests that drive the window.
    Workspace& Work() { return TheWork; }
    DocumentList& Documents() { return OpenDocuments; }
    DocumentCommands& Commands() { return FileCommands; }
    UserOptions& Choices() { return Chosen; }
    // A command's menu item, or its button when it is found only on the toolbar.
    QAction* Item(Command id) const { return Table.Item(id); }
    // The toolbar button of a command that is also a menu item.
    QAction* Button(Command id) const { return Table.Button(id); }
    // The menus themselves and the toolbar's own controls.
    MainMenu& Menu() const { return *Menus; }
    MainToolbar& Toolbar() const { return *Buttons; }
    WorkArea* DrawingArea() const { return &Drawing.Area(); }
    QWidget* Panel1() const { return ToolbarPanel; }
    QWidget* Panel2() const { return CoverPanel; }
    QStatusBar* StatusBar1() const { return Status; }
    HelpPanel* Help() const; // null until the help was first opened
    Ttools* Tools() const { return Side.Tools; }
    Trun* Run() const { return Side.Run; }
    // These make their window if it was not needed yet.
    Tcode* Code() { return &Side.Code.Get(); }
    Tlupa* Lupa() { return &Side.Lupa.Get(); }
    TinputEdit* InputEdit() { return &Side.InputEdit.Get(); }
    TraceWindow* RunTrace() { return &Trace.Get(); }
    ExerciseWindow* Exercise() { return &Side.Exercise.Get(); }
    ExerciseBridge* Exercises() const { return ExerciseChecks; }
    RunBridge* Running() const { return Runs.get(); }
    InsightBridge* RunInsight() const { return Insight; }
    const QImage& ScreenBitmap() const { return Drawing.Bitmap(); }
    const QString& CommandLineFile() const { return CommandLineName; }
    const RecentFilesMenu& RecentMenu() const { return *Recent; }
    // The backup copy written at the last run start; empty when none was.
    const QString& BackupPath() const { return Backup; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The properties and analysis windows with their toggles, and editing.
    void ConnectSideWindows();
    // Docks for the side windows, made and to be made.
    void ConnectDocks();
    // Running, its dialogs and what it leaves behind (breakpoints, counts, trace).
    void ConnectRun();
    void ConnectFileCommands();
    // The toggle shows and hides the window, made if need be.
    void BindWindowToggle(const std::function<SideWindow&()>& window, Command toggle);
    // The toggle is checked while the window shows.
    void FollowVisibility(SideWindow& window, Command toggle);
    Tcode* MakeCodeWindow();
    TraceWindow* MakeTraceWindow();
    // What assistive technology reads of the drawing.
    DrawingReader ReaderOfDrawing();
    // "Zadanie" and checking against an exercise.
    void ConnectExercises();
    ExerciseWindow* MakeExerciseWindow();
    // The cover hides the drawing area while no document is open and while the help shows.
    void ShowCover(bool show);
    void ConnectStartPage();
    SavedSettings CurrentSettings() const;
    // Every remembered setting takes this value; a side window without a place goes where it
    // goes by default, hidden.
    void ApplySettings(const SavedSettings& settings);
    void RestoreDefaults();
    RunPosition CurrentRunPosition() const;
    RunMarks CurrentMarks() const;
    // "Narzędzia" keeps to its corner of the main window.
    void FollowMainWindow();
    // The code window shows the code of the flowchart as it is now.
    void CodeFollows();

    // Before the document, which fits its blocks with them.
    QtTextMetrics Metrics{ScreenPixelsPerInch()};
    TextSizer Sizer{Metrics};

    Workspace TheWork{*this, Sizer};
    DocumentList OpenDocuments;
    AttachedWindows Side;
    DocumentBridge DocumentPort{*this, OpenDocuments, Side};
    DocumentCommands FileCommands{OpenDocuments, TheWork, DocumentPort, *this};
    UserOptions Chosen;
    PersistedSettings Store;
    RecentFilesMenu* Recent = nullptr;
    QString CommandLineName; // the file named on the command line, if it exists
    QString Backup;
    CommandTable Table;
    std::unique_ptr<MainMenu> Menus;
    std::unique_ptr<MainToolbar> Buttons;
    QWidget* ToolbarPanel;
    QWidget* Client = new QWidget(this);
    // After the workspace and the options, whose changes it follows.
    DrawingView Drawing{{TheWork, Chosen, Metrics, *this, [this] { return CurrentRunPosition(); },
                         [this] { return CurrentMarks(); }},
                        *Client};
    QWidget* CoverPanel;
    StartPage* Start;
    QStatusBar* Status = new QStatusBar(this);
    SideWindowPlaces Places{Side, *this, *Status};
    SideWindowDocks* Docks = nullptr;
    std::unique_ptr<BlockReveal> Reveal;
    HelpMode* Helping = nullptr;
    InterfaceScaleMenu* Sizes = nullptr; // owned by the window
    // Runs the flowchart.
    std::unique_ptr<RunBridge> Runs;
    EditorBridge* Editing = nullptr;
    InsightBridge* Insight = nullptr;         // owned by the window
    ExerciseBridge* ExerciseChecks = nullptr; // owned by the window
    RecoveryBridge* Recovery = nullptr;       // owned by the window
    OnDemand<TraceWindow> Trace;

    StatusLine* StatusTexts;
    DocumentTitles* Titles;
    DocumentTabs* Tabs;
    bool ToolsWindowPlaced = false;
};
