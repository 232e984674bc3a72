/*
 * Grades a folder of flowcharts against one exercise. FlowchartsIn lists the files, GradeFiles
 * spreads them over threads, and Grade turns each file into a GradeRow that the reports read
 * through Status and Percent.
 */
#include "exercise/FolderGrading.h"

#include "core/AlgFile.h"
#include "exercise/ExerciseChecker.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace fs = std::filesystem;

namespace {

GradeRow Grade(const Exercise& exercise, const fs::path& file) {
    GradeRow row;
    // The totals are set before the file is read, so a file that cannot be loaded still shows its
    // tests and points.
    row.File = file.filename().string();
    row.Total = exercise.Tests.size();
    for (const ExerciseTest& test : exercise.Tests) {
        row.MaxPoints += test.Points;
    }
    Flowchart chart;
    if (ReadAlgFile(file, chart) != AlgFileStatus::Ok) {
        return row;
    }
    row.Loaded = true;
    const CheckResult result = CheckFlowchart(chart, exercise);
    row.Passed = result.PassedCount();
    row.Points = result.Points();
    return row;
}

} // namespace

std::string_view GradeRow::Status() const {
    if (!Loaded) {
        return "błędny plik";
    }
    return Passed == Total ? "zaliczone" : "niezaliczone";
}

double GradeRow::Percent() const {
    if (MaxPoints > 0) {
        return Points / MaxPoints * 100;
    }
    // With no points at stake a grade is all or nothing; an unloaded file gets 0 even when Passed
    // and Total are both 0.
    return Loaded && Passed == Total ? 100 : 0;
}

std::vector<fs::path> FlowchartsIn(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> files;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // A separate error code lets an entry whose type cannot be read be skipped without ending
        // the listing.
        std::error_code unknown;
        if (entry->path().extension() == ".alg" && entry->is_regular_file(unknown)) {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end(), [](const fs::path& one, const fs::path& other) {
        return one.filename().string() < other.filename().string();
    });
    return files;
}

std::vector<GradeRow> GradeFiles(const Exercise& exercise, const std::vector<fs::path>& files,
                                 unsigned jobs) {
    std::vector<GradeRow> rows(files.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // next++ hands each index to exactly one thread, which writes only that slot of rows, so
        // the rows keep the order of files.
        for (size_t at = next++; at < files.size(); at = next++) {
            rows[at] = Grade(exercise, files[at]);
        }
    };
    std::vector<std::thread> workers;
    // A jobs of 0 counts as 1, and there are never more threads than files; the caller is one of
    // them, so jobs 4 with 10 files starts 3 workers.
    const size_t threads = std::min<size_t>(std::max(jobs, 1U), files.size());
    for (size_t i = 1; i < threads; ++i) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    return rows;
}
