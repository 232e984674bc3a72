/*
 * Ties exercise files to the main window and its documents. Opening reads an exercise, built-in
 * ones through a copy of their folder, and may start a document from its starter. It records the
 * exercise both as Last and under the current document's name in ByDocument. Check copies the
 * chart and the task into an ExerciseCheckJob: its per-test signals go to the window, and Finished
 * goes to CheckDone, which stores the results and works out the unreached-block marks.
 * DocumentsChanged keeps ByDocument keyed by open documents.
 */
#include "app/ExerciseBridge.h"

#include "app/CommandTable.h"
#include "app/DocumentCommands.h"
#include "app/ExerciseCheckJob.h"
#include "app/FileDialogs.h"
#include "app/RunBridge.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "core/AlgFile.h"
#include "core/DocumentList.h"
#include "core/UserOptions.h"
#include "core/Utf8Path.h"
#include "exercise/ExerciseFile.h"
#include "windows/ExerciseWindow.h"
#include "windows/MessageDialogs.h"
#include "windows/Utf8Text.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The lines `read` takes one by one, as a run on the command line takes them from its input.
std::vector<std::string> InputLines(const std::string& input) {
    // Splits at '\n' without keeping it. A final newline adds no empty line, but an inner empty
    // line stays: "3\n\n4\n" gives "3", "", "4". Empty input gives no lines, and '\r' is kept.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < input.size()) {
        const size_t feed = std::min(input.find('\n', at), input.size());
        lines.push_back(input.substr(at, feed - at));
        at = feed + 1;
    }
    return lines;
}

bool IsBuiltIn(const std::string& path) {
    return path.starts_with(":/");
}

} // namespace

ExerciseBridge::ExerciseBridge(const Parts& parts) : QObject(&parts.Main.Widget()), Ui(parts) {
    Ui.Table.OnTriggered(Command::OpenExercise, this, [this] { Open(); });
    Ui.Table.OnTriggered(Command::CheckExercise, this, [this] {
        Ui.Window().show();
        Check();
    });
    // Checking needs an open document and an exercise, either its own or the last one opened.
    Ui.Table.EnableWhen(Command::CheckExercise,
                        [this] { return Ui.Documents.IsOpen() && (Last || Current()); });
}

ExerciseBridge::~ExerciseBridge() = default;

void ExerciseBridge::Open() {
    if (Ui.Main.RunActive()) {
        Ui.Commands.RefusedDuringRun();
        return;
    }
    QFileDialog dialog(&Ui.Main.Widget(), QStringLiteral("Otwórz zadanie"));
    dialog.setObjectName(QStringLiteral("OpenExerciseDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Zadania (*.zadanie.toml *.toml)"), QStringLiteral("Wszystkie pliki (*)")});
    PrepareFileDialog(dialog, Ui.Documents);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenFile(dialog.selectedFiles().first().toStdString());
    }
}

// Qt's resources are no files: an exercise built into the program is read from a copy of its
// folder, its starter included.
std::string ExerciseBridge::ReadablePath(const std::string& path) {
    if (!IsBuiltIn(path)) {
        return path;
    }
    // A new temporary folder replaces the last one, which is removed with it. The whole folder is
    // copied so that a starter lying beside the exercise is found.
    Copies = std::make_unique<QTemporaryDir>();
    const QFileInfo exercise(QString::fromStdString(path));
    const QDir copies(Copies->path());
    for (const QFileInfo& entry : exercise.dir().entryInfoList(QDir::Files)) {
        QFile::copy(entry.filePath(), copies.filePath(entry.fileName()));
    }
    return copies.filePath(exercise.fileName()).toStdString();
}

std::shared_ptr<const ExerciseBridge::Loaded> ExerciseBridge::Load(const std::string& path) {
    std::string error;
    std::optional<Exercise> exercise = ReadExerciseFile(PathFromUtf8(ReadablePath(path)), error);
    if (!exercise) {
        MessageDialogs::ShowNotice(QStringLiteral("Błąd"),
                                   QStringLiteral("Nie można otworzyć zadania.\r") +
                                       FromUtf8(error));
        return nullptr;
    }
    // Loaded keeps the path as given, resource path included, not the copy's, so File() gives back
    // that path.
    return std::make_shared<const Loaded>(Loaded{path, std::move(*exercise)});
}

