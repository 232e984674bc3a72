#pragma once

#include "app/Command.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseChecker.h"

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CommandTable;
class QTemporaryDir;
class DocumentCommands;
class ExerciseCheckJob;
class ExerciseWindow;
class RunBridge;
class UserOptions;
class WindowActions;
class Workspace;
struct DocumentList;

// Exercises in the window: "Otwórz zadanie...", the "Zadanie" window, checking the current
// flowchart against the tests on a thread of its own, stepping through one test, and the
// blocks no test reached. An exercise and its last results belong to the document they were
// checked with while it is open; a document without one is checked against the last exercise
// opened.
class ExerciseBridge : public QObject {
    Q_OBJECT
public:
    struct Parts {
        Workspace& Work;
        const DocumentList& Documents;
        DocumentCommands& Commands;
        RunBridge& Runs;
        UserOptions& Options;
        CommandTable& Table;
        std::function<ExerciseWindow&()> Window; // made when first needed
        std::function<void(const std::string&)> FileUsed;
        WindowActions& Main;
    };
    explicit ExerciseBridge(const Parts& parts);
    ~ExerciseBridge() override;

    // Asks for an exercise file and opens it.
    void Open();
    // Shows the exercise in "Zadanie"; with a starter, as a new unnamed document built from it.
    // False, after telling the user why, when the file is not a sound exercise.
    bool OpenFile(const std::string& path);
    // The exercise of the last session, shown as it was, without its starter.
    void Restore(const std::string& path, bool shown);
    // The file of the exercise on show, to be remembered; empty for none.
    std::string File() const;

    void Check();
    void StepThroughTest(int index);

    // The window follows a switch to another document or the end of one.
    void DocumentsChanged();
    // The marks describe the flowchart as it was checked.
    void ChartChanged();
    // By block number, true for a block no test of the last check reached; null for no marks.
    const std::vector<bool>* Unreached() const;

    // For tests: whether a check is under way.
    bool Checking() const { return Job != nullptr; }

private:
    struct Loaded {
        std::string File;
        Exercise Task;
    };
    // What a document was checked against, and what the check found.
    struct DocumentExercise {
        std::shared_ptr<const Loaded> Exercise;
        std::optional<CheckResult> Results;
    };

    std::string ReadablePath(const std::string& path);
    std::shared_ptr<const Loaded> Load(const std::string& path);
    void Show(const std::shared_ptr<const Loaded>& exercise);
    DocumentExercise* Current();
    void CheckDone(const CheckResult& results);
    void UpdateReady();
    void ApplyExerciseOptions(const Exercise& exercise);

    Parts Ui;
    std::shared_ptr<const Loaded>
        Last; // the exercise opened last, on show without a document's own
    std::map<std::string, DocumentExercise> ByDocument;
    std::string ShownDocument; // the current document when the window was last brought up to date
    int32_t ShownIndex = 0;
    ExerciseCheckJob* Job = nullptr;
    std::vector<bool> UnreachedBlocks;     // empty: no marks
    std::unique_ptr<QTemporaryDir> Copies; // of the built-in exercise last opened
};
