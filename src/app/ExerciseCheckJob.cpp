/*
 * Runs CheckFlowchart on a worker thread over the job's own copies of the chart and the task. Each
 * result is posted as a queued call and emitted on the job's thread.
 */
#include "app/ExerciseCheckJob.h"

#include <QMetaObject>

ExerciseCheckJob::ExerciseCheckJob(Flowchart chart, Exercise exercise, QObject* parent)
    : QObject(parent), Chart(std::move(chart)), Task(std::move(exercise)) {}

ExerciseCheckJob::~ExerciseCheckJob() {
    Cancel();
    if (Worker.joinable()) {
        Worker.join();
    }
}

void ExerciseCheckJob::Start() {
    Worker = std::thread([this] {
        const CheckResult results = CheckFlowchart(Chart, Task, [this](const TestResult& result) {
            QMetaObject::invokeMethod(
                this, [this, result] { emit TestChecked(result); }, Qt::QueuedConnection);
            // Returns false once Cancel is called, which stops the tests that follow.
            return !Cancelled.load();
        });
        QMetaObject::invokeMethod(
            this, [this, results] { emit Finished(results); }, Qt::QueuedConnection);
    });
}