bool ExerciseBridge::OpenFile(const std::string& path) {
    std::shared_ptr<const Loaded> exercise = Load(path);
    if (!exercise) {
        return false;
    }
    if (!IsBuiltIn(path)) {
        Ui.FileUsed(path);
    }
    // With a starter, a new document is built from it, and a starter that cannot be read adds
    // none, without notice. Without a starter, a new empty document is made only when none is
    // open, so the exercise joins the open document.
    if (!exercise->Task.Starter.empty()) {
        Flowchart starter;
        if (ReadAlgFile(exercise->Task.Starter, starter) == AlgFileStatus::Ok) {
            Ui.Commands.NewFrom(std::move(starter));
        }
    } else if (!Ui.Documents.IsOpen()) {
        Ui.Commands.New();
    }
    Last = exercise;
    if (Ui.Documents.IsOpen()) {
        // Reopening replaces the document's entry, dropping its earlier results.
        ByDocument[Ui.Documents.CurrentName()] = {exercise, std::nullopt};
    }
    Show(exercise);
    Ui.Window().show();
    return true;
}

// Unlike OpenFile, this ties the exercise to no document and reads no starter. On a read error it
// stays silent and changes nothing.
void ExerciseBridge::Restore(const std::string& path, bool shown) {
    if (path.empty()) {
        return;
    }
    std::string error;
    if (std::optional<Exercise> exercise =
            ReadExerciseFile(PathFromUtf8(ReadablePath(path)), error)) {
        Last = std::make_shared<const Loaded>(Loaded{path, std::move(*exercise)});
        Show(Last);
        Ui.Window().setVisible(shown);
    }
}

std::string ExerciseBridge::File() const {
    // The exercise of the document last brought up to date comes first, then Last.
    if (const auto found = ByDocument.find(ShownDocument); found != ByDocument.end()) {
        return found->second.Exercise->File;
    }
    return Last ? Last->File : std::string();
}

void ExerciseBridge::Show(const std::shared_ptr<const Loaded>& exercise) {
    ExerciseWindow& window = Ui.Window();
    window.ShowExercise(exercise ? &exercise->Task : nullptr);
    // Results are shown only when the current document has its own entry with results.
    if (const DocumentExercise* own = Current(); own && own->Results) {
        window.ShowResults(*own->Results);
    }
    UpdateReady();
}

// Points into ByDocument; std::map keeps the pointer valid across inserts but not once its entry
// is erased.
ExerciseBridge::DocumentExercise* ExerciseBridge::Current() {
    if (!Ui.Documents.IsOpen()) {
        return nullptr;
    }
    const auto found = ByDocument.find(Ui.Documents.CurrentName());
    return found == ByDocument.end() ? nullptr : &found->second;
}

void ExerciseBridge::Check() {
    if (Job || !Ui.Documents.IsOpen()) {
        return;
    }
    if (!Current()) {
        if (!Last) {
            return;
        }
        // A document without its own entry adopts Last, so the results of this check stay with it.
        ByDocument[Ui.Documents.CurrentName()] = {Last, std::nullopt};
    }
    DocumentExercise& own = *Current();
    own.Results.reset();
    // Old marks go before the check, and the chart is redrawn without them.
    UnreachedBlocks.clear();
    Ui.Main.Redraw(rmNormal);
    ExerciseWindow& window = Ui.Window();
    window.CheckStarted();
    // The job takes copies of the chart and the task and, as a child of the bridge, is destroyed
    // with it at the latest.
    Job = new ExerciseCheckJob(Ui.Work.Chart(), own.Exercise->Task, this);
    connect(Job, &ExerciseCheckJob::TestChecked, &window, &ExerciseWindow::TestChecked);
    connect(Job, &ExerciseCheckJob::Finished, this, &ExerciseBridge::CheckDone);
    connect(&window, &ExerciseWindow::CancelRequested, Job, &ExerciseCheckJob::Cancel);
    Ui.Main.SetStatusText(QStringLiteral("Sprawdzanie schematu..."));
    Job->Start();
}

void ExerciseBridge::CheckDone(const CheckResult& results) {
    // deleteLater is used because CheckDone runs inside the job's own Finished signal.
    Job->deleteLater();
    Job = nullptr;
    Ui.Window().CheckEnded(results);
    if (DocumentExercise* own = Current()) {
        own->Results = results;
    }
    const auto passed = static_cast<int>(results.PassedCount());
    Ui.Main.SetStatusText(results.Cancelled
                              ? QStringLiteral("Sprawdzanie przerwane.")
                              : QStringLiteral("Sprawdzono: zaliczone %1 z %2 testów.")
                                    .arg(passed)
                                    .arg(results.Tests.size()));
    // A check cut short cannot tell which blocks no test reaches.
    if (!results.Cancelled && !results.Tests.empty()) {
        // Indexed by block number, with slot 0 unused. A block is unreached when each test counted
        // it zero or recorded no count for it: with counts 3 and 0 for blocks 1 and 2 in one test
        // and 1 and 0 in the other, only block 2 is marked. With no tests, all_of would mark every
        // block.
        const int32_t count = Ui.Work.Chart().Count();
        UnreachedBlocks.assign(static_cast<size_t>(count) + 1, false);
        for (int32_t block = 1; block <= count; ++block) {
            UnreachedBlocks[static_cast<size_t>(block)] =
                std::all_of(results.Tests.begin(), results.Tests.end(), [block](const auto& test) {
                    const auto at = static_cast<size_t>(block);
                    return at >= test.BlockCounts.size() || test.BlockCounts[at] == 0;
                });
        }
    }
    Ui.Main.Redraw(rmNormal);
    UpdateReady();
}

