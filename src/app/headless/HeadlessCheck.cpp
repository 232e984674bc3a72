#include "app/headless/HeadlessCheck.h"

#include "app/headless/ExerciseArguments.h"
#include "app/headless/HeadlessShared.h"
#include "exercise/ExerciseChecker.h"

#include <ostream>

int CheckHeadless(int argc, char** argv, std::ostream& out, std::ostream& err) {
    int exitCode = exReachedEnd;
    const auto call = PrepareExerciseCall(argc, argv, err, exitCode);
    if (!call) {
        return exitCode;
    }
    const ExerciseArguments& arguments = call->Arguments;
    Flowchart chart;
    if (!LoadFlowchart(arguments.Target, chart, err)) {
        return exBadInput;
    }
    const CheckResult result = CheckFlowchart(chart, call->Task);
    WriteReport(out, arguments.Format,
                {call->Task.Title, arguments.Target.string(), arguments.MaxGrade}, result);
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    return result.AllPassed() ? exReachedEnd : exRunError;
}
