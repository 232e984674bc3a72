/*
 * Runs every test of the exercise on one flowchart file and writes the report in the chosen
 * format. RunExerciseCall does the parsing and loading and then hands the call to Check.
 */
#include "app/headless/HeadlessCheck.h"

#include "app/headless/ExerciseArguments.h"
#include "app/headless/HeadlessShared.h"
#include "exercise/ExerciseChecker.h"

#include <ostream>

namespace {

int Check(const ExerciseCall& call, std::ostream& out, std::ostream& err) {
    Flowchart chart;
    if (!LoadFlowchart(call.Arguments.Target, chart, err)) {
        return exBadInput;
    }
    const CheckResult result = CheckFlowchart(chart, call.Task);
    WriteReport(out, call.Arguments.Format,
                {call.Task.Title, call.Arguments.Target.string(), call.Arguments.MaxGrade}, result);
    // The flush catches output that could not be written.
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    // The exit code reports the tests' outcome and not whether the report was written.
    return result.AllPassed() ? exReachedEnd : exRunError;
}

} // namespace

int CheckHeadless(int argc, char** argv, std::ostream& out, std::ostream& err) {
    return RunExerciseCall(argc, argv, err,
                           [&](const ExerciseCall& call) { return Check(call, out, err); });
}