void ExerciseBridge::StepThroughTest(int index) {
    const DocumentExercise* own = Current();
    const std::shared_ptr<const Loaded> exercise = own ? own->Exercise : Last;
    // An index outside the tests, a hidden test, or no open document does nothing.
    if (!exercise || index < 0 || index >= static_cast<int>(exercise->Task.Tests.size())) {
        return;
    }
    const ExerciseTest& test = exercise->Task.Tests[static_cast<size_t>(index)];
    if (test.Hidden || !Ui.Documents.IsOpen()) {
        return;
    }
    // A run under way is stopped first, and if StopRun leaves it running, stepping is given up.
    if (Ui.Main.RunActive()) {
        Ui.Table.Item(Command::StopRun)->trigger();
        if (Ui.Main.RunActive()) {
            return;
        }
    }
    // The exercise's options and the test's input are set before the step-by-step run is triggered
    // at the end.
    ApplyExerciseOptions(exercise->Task);
    Ui.Runs.GiveInput(InputLines(test.Input));
    // The variables change in the analysis window, and F7 and F8 reach the main window.
    if (QAction* analysis = Ui.Table.Item(Command::AnalysisWindow); !analysis->isChecked()) {
        analysis->trigger();
    }
    Ui.Main.Widget().activateWindow();
    Ui.Table.Item(Command::RunStepByStep)->trigger();
}

// A test steps as it is checked: the exercise sets how arrays grow and where variables start.
void ExerciseBridge::ApplyExerciseOptions(const Exercise& exercise) {
    const Options& now = Ui.Options.Current();
    if (now.DynamicArrays == exercise.DynamicArrays && now.InitialValue == exercise.InitialValue) {
        return;
    }
    Ui.Options.Change([&exercise](Options& o) {
        o.DynamicArrays = exercise.DynamicArrays;
        o.InitialValue = exercise.InitialValue;
    });
    Ui.Main.SetStatusText(QStringLiteral("Opcje ustawiono tak, jak wymaga zadanie."));
}

void ExerciseBridge::DocumentsChanged() {
    const std::vector<std::string>& names = Ui.Documents.DocumentFiles;
    const auto listed = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Saved under a new name, the document keeps its exercise.
    if (Ui.Documents.IsOpen() && ShownIndex == Ui.Documents.CurrentDocument &&
        !listed(ShownDocument) && !ByDocument.contains(Ui.Documents.CurrentName())) {
        // Reached only when the index matches the last one seen, the old name is no longer listed
        // and the new name has no entry. extract moves the node, exercise and results included,
        // under the new key.
        if (auto node = ByDocument.extract(ShownDocument)) {
            node.key() = Ui.Documents.CurrentName();
            ByDocument.insert(std::move(node));
        }
    }
    std::erase_if(ByDocument, [&listed](const auto& entry) { return !listed(entry.first); });
    const std::string current = Ui.Documents.IsOpen() ? Ui.Documents.CurrentName() : "";
    const bool switched = current != ShownDocument;
    ShownDocument = current;
    ShownIndex = Ui.Documents.CurrentDocument;
    if (switched && (Last || !ByDocument.empty())) {
        const DocumentExercise* own = Current();
        Show(own ? own->Exercise : Last);
    }
    UpdateReady();
}

void ExerciseBridge::ChartChanged() {
    UnreachedBlocks.clear();
}

const std::vector<bool>* ExerciseBridge::Unreached() const {
    return UnreachedBlocks.empty() ? nullptr : &UnreachedBlocks;
}

void ExerciseBridge::UpdateReady() {
    Ui.Table.UpdateEnabled();
    // The ready state goes to the window only once there is an exercise, while the command states
    // are refreshed every time.
    if (Last || !ByDocument.empty()) {
        Ui.Window().SetFlowchartReady(Ui.Documents.IsOpen());
    }
}
