#include "app/headless/HeadlessCheck.h"

#include "app/headless/ExerciseArguments.h"
#include "app/headless/HeadlessShared.h"
#include "exercise/ExerciseChecker.h"

#include <ostream>

int CheckHeadless(int argc, char** argv, std::ostream& out, std::ostream& err) {
    const auto arguments = ParseExerciseArguments(argc, argv, err);
    if (!arguments) {
        return exBadInput;
    }
    const auto exercise = LoadExercise(*arguments, err);
    if (!exercise) {
        return exDamagedExercise;
    }
    Flowchart chart;
    if (!LoadFlowchart(arguments->Target, chart, err)) {
        return exBadInput;
    }
    const CheckResult result = CheckFlowchart(chart, *exercise);
    WriteReport(out, arguments->Format,
                {exercise->Title, arguments->Target.string(), arguments->MaxGrade}, result);
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    return result.AllPassed() ? exReachedEnd : exRunError;
}
