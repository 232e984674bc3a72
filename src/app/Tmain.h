#pragma once

#include "app/DocumentBridge.h"
#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/Workspace.h"
#include "core/DocumentCommands.h"
#include "core/DocumentList.h"
#include "core/Options.h"
#include "render/BlockLayout.h"
#include "render/Picture.h"
#include "render/Renderer.h"
#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QImage>
#include <QMainWindow>
#include <memory>

class QLabel;
class EditorBridge;
class HelpPanel;
class RunBridge;
class ViewCommands;
class QTimer;
class SideWindow;
class TinputEdit;
class Tlupa;
class Trun;
class Tcode;
class Ttools;
class WorkArea;

// The main window: menus, toolbar, work area and status bar around the flowchart in memory.
class Tmain : public QMainWindow, public WorkspaceView {
    Q_OBJECT
    // Before the document, which fits its blocks with them.
    QtTextMetrics Metrics{ScreenPixelsPerInch()};
    TextSizer Sizer{Metrics};

public:
    // parameters: the command-line parameters, without the program's name.
    explicit Tmain(const QStringList& parameters);
    ~Tmain() override;

    void AttachSideWindows(Ttools* tools, Tcode* code, Trun* run);
    void AttachRunDialogs(Tlupa* lupa, TinputEdit* inputEdit);

    // Captions, panels and menus follow whether a document is open.
    void UpdateDocumentUi();
    // The caption and the document list's items follow the list.
    void UpdateDocumentNames();
    // A run is active while it can be ended.
    bool RunActive() const;
    // Reminds in the status bar, blinking twice, that editing waits for the run to end.
    void RunNoticeBlink();

    // The help document in place of the drawing, with no menu, toolbar or side windows.
    void OpenHelp();
    void CloseHelp();
    bool HelpShown() const;
    void SetStatusText(const QString& text);
    QString StatusText() const;

    void Redraw(RedrawMode mode) override;
    void ZoomListToFullSize() override;
    void ClearBlockProperties() override;

    Workspace Document{*this, Sizer};
    DocumentList Documents;
    DocumentBridge Bridge{*this};
    DocumentCommands Commands{Documents, Bridge};
    Options Settings;
    QString CommandLineFile; // the file named on the command line, if it exists
    QString BackupPath;      // the backup copy written at the last run start
    QImage ScreenBitmap;
    Picture DrawingPicture; // the flowchart as the last redraw recorded it
    RendererState Rendering;

    std::unique_ptr<MainMenu> Menu;
    std::unique_ptr<MainToolbar> Toolbar;
    QWidget* Panel1;
    WorkArea* DrawingArea;
    QWidget* Panel2;
    QStatusBar* StatusBar1;
    HelpPanel* Help;

    Ttools* Tools = nullptr;
    Tcode* Code = nullptr;
    Trun* Run = nullptr;
    Tlupa* Lupa = nullptr;
    TinputEdit* InputEdit = nullptr;
    // Runs the flowchart; exists once the analysis window and the input dialog do.
    std::unique_ptr<RunBridge> Running;
    EditorBridge* Editing = nullptr;
    ViewCommands* Zoom;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectFileCommands();
    // Helper nodes shown or hidden, straight or square connectors.
    void ConnectDrawingSwitches();
    void RebuildDocumentMenu();
    void BlinkTick();
    void BindWindowToggle(SideWindow* window, QAction* button, QAction* menuItem);
    void ResizeScreenBitmap();
    void PlaceToolsWindow();
    void RestackSideWindows();
    void PlaceCodeWindow();

    PictureReplayer Replayer{ScreenPixelsPerInch()};
    void PrintHelp();

    struct {
        QString Caption;
        bool Tools = false, Run = false, Code = false;
    } BeforeHelp;
    QLabel* StatusLabel;
    QTimer* Timer1;
    int BlinkCount = 0;
    bool ToolsWindowPlaced = false;
};
