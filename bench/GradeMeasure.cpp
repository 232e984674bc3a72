// Grades a class of 30 students' flowcharts against a five-test exercise (sorting n numbers read
// from the input) and prints the wall time, on one thread and on every processor:
//   grade_measure FOLDER
// The folder keeps the exercise and the flowcharts, so that the command line can be timed too:
//   time build/trelindo --grade FOLDER/sortowanie.zadanie.toml FOLDER
#include "BenchFlowcharts.h"
#include "core/AlgFile.h"
#include "exercise/ExerciseFile.h"
#include "exercise/FolderGrading.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

void SetText(TBlock& block, std::string text) {
    std::replace(text.begin(), text.end(), '|', '\r');
    block.SetTextBytes(text);
}

// The bubble sort of the interpreter's benchmark, reading n and its numbers and writing them
// sorted; the decisions and the inner step come from the student.
Flowchart Sorting(const char* compare, const char* innerTest, const char* innerStep) {
    // 1 start, 2 set-up, 3 i<=n, 4 filling, 5 i=1, 6 i<n, 7 j=1, 8 inner test, 9 comparison,
    // 10 swap, 11 inner step, 12 i=i+1, 13 end.
    Flowchart chart = bench::BubbleSort(1);
    const int32_t readCount = chart.Count() + 1;
    chart.Append() = bench::Build({{bkInputOutput, "read n", 2}})[1];
    chart[1].Next = readCount;
    SetText(chart[2], "dim t[1]|i=1");
    const int32_t countUp = chart.Count() + 1;
    chart.Append() = bench::Build({{bkProcess, "i=i+1", 3}})[1];
    chart[4] = bench::Build({{bkInputOutput, "read t[i]", countUp}})[1];
    const int32_t output = chart.Count() + 1;
    chart.Append() = bench::Build({{bkInputOutput, "write t", 13}})[1];
    chart[6].Next = output;
    SetText(chart[8], innerTest);
    SetText(chart[9], compare);
    SetText(chart[11], innerStep);
    return chart;
}

std::string Toml(const std::string& text) {
    return "\"" + text + "\"";
}

// Five tests of growing size, the largest a hidden one.
std::string ExerciseText() {
    std::mt19937 random(2024);
    std::string text = "title = \"Sortowanie\"\nstatement = \"Wczytaj n, potem n liczb; wypisz "
                       "je rosnąco jako tablicę t.\"\n";
    for (const int n : {5, 10, 40, 100, 150}) {
        std::vector<int> numbers(static_cast<size_t>(n));
        for (int& number : numbers) {
            number = static_cast<int>(random() % 1999) - 999;
        }
        std::string input = std::to_string(n) + "\\n";
        for (const int number : numbers) {
            input += std::to_string(number) + "\\n";
        }
        std::sort(numbers.begin(), numbers.end());
        std::string output = "t=(";
        for (size_t i = 0; i < numbers.size(); ++i) {
            output += (i > 0 ? "," : "") + std::to_string(numbers[i]);
        }
        output += ")\\n";
        text += "\n[[test]]\nname = \"n = " + std::to_string(n) + "\"\ninput = " + Toml(input) +
                "\noutput = " + Toml(output) + (n == 150 ? "\nhidden = true\n" : "\n");
    }
    return text;
}

double SecondsToGrade(const Exercise& exercise, const std::vector<fs::path>& files, unsigned jobs,
                      size_t& passed) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<GradeRow> rows = GradeFiles(exercise, files, jobs);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    passed = static_cast<size_t>(std::count_if(
        rows.begin(), rows.end(), [](const GradeRow& row) { return row.Status() == "zaliczone"; }));
    return took.count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: grade_measure FOLDER\n", stderr);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const fs::path exerciseFile = folder / "sortowanie.zadanie.toml";
    std::ofstream(exerciseFile, std::ios::binary) << ExerciseText();
    // A class as it comes: most right, some sorting the wrong way or one element short, and two
    // whose inner loop never ends, so each of their tests runs to the step limit.
    const Flowchart correct = Sorting("t[j]>t[j+1]", "j<=n-i", "j=j+1");
    const Flowchart descending = Sorting("t[j]<t[j+1]", "j<=n-i", "j=j+1");
    const Flowchart oneShort = Sorting("t[j]>t[j+1]", "j<n-i", "j=j+1");
    const Flowchart endless = Sorting("t[j]>t[j+1]", "j<=n-i", "j=j");
    for (int student = 1; student <= 30; ++student) {
        const Flowchart& chart = student <= 21   ? correct
                                 : student <= 25 ? descending
                                 : student <= 28 ? oneShort
                                                 : endless;
        char name[32];
        std::snprintf(name, sizeof name, "uczen%02d.alg", student);
        if (WriteAlgFile(folder / name, chart) != AlgFileStatus::Ok) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    std::string error;
    const std::optional<Exercise> exercise = ReadExerciseFile(exerciseFile, error);
    std::error_code unreadable;
    const std::vector<fs::path> files = FlowchartsIn(folder, unreadable);
    if (!exercise || unreadable) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const unsigned processors = std::max(1U, std::thread::hardware_concurrency());
    for (const unsigned jobs : {1U, processors}) {
        size_t passed = 0;
        const double seconds = SecondsToGrade(*exercise, files, jobs, passed);
        std::printf("%zu flowcharts, %zu tests each, %u thread(s): %.3f s (%zu passed)\n",
                    files.size(), exercise->Tests.size(), jobs, seconds, passed);
    }
    return 0;
}
