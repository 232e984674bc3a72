#pragma once

#include "app/Command.h"
#include "interp/RunController.h"
#include "interp/RunHost.h"

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QAbstractButton;
class QEventLoop;
class CommandTable;
struct MainMenu;
class MouseTools;
class QWidget;
class UserOptions;
class WindowActions;
struct AttachedWindows;

// Runs the flowchart in the main window: the run commands of the "Uruchom" menu and of the
// analysis window's buttons, the "Opcje" menu, and the window side of a run (redraws, the
// message pump, the step delay, the dialogs, editing switched off).
class RunBridge : public QObject, public RunHost {
    Q_OBJECT
public:
    // What a run works with; the window owns all of it.
    struct Parts {
        const Flowchart& Chart;
        UserOptions& Options;
        AttachedWindows& Windows;
        CommandTable& Table;
        MainMenu& Menu; // for its whole menus switched off during a run
        QWidget& ToolbarPanel;
        MouseTools& Tools;
        QString& BackupPath; // the backup copy written at the last run start
        WindowActions& Window;
    };
    explicit RunBridge(const Parts& parts);

    RunController& Controller() { return Runner; }
    const RunController& Controller() const { return Runner; }
    // With no document there is nothing to run, nor anything of a run to show.
    void SetDocumentOpen(bool open);
    // The next run's `read` instructions take these lines in order before they ask; they go
    // once the run has ended.
    void GiveInput(std::vector<std::string> lines);

    void Redraw(RedrawMode mode) override;
    void PumpMessages() override;
    void ShowRunError(std::string_view message) override;
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override;
    void ApplyRunCommands(const RunCommands& commands) override;
    void SetEditingEnabled(bool on) override;
    void WaitStepDelay() override;
    bool HighlightOn() override;
    void SetStatusText(std::string_view text) override;
    std::filesystem::path BackupPath() override;
    void BackupFailed(const std::filesystem::path& path) override;

private:
    // A run command with its button in the analysis window, what it does and when it is offered.
    struct RunCommand {
        Command id;
        QAbstractButton* button;
        void (RunController::*act)();
        bool RunCommands::*offered;
    };
    std::array<RunCommand, 7> RunCommandsWithButtons() const;
    void ConnectCommand(Command id, QAbstractButton* button, void (RunController::*command)());
    void ConnectOptions();
    void AskInitialValue();
    // Pausing or stopping should not wait for the rest of a long step delay.
    void EndDelay();
    // A free run with highlighting and no step delay is shown once per display frame.
    void UpdatePacing(bool freeRun);
    void ShowHeldFrame(); // when a display frame has passed since the last
    // The held instruction and highlight, whatever the time.
    void ShowHeldFrameNow();
    void ShowAllBeforeDialog();
    // Enters the given lines until one is stored; none when they ran out first.
    std::optional<IoStatus> EnterGivenInput(std::string_view name, ValueEntry& entry);

    Parts Ui;
    RunController Runner;
    bool Pacing = false;
    bool FrameHeld = false; // a run step happened since the last frame was shown
    QElapsedTimer SinceFrame;
    qint64 FramePeriodNs = 0;
    QEventLoop* Delay = nullptr;
    bool EditingOn = true;
    bool ToolsWereVisible = false;
    bool DocumentOpen = false;
    QString BackupNotice; // the backup copy of this run could not be written
    std::deque<std::string> GivenInput;
};
