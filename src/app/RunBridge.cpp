#include "app/RunBridge.h"

#include "app/CommandTable.h"
#include "app/MainMenu.h"
#include "app/WindowActions.h"
#include "core/UserOptions.h"
#include "editor/MouseTools.h"
#include "interp/Integer.h"
#include "windows/DisplayFrame.h"
#include "windows/MessageDialogs.h"
#include "windows/TinputEdit.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"
#include "windows/Utf8Text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputDialog>
#include <QStandardPaths>
#include <QTimer>

RunBridge::RunBridge(const Parts& parts)
    : QObject(&parts.Window.Widget()), Ui(parts),
      Runner(parts.Chart, parts.Options.Current(), *this, *parts.Windows.Run) {
    Ui.Windows.Run->SetStore(&Runner.Store(), &Runner);
    for (const RunCommand& command : RunCommandsWithButtons()) {
        ConnectCommand(command.id, command.button, command.act);
    }
    ConnectOptions();
    ApplyRunCommands(Runner.Commands());
}

std::array<RunBridge::RunCommand, 7> RunBridge::RunCommandsWithButtons() const {
    const Trun& run = *Ui.Windows.Run;
    using C = RunController;
    using O = RunCommands;
    return {{
        {Command::Run, run.RxSpeedButton5, &C::StartRun, &O::Start},
        {Command::RunStepByStep, run.RxSpeedButton1, &C::StartStepByStep, &O::StartPaused},
        {Command::Pause, run.RxSpeedButton6, &C::Pause, &O::Pause},
        {Command::Resume, run.RxSpeedButton2, &C::Resume, &O::Resume},
        {Command::NextInstruction, run.RxSpeedButton3, &C::NextInstruction, &O::NextInstruction},
        {Command::NextBlock, run.RxSpeedButton4, &C::NextBlock, &O::NextBlock},
        {Command::StopRun, run.RxSpeedButton7, &C::StopRun, &O::Stop},
    }};
}

void RunBridge::ConnectCommand(Command id, QAbstractButton* button,
                               void (RunController::*command)()) {
    const auto act = [this, command] {
        if (command == &RunController::Pause || command == &RunController::StopRun) {
            EndDelay();
        }
        (Runner.*command)();
        // A step shows its values once the window is back with the user.
        Ui.Windows.Run->ShowRunFrame();
    };
    Ui.Table.OnTriggered(id, this, act);
    connect(button, &QAbstractButton::clicked, this, act);
}

// The window shows each change on every control of the option.
void RunBridge::ConnectOptions() {
    CommandTable& commands = Ui.Table;
    UserOptions& options = Ui.Options;
    commands.OnTriggered(Command::InitialValue, this, [this] { AskInitialValue(); });
    connect(commands.Item(Command::DynamicArrays), &QAction::toggled, this,
            [&options](bool on) { options.Change([on](Options& o) { o.DynamicArrays = on; }); });
    const auto highlight = [&options](bool on) {
        options.Change([on](Options& o) { o.HighlightBlocks = on; });
    };
    connect(commands.Item(Command::HighlightBlocks), &QAction::triggered, this, highlight);
    connect(Ui.Windows.Run, &Trun::HighlightToggled, this, highlight);
}

void RunBridge::AskInitialValue() {
    for (;;) {
        const QString proposed = QString::number(Ui.Options.Current().InitialValue);
        // Cancelling answers the proposed text, which keeps the value.
        const QString answer = QInputDialog::getText(
            &Ui.Window.Widget(), QStringLiteral("Ustaw wartość początkową dla zmiennych"),
            QStringLiteral("Wpisz nową wartość:"), QLineEdit::Normal, proposed);
        const std::optional<int32_t> value = ParseInteger(answer.toStdString());
        if (value) {
            Ui.Options.Change([value](Options& o) { o.InitialValue = *value; });
            return;
        }
    }
}

void RunBridge::Redraw(RedrawMode mode) {
    if (mode != rmRunStep) {
        FrameHeld = false;
        Ui.Window.Redraw(mode);
    } else if (Pacing) {
        FrameHeld = true;
    } else {
        Ui.Window.ShowRunStep();
    }
}

// Once per time slice of a free run.
void RunBridge::PumpMessages() {
    ShowHeldFrame();
    QCoreApplication::processEvents();
    // The user may have changed the highlighting or the delay meanwhile.
    UpdatePacing(Runner.Commands().Pause);
}

void RunBridge::UpdatePacing(bool freeRun) {
    const bool pacing = freeRun && HighlightOn() && Ui.Windows.Run->StepDelay() == 0;
    if (pacing == Pacing) {
        return;
    }
    Pacing = pacing;
    if (pacing) {
        FramePeriodNs = FramePeriod(Ui.Window.Widget()).count();
        SinceFrame.invalidate();
    } else if (FrameHeld) {
        FrameHeld = false;
        Ui.Window.ShowRunStep();
    }
    Ui.Windows.Run->HoldInstruction(pacing);
}

void RunBridge::ShowHeldFrame() {
    if (SinceFrame.isValid() && SinceFrame.nsecsElapsed() < FramePeriodNs) {
        return;
    }
    Ui.Windows.Run->ShowRunFrame();
    ShowHeldFrameNow();
}

void RunBridge::ShowHeldFrameNow() {
    Ui.Windows.Run->ShowHeldInstruction();
    if (!FrameHeld) {
        return;
    }
    FrameHeld = false;
    Ui.Window.ShowRunStep();
    SinceFrame.start();
}

