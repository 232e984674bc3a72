#pragma once

#include "exercise/Exercise.h"
#include "exercise/ExerciseChecker.h"
#include "windows/SideWindow.h"

#include <optional>
#include <vector>

class OutputDiffView;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "Zadanie": the exercise a student works on, its tests and what the last check of the
// flowchart found. Checking and running happen elsewhere; the window asks for them.
class ExerciseWindow : public SideWindow {
    Q_OBJECT
public:
    explicit ExerciseWindow(QWidget* mainWindow);

    // The exercise with no results yet; null shows that none is open.
    void ShowExercise(const Exercise* exercise);
    // Results kept from an earlier check (fewer than the tests when it was cut short).
    void ShowResults(const CheckResult& results);
    void CheckStarted();
    void TestChecked(const TestResult& result);
    void CheckEnded(const CheckResult& results);
    // "Sprawdź" and stepping a test are offered only with a flowchart open and no run going.
    void SetFlowchartReady(bool ready);

    QPushButton* CheckButton() const { return Check; }
    QPushButton* CancelButton() const { return Cancel; }
    QPushButton* StepButton() const { return Step; }
    QListWidget* Tests() const { return TestList; }
    QLabel* Summary() const { return SummaryLine; }
    QLabel* Details() const { return Reason; }
    OutputDiffView* Outputs() const { return Diff; }

signals:
    void CheckRequested();
    void CancelRequested();
    // index: the test's place in the exercise.
    void StepTestRequested(int index);

private:
    void ShowTestRow(int index);
    void ShowSelectedTest();
    void UpdateButtons();

    QLabel* Title;
    QPlainTextEdit* Statement;
    QPushButton* Check;
    QPushButton* Cancel;
    QProgressBar* Progress;
    QLabel* SummaryLine;
    QListWidget* TestList;
    QLabel* Reason;
    OutputDiffView* Diff;
    QPushButton* Step;

    std::optional<Exercise> Shown;
    std::vector<std::optional<TestResult>> Results; // by test
    bool Checking = false;
    bool Ready = false;
};
