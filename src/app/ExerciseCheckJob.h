#pragma once

#include "core/Flowchart.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseChecker.h"

#include <QObject>
#include <atomic>
#include <thread>

// One check of a flowchart against an exercise's tests on a thread of its own, so that the
// window stays with the user. Results come back as signals on the window's thread.
class ExerciseCheckJob : public QObject {
    Q_OBJECT
public:
    // Copies of both, so that editing meanwhile changes nothing the check reads.
    ExerciseCheckJob(Flowchart chart, Exercise exercise, QObject* parent);
    // Waits for the test under way, at most; the rest are not run.
    ~ExerciseCheckJob() override;

    void Start();
    // No test after the one under way.
    void Cancel() { Cancelled = true; }

signals:
    void TestChecked(const TestResult& result);
    void Finished(const CheckResult& results);

private:
    Flowchart Chart;
    Exercise Task;
    std::atomic<bool> Cancelled = false;
    std::thread Worker;
};