// A dialog covers the run: everything it did so far shows first, whatever the pace.
void RunBridge::ShowAllBeforeDialog() {
    Ui.Windows.Run->ShowRunFrameNow();
    ShowHeldFrameNow();
}

void RunBridge::ShowRunError(std::string_view message) {
    ShowAllBeforeDialog();
    MessageDialogs::ShowRunError(FromUtf8(message));
}

IoStatus RunBridge::AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                   ValueEntry* entry) {
    if (mode == IoMode::Ask && entry) {
        if (const std::optional<IoStatus> given = EnterGivenInput(name, *entry)) {
            return *given;
        }
    }
    // The dialog stands beside the block and line it belongs to.
    ShowAllBeforeDialog();
    return Ui.Windows.InputEdit.Get().AskOrShowValue(name, text, mode, entry);
}

void RunBridge::GiveInput(std::vector<std::string> lines) {
    GivenInput.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

std::optional<IoStatus> RunBridge::EnterGivenInput(std::string_view name, ValueEntry& entry) {
    while (!GivenInput.empty()) {
        const std::string line = std::move(GivenInput.front());
        GivenInput.pop_front();
        const ValueEntry::Result result = entry.Enter(line);
        switch (result.Kind) {
        case ValueEntry::Stored:
            SetStatusText(std::string(name) + " = " + line + " (dane testu)");
            return ioDone;
        case ValueEntry::StoreFailed:
            return ioStoreFailed;
        case ValueEntry::RefusedRunEnded:
            ShowAllBeforeDialog();
            MessageDialogs::ShowNotice(QStringLiteral("Błąd"), FromUtf8(result.Notice));
            return ioEnded;
        case ValueEntry::Refused:
            // As on the command line: the refused line is skipped, the next one is tried.
            Ui.Window.SetStatusText(FromUtf8(result.Notice));
            break;
        }
    }
    return std::nullopt;
}

void RunBridge::ApplyRunCommands(const RunCommands& commands) {
    if (!commands.Stop) {
        GivenInput.clear();
    }
    for (const RunCommand& command : RunCommandsWithButtons()) {
        const bool enabled = commands.*command.offered;
        Ui.Table.Item(command.id)->setEnabled(enabled);
        // The menu as a whole is off with no document; the window's buttons go off one by one.
        command.button->setEnabled(enabled && DocumentOpen);
    }
    Ui.Table.Item(Command::StepBack)->setEnabled(commands.StepBack);
    Ui.Table.Item(Command::BlockBack)->setEnabled(commands.StepBack);
    // "Wstrzymaj" is offered exactly while a free run goes on.
    UpdatePacing(commands.Pause);
    Ui.Windows.Run->PaceUpdates(commands.Pause);
}

void RunBridge::SetDocumentOpen(bool open) {
    DocumentOpen = open;
    ApplyRunCommands(Runner.Commands());
    if (!open) {
        Runner.ForgetRun();
    }
}

// Asked for the state it is in (a run resumed, a run refused at its start), it does nothing:
// "Narzędzia", already hidden, would be remembered as hidden and never come back.
void RunBridge::SetEditingEnabled(bool on) {
    if (on == EditingOn) {
        return;
    }
    EditingOn = on;
    MainMenu& menu = Ui.Menu;
    Ui.ToolbarPanel.setEnabled(on);
    menu.Edycja->SetEnabled(on);
    Ui.Table.Item(Command::DynamicArrays)->setEnabled(on);
    Ui.Table.Item(Command::ToolsWindow)->setEnabled(on);
    menu.Pomoc->SetEnabled(on);
    // Only panning works during a run.
    Ui.Tools.ChooseTool(on ? tmSelect : tmPan);
    if (!on) {
        ToolsWereVisible = Ui.Windows.Tools->isVisible();
        Ui.Windows.Tools->hide();
    } else {
        Ui.Windows.Tools->setVisible(ToolsWereVisible);
    }
}

void RunBridge::WaitStepDelay() {
    const int ms = Pacing ? 0 : Ui.Windows.Run->StepDelay() * 10;
    if (ms <= 0 || Runner.State().PauseRequested) {
        return;
    }
    Ui.Windows.Run->ShowRunFrame();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    Delay = &loop;
    loop.exec();
    Delay = nullptr;
}

void RunBridge::EndDelay() {
    if (Delay) {
        Delay->quit();
    }
}

bool RunBridge::HighlightOn() {
    return Ui.Options.Current().HighlightBlocks;
}

// The run's texts follow one another; a backup copy that failed stays said until the next run.
void RunBridge::SetStatusText(std::string_view text) {
    QString shown = FromUtf8(text);
    if (!BackupNotice.isEmpty()) {
        shown += shown.isEmpty() ? BackupNotice : QLatin1Char(' ') + BackupNotice;
    }
    Ui.Window.SetStatusText(shown);
}

// Beside the program when its folder can be written to, else in the user's own data folder.
std::filesystem::path RunBridge::BackupPath() {
    BackupNotice.clear();
    QString folder = QCoreApplication::applicationDirPath();
    if (!QFileInfo(folder).isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
    }
    Ui.BackupPath = QDir(folder).filePath(QStringLiteral("~kopia.alg"));
    return std::filesystem::path(Ui.BackupPath.toStdU16String());
}

void RunBridge::BackupFailed(const std::filesystem::path& path) {
    Ui.BackupPath.clear();
    BackupNotice = QStringLiteral("Nie można zapisać kopii algorytmu: ") +
                   QString::fromStdU16String(path.u16string());
    SetStatusText({});
}
