/*
 * Grades every flowchart in a folder against one exercise and prints a table of the results. The
 * CSV file is written only when one was named and only after the table was written.
 * RunExerciseCall does the parsing and loading first.
 */
#include "app/headless/HeadlessGrade.h"

#include "app/headless/ExerciseArguments.h"
#include "app/headless/HeadlessShared.h"
#include "core/FileSaving.h"
#include "exercise/FolderGrading.h"
#include "exercise/GradeReport.h"

#include <fstream>
#include <ostream>
#include <thread>

namespace {

// The CSV file whole, or the exit code of a file that could not be written.
int WriteCsvFile(const std::filesystem::path& file, const std::vector<GradeRow>& rows,
                 std::ostream& err) {
    // A target refused by RefuseIrregularTarget is reported before the file is opened.
    if (const std::error_code refused = RefuseIrregularTarget(file)) {
        err << "Nie można zapisać pliku: " << file.string()
            << "\nPowód: " << SaveFailureText(refused) << '\n';
        return exOutputLost;
    }
    // An existing file is truncated and rewritten in binary mode.
    std::ofstream csv(file, std::ios::binary | std::ios::trunc);
    WriteGradeCsv(csv, rows);
    if (!csv.flush()) {
        err << "Nie można zapisać pliku: " << file.string() << '\n';
        return exOutputLost;
    }
    return exReachedEnd;
}

int Grade(const ExerciseCall& call, std::ostream& out, std::ostream& err) {
    const ExerciseArguments& arguments = call.Arguments;
    std::error_code unreadable;
    const auto files = FlowchartsIn(arguments.Target, unreadable);
    if (unreadable) {
        err << "Nie można odczytać folderu: " << arguments.Target.string() << '\n';
        return exBadInput;
    }
    // A job count of 0 means the hardware's thread count is used.
    const unsigned jobs = arguments.Jobs > 0 ? arguments.Jobs : std::thread::hardware_concurrency();
    const std::vector<GradeRow> rows = GradeFiles(call.Task, files, jobs);
    WriteGradeTable(out, rows);
    if (!out.flush()) {
        err << "Nie można zapisać wyniku na standardowe wyjście.\n";
        return exOutputLost;
    }
    // With a CSV file named, its writing decides the exit code.
    return arguments.CsvFile.empty() ? exReachedEnd : WriteCsvFile(arguments.CsvFile, rows, err);
}

} // namespace

int GradeHeadless(int argc, char** argv, std::ostream& out, std::ostream& err) {
    return RunExerciseCall(argc, argv, err,
                           [&](const ExerciseCall& call) { return Grade(call, out, err); });
}
