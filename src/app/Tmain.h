#pragma once

#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/Workspace.h"
#include "core/DocumentList.h"
#include "core/Options.h"

#include <QImage>
#include <QMainWindow>
#include <memory>

class QLabel;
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
public:
    // parameters: the command-line parameters, without the program's name.
    explicit Tmain(const QStringList& parameters);
    ~Tmain() override;

    void AttachSideWindows(Ttools* tools, Tcode* code, Trun* run, Tlupa* lupa,
                           TinputEdit* inputEdit);

    // Captions, panels and menus follow whether a document is open.
    void UpdateDocumentUi();
    void SetStatusText(const QString& text);
    QString StatusText() const;

    void Redraw(RedrawMode mode) override;
    void ZoomListToFullSize() override;

    Workspace Document{*this};
    DocumentList Documents;
    Options Settings;
    QString CommandLineFile; // the file named on the command line, if it exists
    QString BackupPath;      // the backup copy written at the last run start
    QImage ScreenBitmap;

    std::unique_ptr<MainMenu> Menu;
    std::unique_ptr<MainToolbar> Toolbar;
    QWidget* Panel1;
    WorkArea* DrawingArea;
    QWidget* Panel2;
    QStatusBar* StatusBar1;

    Ttools* Tools = nullptr;
    Tcode* Code = nullptr;
    Trun* Run = nullptr;
    Tlupa* Lupa = nullptr;
    TinputEdit* InputEdit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BindWindowToggle(SideWindow* window, QAction* button, QAction* menuItem);
    void ResizeScreenBitmap();
    void PlaceToolsWindow();

    QLabel* StatusLabel;
    bool ToolsWindowPlaced = false;
};
